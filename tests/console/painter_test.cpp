/*
 * Fills a screen with a known background, paints boxes, panels and lines over it, and makes the
 * same changes by hand in an expected picture. Comparing the two whole screens at the end also
 * catches a stray write outside the painted cells.
 */
#include "console/painter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace tolvari {
namespace {

constexpr Attribute kOld = makeAttribute(kWhite, kRed);
constexpr Attribute kNew = makeAttribute(kYellow, kLightGrey);

constexpr std::array kCorners = {"┌──┐"_cp437, "└──┘"_cp437};
constexpr Box kBox(3, 70, 4, kCorners);
constexpr Panel kPanel(10, 2, 3, "text", 2, 9);
constexpr std::array<FixedLine, 3> kLines = {{{"one", 3}, blankLine(5), {"three", 5}}};

// Every painted text covers exactly its cells, in the current attribute, and
// nothing else changes: the cells around keep what was there.
TEST(Painter, PaintsEachTextOverExactlyItsCells) {
  TextScreen screen;
  testing::ScriptedDevice keys;
  Console console(screen, keys);
  console.setColor(kWhite, kRed);
  // The bottom row is left out because writing its last cell would scroll the screen.
  for (int row = 0; row < kScreenRows - 1; ++row) {
    console.moveCursor(row, 0);
    console.writeString(std::string(80, '#'));
  }
  testing::ScreenPicture expected(screen);

  console.setColor(kYellow, kLightGrey);
  paint(console, kBox);
  expected.write(3, 70, kCorners[0], kNew).write(4, 70, kCorners[1], kNew);
  EXPECT_EQ(screen.cursorRow(), 4);
  EXPECT_EQ(screen.cursorColumn(), 74);

  paint(console, kPanel);
  // Three blanks, the four letters and two blanks make up the width of 9, so the cursor ends at
  // column 2 + 9 = 11.
  expected.write(10, 2, "   text  ", kNew);
  EXPECT_EQ(screen.cursorColumn(), 11);

  paint(console, 20, 0, kLines);
  expected.write(20, 0, "one", kNew).write(21, 0, "     ", kNew).write(22, 0, "three", kNew);

  // The first panel ends exactly in the last column, where the cursor wraps but no further cell
  // may change.
  paint(console, std::array{Panel(1, 79, "x", 1), Panel(2, 75, blankLine(2))});
  expected.write(1, 79, "x", kNew).write(2, 75, "  ", kNew);

  EXPECT_EQ(testing::describeDifferences(screen, expected.screen()), "");
  EXPECT_EQ(screen.cell(0, 0), (Cell{'#', kOld}));
}

}  // namespace
}  // namespace tolvari
