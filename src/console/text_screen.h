#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "console/attribute.h"

namespace tolvari {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenColumns = 80;

struct Cell {
  std::uint8_t code = ' ';
  Attribute attribute = kDefaultAttribute;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// What the screen shows: its cells and its cursor. Plain data with a fixed
// layout, so that two programs can keep one screen between them. The cursor
// here is where the screen's TextScreen last put it, for whoever shows the
// screen and for the other program: a TextScreen keeps its own cursor and
// reads this one only when told to, so cells another program can change
// are never written at a position it chose.
struct ScreenCells {
  std::array<std::array<Cell, kScreenColumns>, kScreenRows> cells{};
  std::int16_t cursorRow = 0;
  std::int16_t cursorColumn = 0;
};

// Whether the screen shows nothing: every cell a blank in light grey on
// black, as clearing leaves it.
bool isCleared(const ScreenCells& screen);

// The 25 x 80 character screen with its cursor and the current attribute.
// It knows nothing of terminals: it only holds what a screen would show.
class TextScreen {
 public:
  // A screen of its own, blank light grey on black, cursor at the top left.
  TextScreen();
  // A screen kept in cells that someone else owns (and may share); the
  // cursor is taken from them.
  explicit TextScreen(ScreenCells& cells);
  TextScreen(const TextScreen&) = delete;
  TextScreen& operator=(const TextScreen&) = delete;
  TextScreen(TextScreen&&) = default;

  void moveCursor(int row, int column);
  // current attribute := (background AND 15) x 16 + (foreground AND 15)
  void setColor(int foreground, int background);
  // Every cell becomes a space in light grey on black; cursor to 0,0; the
  // current attribute is kept.
  void clearScreen();
  // Writes each character in the current attribute, wrapping at column 80
  // and scrolling once the last cell of row 24 has been written.
  void writeString(std::string_view text);
  // Cursor to column 0 of the next row, scrolling on row 24.
  void newLine();
  // Puts one character at the cursor keeping the cell's attribute, and
  // advances as writeString does (the echo of typed characters).
  void echo(std::uint8_t code);
  // Puts a space at the cell before the cursor, keeping its attribute, and
  // moves the cursor there (the echo of Backspace).
  void eraseBack();
  // Takes the cursor from the cells, where another program that shares them
  // left it; a position off the screen is brought onto it.
  void takeCursor();

  const Cell& cell(int row, int column) const { return cells_->cells[row][column]; }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  Attribute attribute() const { return attribute_; }
  const ScreenCells& contents() const { return *cells_; }

 private:
  void advance();
  void scroll();
  // Writes the cursor into the cells, for whoever shows or shares them.
  void publishCursor();

  std::unique_ptr<ScreenCells> owned_;
  ScreenCells* cells_;
  int row_ = 0;
  int column_ = 0;
  Attribute attribute_ = kDefaultAttribute;
};

}  // namespace tolvari
