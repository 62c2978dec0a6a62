#pragma once

#include <cstddef>
#include <string_view>

#include "console/console.h"

namespace tolvari {

// Both table viewers write their fixed texts as whole lines of 70 characters
// from column 5, over the main menu's rows 6-19.
inline constexpr int kFixedLineColumn = 5;
inline constexpr std::size_t kFixedLineLength = 70;
inline constexpr std::string_view kBlankLine =
    "                                                                      ";
static_assert(kBlankLine.size() == kFixedLineLength && kBlankLine.find_first_not_of(' ') == kBlankLine.npos);

// Writes the lines on consecutive rows from firstRow, each from column 5, in
// the current attribute. Returns the row after the last one.
template <typename Lines>
int writeFixedLines(Console& console, int firstRow, const Lines& lines) {
  int row = firstRow;
  for (const std::string_view line : lines) {
    console.moveCursor(row++, kFixedLineColumn);
    console.writeString(line);
  }
  return row;
}

// True when every line is exactly one fixed line long.
template <typename Lines>
constexpr bool allFixedLength(const Lines& lines) {
  for (const std::string_view line : lines) {
    if (line.size() != kFixedLineLength) return false;
  }
  return true;
}

}  // namespace tolvari
