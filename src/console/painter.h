#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "console/console.h"

namespace tolvari {

// Painting the fixed texts of the screens: lines, panels and boxes, each
// written in the current attribute.
//
// Screens draw over what the screen already shows without clearing it, so
// how many cells a text covers decides what of the screen before stays
// visible: a line's length is part of what the user sees. Every text painted
// here is declared with its length, and a text of any other length does not
// compile.

namespace detail {

inline constexpr std::string_view kSpaces =
    "                                                                                ";

consteval void checkLength(std::size_t length, int declared) {
  if (declared < 0 || length != static_cast<std::size_t>(declared)) throw "a text is not as long as declared";
}

// A fixed text never wraps: it stays on its row of the screen.
consteval void checkPlace(int row, int column, int length) {
  if (row < 0 || row >= kScreenRows || column < 0 || column + length > kScreenColumns) {
    throw "a text stays on its row of the screen";
  }
}

}  // namespace detail

// A text of a declared length.
class FixedLine {
 public:
  consteval FixedLine(std::string_view text, int length) : text_(text) {
    detail::checkLength(text.size(), length);
  }

  constexpr operator std::string_view() const { return text_; }
  constexpr std::string_view text() const { return text_; }
  constexpr int length() const { return static_cast<int>(text_.size()); }

 private:
  std::string_view text_;
};

// A line of count spaces: it only covers what was there.
consteval FixedLine blankLine(int count) {
  if (count < 0 || static_cast<std::size_t>(count) > detail::kSpaces.size()) {
    throw "a line is at most 80 cells";
  }
  return FixedLine(detail::kSpaces.substr(0, static_cast<std::size_t>(count)), count);
}

// Spaces, a text and spaces at a row and column, covering length cells in
// all: the spaces cover what earlier screens left in those cells.
class Panel {
 public:
  consteval Panel(int row, int column, int spacesBefore, std::string_view text, int spacesAfter, int length)
      : row_(row), column_(column), spacesBefore_(spacesBefore), text_(text), spacesAfter_(spacesAfter) {
    constexpr int kMostSpaces = static_cast<int>(detail::kSpaces.size());
    if (spacesBefore < 0 || spacesAfter < 0 || spacesBefore > kMostSpaces || spacesAfter > kMostSpaces) {
      throw "a run of spaces is 0 to 80 cells";
    }
    detail::checkLength(static_cast<std::size_t>(spacesBefore + spacesAfter) + text.size(), length);
    detail::checkPlace(row, column, length);
  }
  // A text of a declared length alone, without spaces around it.
  consteval Panel(int row, int column, std::string_view text, int length)
      : Panel(row, column, 0, text, 0, length) {}
  consteval Panel(int row, int column, FixedLine line) : Panel(row, column, line.text(), line.length()) {}

  friend void paint(Console& console, const Panel& panel);

 private:
  int row_;
  int column_;
  int spacesBefore_;
  std::string_view text_;
  int spacesAfter_;
};

// Lines on consecutive rows from a row and column, all of one width.
template <std::size_t N>
class Box {
 public:
  template <typename Line>
  consteval Box(int row, int column, int width, const std::array<Line, N>& lines)
      : row_(row), column_(column), lines_(sized(width, lines, std::make_index_sequence<N>{})) {
    detail::checkPlace(row, column, width);
    detail::checkPlace(row + static_cast<int>(N) - 1, column, width);
  }

  constexpr int row() const { return row_; }
  constexpr int column() const { return column_; }
  constexpr std::span<const FixedLine, N> lines() const { return lines_; }

 private:
  template <typename Line, std::size_t... I>
  static consteval std::array<FixedLine, N> sized(int width, const std::array<Line, N>& lines,
                                                  std::index_sequence<I...>) {
    return {FixedLine(std::string_view(lines[I]), width)...};
  }

  int row_;
  int column_;
  std::array<FixedLine, N> lines_;
};

// The words of a box's line: the line without its frame's first and last
// characters and the spaces along them.
constexpr std::string_view insideFrame(std::string_view line) {
  if (line.size() < 2) return {};
  std::string_view inside = line.substr(1, line.size() - 2);
  while (!inside.empty() && inside.front() == ' ') inside.remove_prefix(1);
  while (!inside.empty() && inside.back() == ' ') inside.remove_suffix(1);
  return inside;
}

// One line at a row and column.
inline void paint(Console& console, int row, int column, const FixedLine& line) {
  console.moveCursor(row, column);
  console.writeString(line);
}

// One line where the cursor is, for a text that follows what the user typed.
inline void paintAtCursor(Console& console, const FixedLine& line) { console.writeString(line); }

// Lines on consecutive rows from a row and column, top to bottom.
inline void paint(Console& console, int row, int column, std::span<const FixedLine> lines) {
  for (const FixedLine& line : lines) paint(console, row++, column, line);
}

template <std::size_t N>
void paint(Console& console, const Box<N>& box) {
  paint(console, box.row(), box.column(), box.lines());
}

inline void paint(Console& console, const Panel& panel) {
  console.moveCursor(panel.row_, panel.column_);
  console.writeString(detail::kSpaces.substr(0, static_cast<std::size_t>(panel.spacesBefore_)));
  console.writeString(panel.text_);
  console.writeString(detail::kSpaces.substr(0, static_cast<std::size_t>(panel.spacesAfter_)));
}

// Panels in the order given.
inline void paint(Console& console, std::span<const Panel> panels) {
  for (const Panel& panel : panels) paint(console, panel);
}

}  // namespace tolvari
