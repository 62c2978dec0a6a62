#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvari {

// A text value: a byte string of code page 437 codes, at most kMaxTextLength
// characters. Equality is plain string equality: exact, case-sensitive,
// nothing trimmed.
using Text = std::string;

inline constexpr std::size_t kMaxTextLength = 80;

// a followed by b, cut after 80 characters.
Text concat(std::string_view a, std::string_view b);
// The characters at 1-based positions start, start+1, ..., at most count of
// them. Start and count are read as unsigned 16-bit numbers, so a negative
// start gives "" and a negative count copies to the end.
Text mid(std::string_view text, std::int16_t start, std::int16_t count);
int length(std::string_view text);
// "a"-"z" become "A"-"Z"; every other code is unchanged.
Text toUpper(std::string_view text);
// The code of the first character, 0 for an empty text.
int charCode(std::string_view text);

}  // namespace tolvari
