// The highlight-bar list both table viewers show, through each viewer.

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>
#include <vector>

#include "support/headless_tolvari.h"
#include "tables/bar_view.h"
#include "tables/key_sequence.h"
#include "tables/thread_table.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {
namespace {

using testing::kDown;
using testing::KeySequence;
using testing::operator+;
using testing::kUp;
using testing::repeat;

constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
constexpr Attribute kBar = makeAttribute(kYellow, kBlue);

// A viewer's list: where it stands on the screen and the texts it shows.
struct Viewer {
  const char* name;
  int item;  // its number in the main menu
  testing::BarList place;
  std::vector<std::string_view> entries;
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
// or the last line; it never wraps. The colours of the window's last line
// stay set.
TEST_P(ScrollingList, KeysMoveTheBarAndScrollTheWindow) {
  const Viewer& viewer = GetParam();
  const int n = static_cast<int>(viewer.entries.size());
  const int lines = viewer.place.lines;
  const int middle = lines / 2;
  const int lastFirst = n - lines + 1;
  const struct {
    const char* what;
    KeySequence keys;
    int first;    // the entry on the window's first line
    int barLine;  // the bar's line in the window, from 0
  } cases[] = {
      {"entry", {}, 1, 0},
      {"Up at the top", repeat(kUp, 3), 1, 0},
      {"one Down", {kDown}, 1, 1},
      {"down to the middle line", repeat(kDown, middle), 1, middle},
      {"the first scroll", repeat(kDown, middle + 1), 2, middle},
      {"back up", repeat(kDown, middle + 2) + repeat(kUp, 2), 1, middle},
      {"the last scroll", repeat(kDown, n - 1 - middle), lastFirst, middle},
      {"past the middle line at the end", repeat(kDown, n - middle), lastFirst, middle + 1},
      {"the last entry", repeat(kDown, n - 1), lastFirst, lines - 1},
      {"Downs past the end", repeat(kDown, n + 20), lastFirst, lines - 1},
      {"one Up after the end", repeat(kDown, n + 20) + KeySequence{kUp}, lastFirst, lines - 2},
      {"scrolling back", repeat(kDown, n + 20) + repeat(kUp, middle + 1), lastFirst - 1, middle},
  };
  for (const auto& c : cases) {
    testing::HeadlessTolvari app;
    testing::pressEach(app.keys, c.keys);
    EXPECT_FALSE(app.runFromItem(viewer.item)) << c.what;
    EXPECT_TRUE(app.keys.exhausted()) << c.what;
    const testing::BarView expected = {c.first, viewer.place.firstRow + c.barLine,
                                       std::string(viewer.entries[c.first + c.barLine - 1])};
    EXPECT_EQ(testing::readBarView(app.screen, viewer.place, viewer.entries), expected) << c.what;
    EXPECT_EQ(app.screen.attribute(), c.barLine == lines - 1 ? kBar : kText) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Viewers, ScrollingList,
    ::testing::Values(Viewer{"ThreadTable", 10, {14, 19, 5, 44}, {kThreadTable.begin(), kThreadTable.end()}},
                      Viewer{"WireGauges", 11, {11, 19, 7, 3}, designations()}),
    [](const ::testing::TestParamInfo<Viewer>& param) { return param.param.name; });

}  // namespace
}  // namespace tolvari
