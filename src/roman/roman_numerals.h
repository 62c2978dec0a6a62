#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/text.h"

namespace tolvari {

// The longest numeral text the reading direction accepts.
inline constexpr int kMaxRomanLength = 20;
// The largest number the writing direction accepts from the user.
inline constexpr std::int16_t kMaxArabicNumber = 10000;

// The value of a numeral text, read right to left after upper-casing; lower
// case is accepted. Each I, X or C subtracts when the last value set by a
// numeral to its right is larger than its own, else adds; V, L, D and M
// always add. Every string of numerals gets a value (IIII 4, VX 15, IM 999).
// Nothing when the text is refused: longer than kMaxRomanLength characters,
// empty, or holding anything but the seven numerals MDCLXVI.
std::optional<std::int16_t> romanToArabic(std::string_view text);

// The numeral text of n, built greedily from M, CM, D, C, XC, L, XL, X, IX,
// V, IV, I (there is no CD: 400 is CCCC). 0 and below give the empty text.
Text arabicToRoman(std::int16_t n);

}  // namespace tolvari
