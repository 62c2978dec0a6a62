#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "console/attribute.h"
#include "console/text_screen.h"

namespace tolvari::testing {

// The codes of count cells of a row from column, as a byte string.
std::string cellsText(const TextScreen& screen, int row, int column, int count);
// The whole 80-character row.
std::string rowText(const TextScreen& screen, int row);
// True when count cells from row, column all have the attribute.
bool allCellsHave(const TextScreen& screen, int row, int column, int count, Attribute attribute);

// A picture of what a screen should show, built from writes, to compare with
// a screen cell by cell.
class ScreenPicture {
 public:
  ScreenPicture();
  // Starts from what another screen shows.
  explicit ScreenPicture(const TextScreen& screen);
  ScreenPicture& write(int row, int column, std::string_view codes, Attribute attribute);
  ScreenPicture& fill(int row, int column, int count, char code, Attribute attribute);
  const TextScreen& screen() const { return screen_; }

 private:
  std::unique_ptr<ScreenCells> cells_;
  TextScreen screen_;
};

// Lists every cell where the two screens differ (code and attribute), or ""
// when they agree; for readable test failures.
std::string describeDifferences(const TextScreen& actual, const TextScreen& expected);

}  // namespace tolvari::testing
