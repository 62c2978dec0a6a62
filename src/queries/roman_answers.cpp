// Roman numerals answered from the shell, both ways, by the Roman menu's own
// reading and writing.

#include <array>
#include <string_view>

#include "numbers/error_flag.h"
#include "numbers/integer.h"
#include "queries/tolvari_answers.h"
#include "roman/roman_converter.h"
#include "roman/roman_numerals.h"

namespace tolvari {

namespace {

using command_line::Answer;
using command_line::trimmed;

constexpr std::array<std::string_view, 2> kRomanHeader = {"roman", "arabic"};

// A number for the writing direction: it begins as no numeral can.
bool isNumber(std::string_view value) {
  return !value.empty() && (value[0] == '-' || (value[0] >= '0' && value[0] <= '9'));
}

Answer answered(const std::string& numerals, std::int16_t number, bool numeralsAsked) {
  const std::string arabic(trimmed(formatInteger(number)));
  return {.header = kRomanHeader, .lines = {{numeralsAsked ? numerals : arabic, {numerals, arabic}}}};
}

}  // namespace

Answer answerRoman(std::span<const std::string> arguments) {
  const std::string& value = arguments.front();
  if (isNumber(value)) {
    // As the menu's Arabic entry: a 16-bit integer, at most 10000.
    const std::int16_t n = integerFromLine(value);
    if (n > kMaxArabicNumber || errorFlag == 1) return command_line::refused(romanRefusal());
    return answered(arabicToRoman(n), n, true);
  }
  const std::optional<std::int16_t> total = romanToArabic(value);
  if (!total) return command_line::refused(romanRefusal());
  // The numerals as the menu shows them, in capitals.
  return answered(toUpper(value), *total, false);
}

}  // namespace tolvari
