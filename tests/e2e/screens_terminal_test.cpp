// Every function of tolvari, driven through a real terminal: each step must
// leave on the terminal exactly the screen the model shows.
#include <gtest/gtest.h>

#include "support/conversion_steps.h"
#include "support/handed_back.h"
#include "support/screen_script.h"

namespace tolvari {
namespace {

using testing::ConversionStep;
using testing::kOneConversionInEachMenu;
using testing::kTolvari;
using testing::programOptions;
using testing::PtyTerminal;
using testing::ScreenScript;

TEST(ConversionsInTheTerminal, OneConversionInEachMenu) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x");
  for (const ConversionStep& c : kOneConversionInEachMenu) {
    script.line(c.menu).line(c.choice).line(c.number).line("M");
  }
}

TEST(ConversionsInTheTerminal, TheErrorBoxLeadsToTheMainMenuOrOut) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("1").line("1").line("abc");  // the error box
  script.type("x").type("M");                        // x is ignored, M goes to the main menu
  script.line("13").line("1").line("5.");
  script.press(VTERM_KEY_RIGHT, Key{77, true});  // the Right arrow reads as "M"
  script.line("2").line("1").line("");
  script.terminal().send("q");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  EXPECT_FALSE(script.terminal().alternateScreen());
}

TEST(ViewersInTheTerminal, ArrowsInBothCursorModesSpaceAndEnter) {
  for (const bool application : {false, true}) {
    ScreenScript script(programOptions(kTolvari));
    script.terminal().setApplicationCursorKeys(application);
    script.type("x").line("10");
    for (int i = 0; i < 6; ++i) script.press(VTERM_KEY_DOWN, Key{80, true});
    script.press(VTERM_KEY_UP, Key{72, true});
    script.press(VTERM_KEY_PAGEDOWN, Key{81, true});  // no paging: only a redraw
    script.type("\r").line("11");
    for (int i = 0; i < 5; ++i) script.press(VTERM_KEY_DOWN, Key{80, true});
    script.type(" ");
    script.press(VTERM_KEY_UP, Key{72, true});
    script.type(" ").type("\r");
  }
}

TEST(RomanInTheTerminal, BothDirectionsAndTheErrorBox) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("14").line("1").line("mcmxciv").line("2").line("1994");
  script.line("2").line("10001").type("k");  // error box, any key
  script.line("m");
}

TEST(DrillLookupInTheTerminal, PaintsOverTheMainMenuAndComesBackToIt) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("12");
  // The child's panel leaves the main menu's frame and divider around it.
  PtyTerminal& terminal = script.terminal();
  EXPECT_EQ(terminal.text(5, 0, 3), "╠══");
  EXPECT_EQ(terminal.text(0, 0, 1), "╔");
  script.line(".25").type("x").line("0.15625").line("3");  // out of range, then asks again
  script.line("1.99999").type("M");
  // Back at a freshly drawn main menu; what the child left in column 79 and
  // row 24 agrees too (the whole screen is compared).
  script.line("12").line("2").press(VTERM_KEY_RIGHT, Key{77, true});
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST(DrillProgramAlone, RunsOnItsOwnScreenAndHandsTheTerminalBack) {
  PtyTerminal terminal(programOptions(testing::kDrlsize));
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  EXPECT_TRUE(terminal.alternateScreen());
  terminal.send(".0059\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  EXPECT_EQ(terminal.text(13, 30, 49), "Drill size: __ N.97");
  EXPECT_EQ(terminal.attribute(13, 30), makeAttribute(kYellow, kLightGrey));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  testing::expectHandedBack(terminal);
}

// On a terminal larger than the screen the picture is drawn at the centre
// (the halves rounded down) and the surround stays blank in the terminal's
// default colours; the drill program, started by item 12, draws at the same
// place. Every step is compared with the model at the centre.
TEST(LargerTerminal, EveryScreenAtTheCentre) {
  for (const auto& [rows, columns] : {std::pair{26, 81}, std::pair{40, 120}, std::pair{60, 200}}) {
    SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
    PtyTerminal::Options options = programOptions(kTolvari);
    options.rows = rows;
    options.columns = columns;
    ScreenScript script(options);
    script.type("x").line("1").line("1").line("1760").line("m");
    script.line("11").press(VTERM_KEY_DOWN, Key{80, true}, 3).type(" ").type("\r");
    script.line("12").line(".25").type("m");
    script.line("14").line("2").line("1994").line("m");
    // Quitting clears the terminal once, in its default colours.
    const int clears = script.terminal().clears();
    script.terminal().send("q\r");
    EXPECT_EQ(script.terminal().waitForExit(), 0);
    EXPECT_EQ(script.terminal().clears(), clears + 1);
  }
}

// A resize clears the terminal once and paints the picture at the new
// centre, the main menu's and, while it runs, the drill program's.
TEST(LargerTerminal, AResizeRepaintsOnceAtTheNewCentre) {
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  const auto resizeTo = [&](int rows, int columns) {
    SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
    terminal.settle();
    const int before = terminal.clears();
    terminal.resize(rows, columns);
    EXPECT_EQ(terminal.waitForScreen(script.model()), "");
    EXPECT_EQ(terminal.clears(), before + 1);
  };
  script.type("x").line("1");
  for (const auto& [rows, columns] :
       {std::pair{26, 81}, std::pair{40, 120}, std::pair{60, 200}, std::pair{25, 80}, std::pair{40, 120}}) {
    resizeTo(rows, columns);
  }
  script.line("m").line("12");
  resizeTo(60, 200);
  script.line(".25");
  // When the drill program ends, the main menu is painted again at the
  // centre, which tolvari saw move meanwhile.
  script.type("m");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
}

TEST(LargerTerminal, TheDrillProgramAloneAtTheCentre) {
  PtyTerminal::Options options = programOptions(testing::kDrlsize);
  options.rows = 40;
  options.columns = 120;
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  terminal.send(".0059\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  EXPECT_EQ(terminal.text(13, 30, 49), "Drill size: __ N.97");
  EXPECT_EQ(terminal.attribute(13, 30), makeAttribute(kYellow, kLightGrey));
  EXPECT_EQ(terminal.surroundDifferences(), "");
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

}  // namespace
}  // namespace tolvari
