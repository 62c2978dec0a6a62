#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "console/attribute.h"
#include "support/screen_text.h"

namespace tolvari::testing {

// What a viewer's highlight-bar list shows: the entry (numbered from 1) on
// its first line, the screen row of the bar and the text under the bar.
struct BarView {
  int first = 0;
  int barRow = 0;
  std::string highlighted;
  friend bool operator==(const BarView&, const BarView&) = default;
  friend std::ostream& operator<<(std::ostream& out, const BarView& v) {
    return out << "first entry " << v.first << ", bar on screen row " << v.barRow << ", \"" << v.highlighted
               << '"';
  }
};

// Where a viewer's list stands on the screen.
struct BarList {
  int firstRow;
  int column;
  int lines;
  int width;
};

// Reads the list off the screen, checking on the way that it shows
// consecutive entries of texts, one in the bar's colour (yellow on blue) and
// the others in yellow on light grey.
inline BarView readBarView(const TextScreen& screen, const BarList& list,
                           std::span<const std::string_view> texts) {
  constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
  constexpr Attribute kBar = makeAttribute(kYellow, kBlue);
  BarView view;
  const std::string top = cellsText(screen, list.firstRow, list.column, list.width);
  const auto found = std::find(texts.begin(), texts.end(), top);
  if (found == texts.end()) {
    ADD_FAILURE() << "no entry on screen row " << list.firstRow << ": \"" << top << '"';
    return view;
  }
  view.first = static_cast<int>(found - texts.begin()) + 1;
  int bars = 0;
  for (int line = 0; line < list.lines; ++line) {
    const int row = list.firstRow + line;
    const std::string shown = cellsText(screen, row, list.column, list.width);
    const auto entry = static_cast<std::size_t>(view.first - 1 + line);
    EXPECT_TRUE(entry < texts.size() && shown == texts[entry])
        << "screen row " << row << ": \"" << shown << '"';
    if (allCellsHave(screen, row, list.column, list.width, kBar)) {
      ++bars;
      view.barRow = row;
      view.highlighted = shown;
    } else {
      EXPECT_TRUE(allCellsHave(screen, row, list.column, list.width, kText)) << "screen row " << row;
    }
  }
  EXPECT_EQ(bars, 1);
  return view;
}

}  // namespace tolvari::testing
