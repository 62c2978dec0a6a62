#include <gtest/gtest.h>

#include "console/cp437.h"
#include "main_menu/title_screen.h"
#include "support/headless_tolvari.h"
#include "support/main_menu_picture.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::cellsText;
using testing::HeadlessTolvari;
using testing::mainMenuPicture;
using testing::ScreenPicture;

constexpr Attribute kFrame = testing::kMenuFrame;

TEST(TitleScreen, FrameBannerAndTextsInTheirColours) {
  HeadlessTolvari title;
  title.screen.moveCursor(24, 70);
  title.screen.writeString("left over");  // the title screen clears it
  title.keys.press({testing::kF1});       // any key, extended ones too
  showTitleScreen(title.console);
  const TextScreen& s = title.screen;
  const char block = "█"_cp437.codes[0];
  const Attribute frame = makeAttribute(kMagenta, kBlue);
  ScreenPicture p;
  p.fill(0, 0, 79, block, frame).fill(23, 0, 79, block, frame);
  for (int r = 1; r < 23; ++r)
    p.fill(r, 0, 2, block, frame).fill(r, 2, 75, ' ', frame).fill(r, 77, 2, block, frame);
  // The banner: 57 columns of letters in light blue on blue, the version after it.
  const Attribute banner = makeAttribute(kLightBlue, kBlue);
  for (int r = 2; r < 6; ++r) p.write(r, 10, cellsText(s, r, 10, 57), banner);
  p.write(5, 67, " Ver. 1.0", banner);
  p.fill(6, 10, 56, ' ', banner).write(6, 66, "▀▄"_cp437, banner);
  const Attribute words = makeAttribute(kYellow, kBlue);
  p.write(8, 23, "And all kinds of other neat stuff.", words);
  p.write(15, 23, "         Any key to begin", words);
  // The credit and notice lines are ours to word: one line each, inside the frame.
  for (const int row : {19, 20}) {
    const std::string line = cellsText(s, row, 23, 54);
    const std::size_t end = line.find_last_not_of(' ');
    ASSERT_NE(end, std::string::npos);
    p.write(row, 23, line.substr(0, end + 1), words);
  }
  EXPECT_EQ(testing::describeDifferences(s, p.screen()), "");
  // The banner is made of blocks and spaces only, and is no blank.
  const std::string allowed(("▐▌▀▄█ "_cp437).view());
  int blocks = 0;
  for (int r = 2; r < 6; ++r) {
    for (const char c : cellsText(s, r, 10, 57)) {
      EXPECT_NE(allowed.find(c), std::string::npos);
      blocks += c != ' ';
    }
  }
  EXPECT_GT(blocks, 100);
  EXPECT_TRUE(title.keys.exhausted());
}

TEST(MainMenu, PaintsFrameAndItemsAndLeavesColumn79AndRow24) {
  HeadlessTolvari app;
  app.keys.type("k");
  ASSERT_FALSE(app.run().has_value());
  // Everything the title screen left in column 79 and row 24 is still there.
  ScreenPicture expected = mainMenuPicture(app.screen);
  expected.write(15, 54, "?", kFrame);
  EXPECT_EQ(testing::describeDifferences(app.screen, expected.screen()), "");
  EXPECT_EQ(app.screen.cursorRow(), 15);
  EXPECT_EQ(app.screen.cursorColumn(), 55);
}

TEST(MainMenu, ChoicesMustMatchExactly) {
  for (const char* choice : {" 1", "1 ", "01", "Q ", "", "15", "0", "qq", "m"}) {
    HeadlessTolvari app;
    app.screen.moveCursor(24, 0);
    app.screen.writeString("typed before");
    app.keys.line(choice);
    EXPECT_FALSE(app.runFromMainMenu()) << choice;
    // The menu was drawn again in full: the message and the choice are gone.
    ScreenPicture expected = mainMenuPicture(app.screen);
    expected.write(15, 54, "?", kFrame);
    EXPECT_EQ(testing::describeDifferences(app.screen, expected.screen()), "") << '"' << choice << '"';
    EXPECT_EQ(cellsText(app.screen, 24, 0, 12), "typed before");
  }
}

TEST(MainMenu, QuitClearsTheScreenAndEndsWithStatusZero) {
  for (const char* quit : {"q", "Q"}) {
    HeadlessTolvari app;
    app.keys.type("k").line(quit);
    EXPECT_EQ(app.run(), 0);
    ScreenPicture blank;
    EXPECT_EQ(testing::describeDifferences(app.screen, blank.screen()), "");
    EXPECT_EQ(app.screen.cursorRow(), 0);
    EXPECT_EQ(app.screen.cursorColumn(), 0);
  }
}

}  // namespace
}  // namespace tolvari
