// The highlight-bar list both table viewers show, through each viewer.

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "support/bar_view.h"
#include "support/headless_tolvari.h"
#include "support/key_sequence.h"
#include "tables/thread_table.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {
namespace {

using testing::kDown;
using testing::KeySequence;
using testing::operator+;
using testing::kUp;
using testing::repeat;
using testing::typed;

constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
constexpr Attribute kBar = makeAttribute(kYellow, kBlue);
constexpr Key kSpace = typed(' ');

// Where a viewer's list stands after the keys: the entry on the window's
// first line and the screen row of the bar.
struct Shown {
  int first;
  int barRow;
};

// Keys pressed in each viewer, and where they leave its list.
struct ListCase {
  const char* what;
  KeySequence keys;
  Shown threads;
  Shown gauges;
};

// A viewer's list: where it stands on the screen and the texts it shows.
struct Viewer {
  const char* name;
  int item;  // its number in the main menu
  testing::BarList place;
  std::vector<std::string_view> entries;
  Shown ListCase::*shown;  // where the cases leave this viewer's list
  friend void PrintTo(const Viewer& viewer, std::ostream* out) { *out << viewer.name; }
};

std::vector<std::string_view> designations() {
  std::vector<std::string_view> texts;
  for (const WireGauge& gauge : kWireGaugeTable) texts.push_back(gauge.designation);
  return texts;
}

class ScrollingList : public ::testing::TestWithParam<Viewer> {};

// The bar stays on the middle line while the window scrolls under it, except
// near either end, where the window stops and the bar moves on to the first
// or the last line; it never wraps. The arrows and the typed capitals "H"
// and "P" move the bar; nothing else does. The colours of the window's last
// line stay set.
TEST_P(ScrollingList, KeysMoveTheBarAndScrollTheWindow) {
  const Viewer& viewer = GetParam();
  const int n = static_cast<int>(viewer.entries.size());
  const int middle = viewer.place.lines / 2;
  // The thread table's 114 rows show five at a time from screen row 14, the
  // 47 wire gauges seven at a time from row 11.
  const ListCase cases[] = {
      {"entry", {}, {1, 14}, {1, 11}},
      {"Up at the top", repeat(kUp, 3), {1, 14}, {1, 11}},
      {"one Down", {kDown}, {1, 15}, {1, 12}},
      {"down to the middle line", repeat(kDown, middle), {1, 16}, {1, 14}},
      {"the first scroll", repeat(kDown, middle + 1), {2, 16}, {2, 14}},
      {"back up", repeat(kDown, middle + 2) + repeat(kUp, 2), {1, 16}, {1, 14}},
      {"the last scroll", repeat(kDown, n - 1 - middle), {110, 16}, {41, 14}},
      {"past the middle line at the end", repeat(kDown, n - middle), {110, 17}, {41, 15}},
      {"the last entry", repeat(kDown, n - 1), {110, 18}, {41, 17}},
      {"Downs past the end", repeat(kDown, n + 20), {110, 18}, {41, 17}},
      {"one Up after the end", repeat(kDown, n + 20) + KeySequence{kUp}, {110, 17}, {41, 16}},
      {"scrolling back", repeat(kDown, n + 20) + repeat(kUp, middle + 1), {109, 16}, {40, 14}},
      {"typed capitals", repeat(typed('P'), middle + 1), {2, 16}, {2, 14}},
      {"typed capital H", {typed('P'), typed('P'), typed('H')}, {1, 15}, {1, 12}},
      {"lower case ignored", {kDown, typed('p'), typed('p'), typed('h')}, {1, 15}, {1, 12}},
      {"the space bar does not move", {kDown, kSpace, kSpace}, {1, 15}, {1, 12}},
      {"Escape and function keys ignored after five Downs",
       repeat(kDown, 5) + testing::kUnknownKeys,
       {4, 16},
       {3, 14}},
      {"Escape and function keys ignored after ten Downs",
       repeat(kDown, 10) + testing::kUnknownKeys,
       {9, 16},
       {8, 14}},
  };
  for (const auto& c : cases) {
    testing::HeadlessTolvari app;
    testing::pressEach(app.keys, c.keys);
    EXPECT_FALSE(app.runFromItem(viewer.item)) << c.what;
    EXPECT_TRUE(app.keys.exhausted()) << c.what;
    const Shown& shown = c.*viewer.shown;
    const auto bar = static_cast<std::size_t>(shown.first - 1 + shown.barRow - viewer.place.firstRow);
    const testing::BarView expected = {shown.first, shown.barRow, std::string(viewer.entries[bar])};
    EXPECT_EQ(testing::readBarView(app.screen, viewer.place, viewer.entries), expected) << c.what;
    const int lastRow = viewer.place.firstRow + viewer.place.lines - 1;
    EXPECT_EQ(app.screen.attribute(), shown.barRow == lastRow ? kBar : kText) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, ScrollingList,
    ::testing::Values(Viewer{"ThreadTable",
                             10,
                             {14, 19, 5, 44},
                             {kThreadTable.begin(), kThreadTable.end()},
                             &ListCase::threads},
                      Viewer{"WireGauges", 11, {11, 19, 7, 3}, designations(), &ListCase::gauges}),
    [](const ::testing::TestParamInfo<Viewer>& param) { return param.param.name; });

}  // namespace
}  // namespace tolvari
