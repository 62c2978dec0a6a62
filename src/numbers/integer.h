#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvari {

// The 16-bit integer rules of a typed line: -32767..32767, leading zeros
// allowed, "-" alone is 0. Sets errorFlag to 0, or to 1 when the line is
// malformed or out of range (the result is then 0).
std::int16_t integerFromLine(std::string_view line);

// The 6-character text form of a 16-bit integer, sign before the first digit.
std::string formatInteger(std::int16_t value);

}  // namespace tolvari
