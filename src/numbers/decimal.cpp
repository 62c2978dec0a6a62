#include "numbers/decimal.h"

#include <array>

#include "numbers/error_flag.h"
#include "numbers/wide_integer.h"

namespace tolvari {

namespace {

using Wide = WideUnsigned;

constexpr int kIntermediateBits = 80;
constexpr Wide kIntermediateMask = (Wide{1} << kIntermediateBits) - 1;
constexpr Wide kIntermediateSignBit = Wide{1} << (kIntermediateBits - 1);
constexpr int kMaxIntegerDigits = 12;
constexpr int kMaxFractionDigits = 5;
constexpr std::size_t kFieldWidth = 19;

std::uint64_t magnitude(std::int64_t v) {
  // Subtracting in unsigned arithmetic gives the lowest int64_t its magnitude 2^63, where a signed
  // negation would overflow.
  return v < 0 ? 0ULL - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

// Two's-complement negation within the 80-bit intermediate.
Wide negate80(Wide v) { return (Wide{0} - v) & kIntermediateMask; }

bool isNegative80(Wide v) { return (v & kIntermediateSignBit) != 0; }

// The low 64 bits of an 80-bit value, read as signed.
Decimal low64(Wide v) {
  return Decimal::fromScaled(static_cast<std::int64_t>(static_cast<std::uint64_t>(v)));
}

}  // namespace

namespace {

// A typed number without its sign, read one character at a time: its points,
// its digits before and after the first point, and the values of the first
// 12 and 5 of them.
struct NumberText {
  int points = 0;
  int integerDigits = 0;
  int fractionDigits = 0;
  std::uint64_t whole = 0;
  std::uint64_t fraction = 0;

  // False for a character that is neither a digit nor a point.
  bool read(char c) {
    if (c == '.') {
      ++points;
      return true;
    }
    if (c < '0' || c > '9') return false;
    const auto digit = static_cast<std::uint64_t>(c - '0');
    if (points == 0) {
      ++integerDigits;
      if (integerDigits <= kMaxIntegerDigits) whole = whole * 10 + digit;
    } else {
      ++fractionDigits;
      if (fractionDigits <= kMaxFractionDigits) fraction = fraction * 10 + digit;
    }
    return true;
  }

  // At most one point, with a digit after it; a digit before it when there
  // is none; at most 12 digits before the point and 5 after it.
  bool wellFormed() const {
    if (points > 1 || (points == 1 && fractionDigits == 0) || (points == 0 && integerDigits == 0)) {
      return false;
    }
    return integerDigits <= kMaxIntegerDigits && fractionDigits <= kMaxFractionDigits;
  }
};

}  // namespace

bool parseDecimal(std::string_view text, Decimal& destination) {
  errorFlag = 0;
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);
  NumberText number;
  for (const char c : text) {
    if (!number.read(c)) {
      errorFlag = 1;
      return false;
    }
  }
  if (!number.wellFormed()) {
    errorFlag = 1;
    return false;
  }
  std::uint64_t fraction = number.fraction;
  for (int k = number.fractionDigits; k < kMaxFractionDigits; ++k) fraction *= 10;
  // At most 12 integer digits: the value always fits in 64 bits.
  const auto value = static_cast<std::int64_t>(number.whole * Decimal::kScale + fraction);
  destination = Decimal::fromScaled(negative ? -value : value);
  return true;
}

std::string formatDecimal(Decimal value) {
  constexpr std::uint64_t kSeventeenDigits = 100000000000000000ULL;  // 10^17
  std::uint64_t digits = magnitude(value.scaled()) % kSeventeenDigits;
  std::array<char, 17> figures{};
  for (int k = 16; k >= 0; --k) {
    figures[static_cast<std::size_t>(k)] = static_cast<char>('0' + digits % 10);
    digits /= 10;
  }
  std::string field(kFieldWidth, ' ');
  for (std::size_t k = 0; k < 12; ++k) field[1 + k] = figures[k];
  field[13] = '.';
  for (std::size_t k = 0; k < 5; ++k) field[14 + k] = figures[12 + k];

  // Blanks leading zeros in columns 1 to 12 and leaves first on the leading digit, so the sign
  // fits just before it. For -0.5 every integer digit is blanked, the 0 returns to column 12 and
  // the minus lands in column 11; twelve full digits leave column 0 for it.
  std::size_t first = 1;
  while (first < 13 && field[first] == '0') field[first++] = ' ';
  if (first == 13) {
    field[12] = '0';
    first = 12;
  }
  if (value.scaled() < 0) field[first - 1] = '-';
  return field;
}

Decimal addDecimal(Decimal a, Decimal b) {
  // Unsigned addition makes overflow wrap, which signed addition would leave undefined.
  return Decimal::fromScaled(static_cast<std::int64_t>(static_cast<std::uint64_t>(a.scaled()) +
                                                       static_cast<std::uint64_t>(b.scaled())));
}

Decimal subtractDecimal(Decimal a, Decimal b) {
  return Decimal::fromScaled(static_cast<std::int64_t>(static_cast<std::uint64_t>(a.scaled()) -
                                                       static_cast<std::uint64_t>(b.scaled())));
}

Decimal negateDecimal(Decimal a) { return -a; }

Decimal multiplyDecimal(Decimal a, Decimal b) {
  Wide product = (Wide{magnitude(a.scaled())} * Wide{magnitude(b.scaled())}) & kIntermediateMask;
  if ((a.scaled() < 0) != (b.scaled() < 0)) product = negate80(product);
  const bool negative = isNegative80(product);
  // Dividing the magnitude truncates toward zero: 2.5 x -0.00001 gives the product -250000,
  // quotient 2 and the result -0.00002.
  const Wide quotient = (negative ? negate80(product) : product) / Decimal::kScale;
  return low64(negative ? negate80(quotient) : quotient);
}

Decimal divideDecimal(Decimal a, Decimal b) {
  if (b.scaled() == 0) {
    errorFlag = 1;
    return Decimal{};
  }
  // a x 100000 as a signed 80-bit number.
  const Wide signExtendedA = static_cast<Wide>(static_cast<WideSigned>(a.scaled()));
  // Scaling before dividing keeps five decimals in the quotient: 1 / 3 becomes 10000000000 /
  // 300000 = 33333, that is 0.33333.
  const Wide scaledA = (signExtendedA * Decimal::kScale) & kIntermediateMask;
  const bool negativeA = isNegative80(scaledA);
  const Wide dividend = negativeA ? negate80(scaledA) : scaledA;
  const Wide quotient = dividend / magnitude(b.scaled());
  const bool negative = negativeA != (b.scaled() < 0);
  return low64(negative ? negate80(quotient) : quotient);
}

Decimal decimalFromInteger(std::int32_t n) {
  return Decimal::fromScaled(static_cast<std::int64_t>(n) * Decimal::kScale);
}

std::strong_ordering compareDecimal(Decimal a, Decimal b) { return a.scaled() <=> b.scaled(); }

std::int16_t integerFromDecimal(Decimal a) {
  // Only the low 16 bits survive the casts, so 70000 comes back as 4464.
  return static_cast<std::int16_t>(
      static_cast<std::uint16_t>(static_cast<std::uint64_t>(a.scaled() / Decimal::kScale)));
}

std::int32_t integerFromDecimal32(Decimal a) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(static_cast<std::uint64_t>(a.scaled() / Decimal::kScale)));
}

}  // namespace tolvari
