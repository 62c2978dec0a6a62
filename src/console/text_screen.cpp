#include "console/text_screen.h"

#include <algorithm>

namespace tolvari {

TextScreen::TextScreen() : owned_(std::make_unique<ScreenCells>()), cells_(owned_.get()) {}

TextScreen::TextScreen(ScreenCells& cells) : cells_(&cells) {}

void TextScreen::moveCursor(int row, int column) {
  cells_->cursorRow = static_cast<std::int16_t>(std::clamp(row, 0, kScreenRows - 1));
  cells_->cursorColumn = static_cast<std::int16_t>(std::clamp(column, 0, kScreenColumns - 1));
}

void TextScreen::setColor(int foreground, int background) {
  attribute_ = makeAttribute(foreground, background);
}

void TextScreen::clearScreen() {
  for (auto& row : cells_->cells) row.fill(Cell{});
  cells_->cursorRow = 0;
  cells_->cursorColumn = 0;
}

void TextScreen::writeString(std::string_view text) {
  for (const char c : text) {
    cells_->cells[cells_->cursorRow][cells_->cursorColumn] = {static_cast<std::uint8_t>(c), attribute_};
    advance();
  }
}

void TextScreen::newLine() {
  cells_->cursorColumn = 0;
  if (cells_->cursorRow == kScreenRows - 1) {
    scroll();
  } else {
    ++cells_->cursorRow;
  }
}

void TextScreen::echo(std::uint8_t code) {
  cells_->cells[cells_->cursorRow][cells_->cursorColumn].code = code;
  advance();
}

void TextScreen::eraseBack() {
  if (cells_->cursorColumn > 0) {
    --cells_->cursorColumn;
  } else if (cells_->cursorRow > 0) {
    --cells_->cursorRow;
    cells_->cursorColumn = kScreenColumns - 1;
  } else {
    return;
  }
  cells_->cells[cells_->cursorRow][cells_->cursorColumn].code = ' ';
}

void TextScreen::advance() {
  if (++cells_->cursorColumn < kScreenColumns) return;
  cells_->cursorColumn = 0;
  if (++cells_->cursorRow < kScreenRows) return;
  scroll();
  cells_->cursorRow = kScreenRows - 1;
  cells_->cursorColumn = 0;
}

void TextScreen::scroll() {
  auto& rows = cells_->cells;
  const Attribute blank = rows[kScreenRows - 1][0].attribute;
  std::move(rows.begin() + 1, rows.end(), rows.begin());
  rows[kScreenRows - 1].fill(Cell{' ', blank});
}

}  // namespace tolvari
