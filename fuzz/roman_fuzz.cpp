// The Roman numeral rules: any text read as numerals, and any integer entry
// written as numerals and read back.
//
// Input: a text. It is read as numerals; read as an integer entry, when the
// entry is accepted and at most 10000 it is written as numerals.
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "fuzz_check.h"
#include "numbers/error_flag.h"
#include "numbers/integer.h"
#include "roman/roman_numerals.h"

namespace {

// The reading rule, right to left: V, L, D and M add and become the last
// value; I, X and C subtract when the last value is larger than their own,
// else add, and X and C then become the last value. At most 20 characters,
// all of them numerals after upper-casing.
std::optional<int> referenceReading(std::string_view text) {
  if (text.empty() || text.size() > 20) return std::nullopt;
  int total = 0;
  int last = 1;
  for (auto it = text.rbegin(); it != text.rend(); ++it) {
    const char c = *it >= 'a' && *it <= 'z' ? static_cast<char>(*it - 'a' + 'A') : *it;
    const std::size_t at = std::string_view("IVXLCDM").find(c);
    if (at == std::string_view::npos) return std::nullopt;
    constexpr int kValues[] = {1, 5, 10, 50, 100, 500, 1000};
    const int value = kValues[at];
    const bool subtracts = value == 1 || value == 10 || value == 100;
    if (subtracts && last > value) {
      total -= value;
    } else {
      total += value;
      if (value != 1) last = value;
    }
  }
  return total;
}

void checkReading(std::string_view text) {
  const std::optional<std::int16_t> total = tolvari::romanToArabic(text);
  const std::optional<int> expected = referenceReading(text);
  FUZZ_CHECK(total.has_value() == expected.has_value());
  if (!total) return;
  FUZZ_CHECK(*total >= -1400 && *total <= 20000);
  FUZZ_CHECK(*total == *expected);
}

// Numerals for n: empty for 0 and below; otherwise at most 21 of the seven
// capitals, and read back (when not too long to read) they give n.
void checkWriting(std::int16_t n) {
  const tolvari::Text numerals = tolvari::arabicToRoman(n);
  if (n <= 0) {
    FUZZ_CHECK(numerals.empty());
    return;
  }
  FUZZ_CHECK(numerals.size() <= 21);
  FUZZ_CHECK(numerals.find_first_not_of("MDCLXVI") == tolvari::Text::npos);
  if (numerals.size() <= 20) FUZZ_CHECK(tolvari::romanToArabic(numerals) == n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkReading(text);
  const std::int16_t n = tolvari::integerFromLine(text);
  if (tolvari::errorFlag == 0 && n <= tolvari::kMaxArabicNumber) checkWriting(n);
  if (size == 2) {
    // Two raw bytes: any 16-bit number, written (larger ones are refused by
    // the screen, but must not break the writing either).
    const auto raw = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const tolvari::Text numerals = tolvari::arabicToRoman(raw);
    if (raw <= tolvari::kMaxArabicNumber) checkWriting(raw);
    FUZZ_CHECK(numerals.size() <= tolvari::kMaxTextLength);
  }
  return 0;
}
