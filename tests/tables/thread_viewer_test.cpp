#include "tables/thread_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "console/cp437.h"
#include "support/headless_tolvari.h"
#include "support/main_menu_picture.h"
#include "support/screen_text.h"
#include "tables/bar_view.h"
#include "tables/key_sequence.h"
#include "tables/thread_table.h"

namespace tolvari {
namespace {

using testing::HeadlessTolvari;
using testing::kDown;
using testing::kEnter;
using testing::KeySequence;
using testing::operator+;
using testing::kUp;
using testing::repeat;
using testing::ScreenPicture;
using testing::typed;

constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
constexpr Attribute kBar = makeAttribute(kYellow, kBlue);

using Window = testing::BarView;

// The window: five rows of the table from screen row 14, column 19.
Window readWindow(const TextScreen& screen) {
  return testing::readBarView(screen, {14, 19, 5, 44}, kThreadTable);
}

// Arrows and the typed capitals "H" and "P" move the bar; nothing else does.
TEST(ThreadViewer, OnlyTheArrowsAndTheirCapitalsMoveTheBar) {
  const struct {
    const char* what;
    KeySequence keys;
    Window expected;
  } cases[] = {
      {"typed capitals",
       {typed('P'), typed('P'), typed('P')},
       {2, 16, "  1-72       .0730       .0550      No.52   "}},
      {"typed capital H",
       {typed('P'), typed('P'), typed('H')},
       {1, 15, "  1-56       .0730       .0498      No.54   "}},
      {"lower case ignored",
       {kDown, typed('p'), typed('p'), typed('h')},
       {1, 15, "  1-56       .0730       .0498      No.54   "}},
      {"Escape and function keys ignored",
       repeat(kDown, 5) + testing::kUnknownKeys,
       {4, 16, "  2-64       .0860       .0657      No.50   "}},
  };
  for (const auto& c : cases) {
    HeadlessTolvari app;
    testing::pressEach(app.keys, c.keys);
    EXPECT_FALSE(app.runFromItem(10)) << c.what;
    EXPECT_TRUE(app.keys.exhausted()) << c.what;
    EXPECT_EQ(readWindow(app.screen), c.expected) << c.what;
  }
}

TEST(ThreadViewer, EnterLeavesForTheMainMenu) {
  for (const KeySequence& before : {KeySequence{}, repeat(kDown, 60), repeat(kDown, 120)}) {
    HeadlessTolvari app;
    testing::pressEach(app.keys, before + KeySequence{kEnter});
    EXPECT_EQ(viewThreadTable(app.console), Leave::kMainMenu);
    EXPECT_TRUE(app.keys.exhausted());
  }
}

// The viewer as it must look right after entry from the main menu.
ScreenPicture entryPicture(const TextScreen& under) {
  ScreenPicture p = testing::mainMenuPicture(under);
  p.write(2, 24, " Basic Thread and Tap drill sizes", kText);
  p.fill(6, 5, 70, ' ', kText);
  p.write(7, 5, "  Scroll (up and down arrow keys) to find the proper size drill for   ", kText);
  p.write(8, 5, " making the right-sized hole for tapping to 75% of threadsize wanted. ", kText);
  p.fill(9, 5, 70, ' ', kText);
  p.write(10, 5, "            ┌──────────────────────────────────────────────┐          "_cp437, kText);
  p.write(11, 5, "            │  Nominal │  Outside   │   Root  │ Tap Drill  │          "_cp437, kText);
  p.write(12, 5, "  Press     │Threadsize│  Diameter  │Diameter │    size    │          "_cp437, kText);
  p.write(13, 5, "  Enter     ├──────────────────────────────────────────────┤          "_cp437, kText);
  p.write(14, 5, "   for      │                                              │          "_cp437, kText);
  p.write(15, 5, "  Main      │                                              │          "_cp437, kText);
  p.write(16, 5, "  Menu      │                                              │          "_cp437, kText);
  p.write(17, 5, "            │                                              │          "_cp437, kText);
  p.write(18, 5, "            │                                              │          "_cp437, kText);
  p.write(19, 5, "            └──────────────────────────────────────────────┘          "_cp437, kText);
  p.write(14, 19, "  0-30       .0600       .0438      3/64    ", kBar);
  p.write(15, 19, "  1-56       .0730       .0498      No.54   ", kText);
  p.write(16, 19, "  1-64       .0730       .0527      No.53   ", kText);
  p.write(17, 19, "  1-72       .0730       .0550      No.52   ", kText);
  p.write(18, 19, "  2-56       .0860       .0628      No.50   ", kText);
  return p;
}

TEST(ThreadViewer, DrawsOverTheMainMenuKeepingItsFrameAndSubtitle) {
  HeadlessTolvari app;
  app.keys.line("10");
  EXPECT_FALSE(app.runFromMainMenu());
  EXPECT_EQ(testing::describeDifferences(app.screen, entryPicture(app.screen).screen()), "");
}

TEST(ThreadViewer, EveryEntryStartsAtRowOne) {
  HeadlessTolvari app;
  app.keys.line("10");
  testing::pressEach(app.keys, repeat(kDown, 50) + KeySequence{kEnter});
  app.keys.line("10");
  EXPECT_FALSE(app.runFromMainMenu());
  EXPECT_TRUE(app.keys.exhausted());
  EXPECT_EQ(testing::describeDifferences(app.screen, entryPicture(app.screen).screen()), "");
}

}  // namespace
}  // namespace tolvari
