/*
 * Keeps a model of the screen in cells that are either owned or borrowed. Writing and echoing both
 * store a cell and then go through advance, which wraps and scrolls. The working cursor lives in
 * this object and is copied into the cells when an operation ends, so a long write publishes one
 * position, not one for each character.
 */
#include "console/text_screen.h"

#include <algorithm>

namespace tolvari {

bool isCleared(const ScreenCells& screen) {
  for (const auto& row : screen.cells) {
    for (const Cell& cell : row) {
      if (cell.code != ' ' || cell.attribute != kDefaultAttribute) return false;
    }
  }
  return true;
}

// owned_ is declared before cells_, so it already holds the cells when its pointer is read here;
// the order of the members matters.
TextScreen::TextScreen() : owned_(std::make_unique<ScreenCells>()), cells_(owned_.get()) {}

// owned_ stays null here, so the caller's cells must outlive this object.
TextScreen::TextScreen(ScreenCells& cells) : cells_(&cells) { takeCursor(); }

void TextScreen::moveCursor(int row, int column) {
  row_ = std::clamp(row, 0, kScreenRows - 1);
  column_ = std::clamp(column, 0, kScreenColumns - 1);
  publishCursor();
}

void TextScreen::setColor(int foreground, int background) {
  attribute_ = makeAttribute(foreground, background);
}

void TextScreen::clearScreen() {
  for (auto& row : cells_->cells) row.fill(Cell{});
  row_ = 0;
  column_ = 0;
  publishCursor();
}

void TextScreen::writeString(std::string_view text) {
  for (const char c : text) {
    cells_->cells[row_][column_] = {static_cast<std::uint8_t>(c), attribute_};
    advance();
  }
  publishCursor();
}

void TextScreen::newLine() {
  column_ = 0;
  if (row_ == kScreenRows - 1) {
    scroll();
  } else {
    ++row_;
  }
  publishCursor();
}

void TextScreen::echo(std::uint8_t code) {
  cells_->cells[row_][column_].code = code;
  advance();
  publishCursor();
}

void TextScreen::eraseBack() {
  if (column_ > 0) {
    --column_;
  } else if (row_ > 0) {
    --row_;
    column_ = kScreenColumns - 1;
  } else {
    return;
  }
  cells_->cells[row_][column_].code = ' ';
  publishCursor();
}

void TextScreen::takeCursor() {
  row_ = std::clamp<int>(cells_->cursorRow, 0, kScreenRows - 1);
  column_ = std::clamp<int>(cells_->cursorColumn, 0, kScreenColumns - 1);
  publishCursor();
}

void TextScreen::advance() {
  if (++column_ < kScreenColumns) return;
  column_ = 0;
  if (++row_ < kScreenRows) return;
  scroll();
  row_ = kScreenRows - 1;
  column_ = 0;
}

void TextScreen::scroll() {
  auto& rows = cells_->cells;
  // The fresh bottom row takes its colour from the old one's first cell, not from the current
  // attribute.
  const Attribute blank = rows[kScreenRows - 1][0].attribute;
  std::move(rows.begin() + 1, rows.end(), rows.begin());
  rows[kScreenRows - 1].fill(Cell{' ', blank});
}

void TextScreen::publishCursor() {
  cells_->cursorRow = static_cast<std::int16_t>(row_);
  cells_->cursorColumn = static_cast<std::int16_t>(column_);
}

}  // namespace tolvari
