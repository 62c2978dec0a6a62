// Decimal entry, display and arithmetic against slow references written here
// from the rules of the type: every text the entry accepts or refuses, every
// field the display makes, and multiplication and division through the
// signed 80-bit intermediate, reduced modulo 2^80 and 2^64.
//
// Input: a text, or "#" followed by two 64-bit operands and two shift counts
// (binary), or a text of the form "a*b" or "a/b" whose parts are numbers.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "numbers/decimal.h"
#include "numbers/error_flag.h"

namespace {

using tolvari::Decimal;
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

constexpr Int128 kScale = 100000;
constexpr Int128 kTwoTo79 = Int128{1} << 79;
constexpr Uint128 kLow80 = (Uint128{1} << 80) - 1;
constexpr std::uint64_t kSeventeenDigits = 100000000000000000ULL;

// The signed 80-bit number whose bits are the low 80 bits of x.
Int128 wrap80(Int128 x) {
  const auto low = static_cast<Int128>(static_cast<Uint128>(x) & kLow80);
  return low >= kTwoTo79 ? low - 2 * kTwoTo79 : low;
}

// The low 64 bits of x, read as signed.
std::int64_t wrap64(Int128 x) { return static_cast<std::int64_t>(static_cast<std::uint64_t>(x)); }

// a x b: the exact product, kept to 80 bits, divided by the scale with the
// remainder dropped (C++ division truncates toward zero), kept to 64 bits.
std::int64_t referenceProduct(std::int64_t a, std::int64_t b) {
  return wrap64(wrap80(static_cast<Int128>(a) * b) / kScale);
}

// a / b: a times the scale kept to 80 bits, divided by b toward zero, kept to
// 64 bits. The caller handles b = 0.
std::int64_t referenceQuotient(std::int64_t a, std::int64_t b) {
  return wrap64(wrap80(static_cast<Int128>(a) * kScale) / b);
}

// The entry rules: an optional leading "-", then digits and at most one
// point; 1-12 digits before the point when there is no point, at most 12
// before and 1-5 after when there is one.
std::optional<std::int64_t> referenceParse(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  auto allDigits = [](std::string_view s) {
    for (const char c : s) {
      if (c < '0' || c > '9') return false;
    }
    return true;
  };
  if (!allDigits(whole) || !allDigits(fraction)) return std::nullopt;
  if (whole.size() > 12 || fraction.size() > 5) return std::nullopt;
  if (point == std::string_view::npos ? whole.empty() : fraction.empty()) return std::nullopt;
  Int128 value = 0;
  for (const char c : whole) value = value * 10 + (c - '0');
  for (std::size_t k = 0; k < 5; ++k) value = value * 10 + (k < fraction.size() ? fraction[k] - '0' : 0);
  return static_cast<std::int64_t>(negative ? -value : value);
}

std::uint64_t magnitude(std::int64_t v) {
  return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// The display field: 19 characters, a point at 13, five decimals, at least
// one digit before the point, "-" right before the first digit of a negative
// value, spaces before; its digits are the lowest 17 of the magnitude. The
// field without its leading spaces reads back as those digits with the sign.
void checkField(Decimal value) {
  const std::string field = tolvari::formatDecimal(value);
  FUZZ_CHECK(field.size() == 19);
  FUZZ_CHECK(field[13] == '.');
  std::size_t first = 0;
  while (first < 13 && field[first] == ' ') ++first;
  FUZZ_CHECK(first < 13);
  const bool signShown = field[first] == '-';
  FUZZ_CHECK(signShown == (value.scaled() < 0));
  const std::size_t firstDigit = signShown ? first + 1 : first;
  FUZZ_CHECK(firstDigit <= 12);
  FUZZ_CHECK(firstDigit == 12 || field[firstDigit] != '0');
  std::uint64_t digits = 0;
  for (std::size_t k = firstDigit; k < 19; ++k) {
    if (k == 13) continue;
    FUZZ_CHECK(field[k] >= '0' && field[k] <= '9');
    digits = digits * 10 + static_cast<std::uint64_t>(field[k] - '0');
  }
  const std::uint64_t shown = magnitude(value.scaled()) % kSeventeenDigits;
  FUZZ_CHECK(digits == shown);

  Decimal again = Decimal::fromScaled(12345);
  FUZZ_CHECK(tolvari::parseDecimal(std::string_view(field).substr(first), again));
  const auto expected = static_cast<std::int64_t>(shown);
  FUZZ_CHECK(again.scaled() == (value.scaled() < 0 ? -expected : expected));
}

void checkArithmetic(std::int64_t a, std::int64_t b) {
  const Decimal x = Decimal::fromScaled(a);
  const Decimal y = Decimal::fromScaled(b);
  tolvari::errorFlag = 0;
  const Decimal product = tolvari::multiplyDecimal(x, y);
  FUZZ_CHECK(product.scaled() == referenceProduct(a, b));
  FUZZ_CHECK(tolvari::errorFlag == 0);
  const Decimal quotient = tolvari::divideDecimal(x, y);
  if (b == 0) {
    FUZZ_CHECK(quotient.scaled() == 0);
    FUZZ_CHECK(tolvari::errorFlag == 1);
  } else {
    FUZZ_CHECK(quotient.scaled() == referenceQuotient(a, b));
    FUZZ_CHECK(tolvari::errorFlag == 0);
  }
  FUZZ_CHECK(tolvari::addDecimal(x, y).scaled() == wrap64(Int128{a} + b));
  FUZZ_CHECK(tolvari::subtractDecimal(x, y).scaled() == wrap64(Int128{a} - b));
  FUZZ_CHECK(tolvari::negateDecimal(x).scaled() == wrap64(-Int128{a}));
  FUZZ_CHECK(tolvari::integerFromDecimal32(x) == static_cast<std::int32_t>(wrap64(a / kScale)));
  FUZZ_CHECK(tolvari::integerFromDecimal(x) == static_cast<std::int16_t>(wrap64(a / kScale)));
  FUZZ_CHECK((tolvari::compareDecimal(x, y) < 0) == (a < b));
  for (const Decimal v : {x, y, product, quotient}) checkField(v);
}

void checkEntry(std::string_view text) {
  const Decimal before = Decimal::fromScaled(-424242);
  Decimal value = before;
  tolvari::errorFlag = 7;
  const bool accepted = tolvari::parseDecimal(text, value);
  const std::optional<std::int64_t> expected = referenceParse(text);
  FUZZ_CHECK(accepted == expected.has_value());
  FUZZ_CHECK(tolvari::errorFlag == (accepted ? 0 : 1));
  if (!accepted) {
    FUZZ_CHECK(value == before);
    return;
  }
  FUZZ_CHECK(value.scaled() == *expected);
  // Every accepted text fits the field: it shows the same value.
  checkField(value);
}

std::int64_t operand(const std::uint8_t* bytes, std::uint8_t shift) {
  std::int64_t v = 0;
  std::memcpy(&v, bytes, sizeof v);
  return v >> (shift & 63);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 19 && data[0] == '#') {
    checkArithmetic(operand(data + 1, data[17]), operand(data + 9, data[18]));
    return 0;
  }
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkEntry(text);
  const std::size_t op = text.find_first_of("*/", 1);
  if (op != std::string_view::npos) {
    Decimal a;
    Decimal b;
    if (tolvari::parseDecimal(text.substr(0, op), a) && tolvari::parseDecimal(text.substr(op + 1), b)) {
      checkArithmetic(a.scaled(), b.scaled());
    }
  }
  return 0;
}
