/*
 * Fills rows around the entry area with marks in another colour, clears it, and compares the whole
 * screen with a hand-edited copy of the earlier picture.
 */
#include "entry_area/entry_area.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace tolvari {
namespace {

TEST(ClearEntryArea, BlanksTheChoiceAndTheEntryRowOnly) {
  TextScreen screen;
  testing::ScriptedDevice keys;
  Console console(screen, keys);
  console.setColor(kWhite, kRed);
  for (int row = 18; row < 23; ++row) {
    console.moveCursor(row, 0);
    console.writeString(std::string(80, '#'));
  }
  const testing::ScreenPicture before(screen);
  clearEntryArea(console);

  testing::ScreenPicture expected(before.screen());
  const Attribute yellowOnGrey = makeAttribute(kYellow, kLightGrey);
  // Columns 56 to 67 of row 19 and 5 to 77 of row 21; the cursor then rests at 78, just past the
  // second stretch.
  expected.fill(19, 56, 12, ' ', yellowOnGrey).fill(21, 5, 73, ' ', yellowOnGrey);
  EXPECT_EQ(testing::describeDifferences(screen, expected.screen()), "");
  EXPECT_EQ(screen.cursorRow(), 21);
  EXPECT_EQ(screen.cursorColumn(), 78);
  EXPECT_EQ(screen.attribute(), yellowOnGrey);
}

}  // namespace
}  // namespace tolvari
