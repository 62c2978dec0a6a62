/*
 * Reads codes and attributes out of screen models, paints expected screens, and lists the cells
 * where two screens disagree.
 */
#include "support/screen_text.h"

#include <cstdio>

namespace tolvari::testing {

std::string cellsText(const TextScreen& screen, int row, int column, int count) {
  std::string text;
  // The run is cut at the right edge: 10 cells from column 75 of the 80 give a string of 5.
  for (int c = column; c < column + count && c < kScreenColumns; ++c) {
    text.push_back(static_cast<char>(screen.cell(row, c).code));
  }
  return text;
}

std::string rowText(const TextScreen& screen, int row) { return cellsText(screen, row, 0, kScreenColumns); }

// Unlike cellsText this does not clip, so the run must lie within the row. A count of 0 is true.
bool allCellsHave(const TextScreen& screen, int row, int column, int count, Attribute attribute) {
  for (int c = column; c < column + count; ++c) {
    if (screen.cell(row, c).attribute != attribute) return false;
  }
  return true;
}

// The header declares cells_ before screen_, so the cells exist when screen_ is built on them;
// keep that order.
ScreenPicture::ScreenPicture() : cells_(std::make_unique<ScreenCells>()), screen_(*cells_) {}

ScreenPicture::ScreenPicture(const TextScreen& screen)
    : cells_(std::make_unique<ScreenCells>(screen.contents())), screen_(*cells_) {}

ScreenPicture& ScreenPicture::write(int row, int column, std::string_view codes, Attribute attribute) {
  screen_.setColor(foregroundOf(attribute), backgroundOf(attribute));
  screen_.moveCursor(row, column);
  screen_.writeString(codes);
  return *this;
}

// The count must not be negative, as the cast would turn it into a huge length.
ScreenPicture& ScreenPicture::fill(int row, int column, int count, char code, Attribute attribute) {
  return write(row, column, std::string(static_cast<std::size_t>(count), code), attribute);
}

std::string describeDifferences(const TextScreen& actual, const TextScreen& expected) {
  std::string report;
  int shown = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& a = actual.cell(r, c);
      const Cell& e = expected.cell(r, c);
      if (a == e) continue;
      // The 21st difference ends the report with "...", so a wholly wrong screen stays readable.
      if (++shown > 20) {
        report += "...\n";
        return report;
      }
      char line[96];
      std::snprintf(line, sizeof line, "row %d col %d: got code %d attr %d, want code %d attr %d\n", r, c,
                    a.code, a.attribute, e.code, e.attribute);
      report += line;
    }
  }
  return report;
}

}  // namespace tolvari::testing
