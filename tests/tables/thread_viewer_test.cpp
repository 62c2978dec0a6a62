/*
 * Runs the thread table viewer on a headless console and checks how it leaves and how it looks on
 * entry. One test presses Enter with the bar at different places and expects the main menu next.
 * The other compares the screen after entry with a picture laid over the main menu's own, so cells
 * the viewer must leave alone are held to the menu's contents too.
 */
#include "tables/thread_viewer.h"

#include <gtest/gtest.h>

#include "console/cp437.h"
#include "support/headless_tolvari.h"
#include "support/key_sequence.h"
#include "support/main_menu_picture.h"
#include "support/screen_text.h"
#include "support/viewer_entry.h"
#include "tables/thread_table.h"

namespace tolvari {
namespace {

using testing::HeadlessTolvari;
using testing::kDown;
using testing::kEnter;
using testing::KeySequence;
using testing::operator+;
using testing::repeat;
using testing::ScreenPicture;

constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
constexpr Attribute kBar = makeAttribute(kYellow, kBlue);

TEST(ThreadViewer, EnterLeavesForTheMainMenu) {
  // With 114 rows in the table, these leave from the first row, from row 61, and from the last row
  // after Downs that run past the end.
  for (const KeySequence& before : {KeySequence{}, repeat(kDown, 60), repeat(kDown, 120)}) {
    HeadlessTolvari app;
    testing::pressEach(app.keys, before + KeySequence{kEnter});
    EXPECT_EQ(viewThreadTable(app.console), Leave::kMainMenu);
    // Without this, a viewer that returned before it read the Enter would pass.
    EXPECT_TRUE(app.keys.exhausted());
  }
}

// The viewer as it must look right after entry from the main menu.
ScreenPicture entryPicture(const TextScreen& under) {
  // Later writes cover earlier ones, so the order counts: menu, panel and frame, then the rows.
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
  // The rows fill columns 19 to 62 inside borders at 17 and 64, so the bar leaves a grey cell on
  // either side.
  p.write(14, 19, "  0-80       .0600       .0438      3/64    ", kBar);
  p.write(15, 19, "  1-56       .0730       .0498      No.54   ", kText);
  p.write(16, 19, "  1-64       .0730       .0527      No.53   ", kText);
  p.write(17, 19, "  1-72       .0730       .0550      No.52   ", kText);
  p.write(18, 19, "  2-56       .0860       .0628      No.50   ", kText);
  return p;
}

// Every entry starts at row one, whatever the bar did the time before.
TEST(ThreadViewer, EveryEntryDrawsOverTheMainMenuFromRowOne) {
  // Fifty Downs scroll the window well away from row one, so a position kept between entries would
  // show.
  testing::expectEveryEntryShows("10", repeat(kDown, 50), entryPicture);
}

}  // namespace
}  // namespace tolvari
