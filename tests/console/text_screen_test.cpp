/*
 * Checks the screen model directly, with no console or keys: text goes in at the cursor in the
 * current attribute, and the tests read back cells, cursor and attribute. The cases centre on the
 * edges, where a write wraps or scrolls, and on which attribute blank cells receive.
 */
#include "console/text_screen.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::cellsText;

constexpr Attribute kYellowOnGrey = makeAttribute(kYellow, kLightGrey);

TEST(TextScreen, WritesInTheCurrentAttributeAndWrapsAtEighty) {
  // Filling column 79 wraps at once instead of waiting for the next character, so 80 characters
  // already leave the cursor at row 4, column 0.
  const struct {
    int length;
    int row;
    int column;
  } cases[] = {{79, 3, 79}, {80, 4, 0}, {81, 4, 1}, {0, 3, 0}};
  for (const auto& c : cases) {
    TextScreen screen;
    screen.setColor(kYellow, kLightGrey);
    screen.moveCursor(3, 0);
    screen.writeString(std::string(static_cast<std::size_t>(c.length), 'x'));
    EXPECT_EQ(screen.cursorRow(), c.row) << c.length;
    EXPECT_EQ(screen.cursorColumn(), c.column) << c.length;
    if (c.length > 0) {
      EXPECT_EQ(screen.cell(3, 0), (Cell{'x', kYellowOnGrey}));
    }
  }
}

TEST(TextScreen, WritingTheLastCellScrollsAtOnce) {
  TextScreen screen;
  screen.moveCursor(0, 0);
  screen.writeString("top");
  screen.setColor(kWhite, kBlue);
  screen.moveCursor(24, 0);
  screen.writeString("A");  // row 24, column 0 now has white on blue
  screen.moveCursor(24, 78);
  screen.setColor(kYellow, kLightGrey);
  // "z" fills the last cell, so each row moves up by one and the cursor returns to column 0 of the
  // new bottom row.
  screen.writeString("yz");
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 0);
  EXPECT_EQ(cellsText(screen, 0, 0, 3), "   ");  // row 0 was lost
  EXPECT_EQ(cellsText(screen, 23, 78, 2), "yz");
  EXPECT_EQ(screen.cell(23, 0).code, 'A');
  // The new bottom row takes the attribute row 24, column 0 had before the move.
  for (int c = 0; c < kScreenColumns; ++c) {
    EXPECT_EQ(screen.cell(24, c), (Cell{' ', makeAttribute(kWhite, kBlue)})) << c;
  }
  screen.writeString("n");
  EXPECT_EQ(screen.cell(24, 0).code, 'n');
}

TEST(TextScreen, NewLineScrollsOnlyFromTheBottomRow) {
  TextScreen screen;
  screen.moveCursor(23, 40);
  screen.writeString("a");
  screen.newLine();
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 0);
  EXPECT_EQ(screen.cell(23, 40).code, 'a');
  screen.moveCursor(24, 10);
  screen.newLine();
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 0);
  // The first new line only moved from row 23 to row 24; the second scrolled, taking "a" from row
  // 23 to row 22.
  EXPECT_EQ(screen.cell(22, 40).code, 'a');
}

TEST(TextScreen, ClearScreenBlanksToLightGreyOnBlackAndKeepsTheColour) {
  TextScreen screen;
  screen.setColor(kYellow, kLightGrey);
  screen.moveCursor(10, 10);
  screen.writeString("abc");
  screen.clearScreen();
  for (int r = 0; r < kScreenRows; ++r) {
    EXPECT_TRUE(testing::allCellsHave(screen, r, 0, kScreenColumns, kDefaultAttribute));
  }
  EXPECT_EQ(cellsText(screen, 10, 10, 3), "   ");
  EXPECT_EQ(screen.cursorRow(), 0);
  EXPECT_EQ(screen.cursorColumn(), 0);
  screen.writeString("z");
  // Clearing blanks in the default attribute but leaves the current one alone, so the next write
  // is still yellow on grey.
  EXPECT_EQ(screen.cell(0, 0), (Cell{'z', kYellowOnGrey}));
}

TEST(TextScreen, SetColorKeepsFourBitsOfEach) {
  TextScreen screen;
  // 30 and 39 lose their higher bits and become 14 and 7; the background goes in the upper half,
  // giving 0x7E. Likewise -1 becomes 15.
  screen.setColor(14 + 16, 7 + 32);
  EXPECT_EQ(screen.attribute(), 0x7E);
  screen.setColor(-1, 0);
  EXPECT_EQ(screen.attribute(), 0x0F);
}

TEST(TextScreen, ControlCodesAreGlyphsNotCommands) {
  TextScreen screen;
  // Carriage return, line feed and bell each take one cell like a letter, so five characters
  // advance the cursor by five columns.
  screen.writeString("a\r\n\ab");
  EXPECT_EQ(cellsText(screen, 0, 0, 5), "a\r\n\ab");
  EXPECT_EQ(screen.cursorColumn(), 5);
}

}  // namespace
}  // namespace tolvari
