#include <gtest/gtest.h>

#include <string>

#include "catalogue/standard_math_menu.h"
#include "conversion/conversion_menu_screen.h"
#include "support/conversion_menu_picture.h"
#include "support/headless_tolvari.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::addEntryRow;
using testing::cellsText;
using testing::conversionMenuPicture;
using testing::describeDifferences;
using testing::kMenuFrame;
using testing::kMenuText;
using testing::ScreenPicture;

// The Standard Math menu, entered from the main menu as the user would.
struct ConversionMenuFlow : ::testing::Test {
  ConversionMenuFlow() { app.keys.line("1"); }

  // Runs the keys scripted so far; the script must end while a screen waits.
  void runUntilScriptEnds() { ASSERT_FALSE(app.runFromMainMenu()); }

  testing::HeadlessTolvari app;
};

// The Standard Math menu after "1" (yards to miles) with 1.
ScreenPicture afterYardsToMiles() {
  ScreenPicture p = conversionMenuPicture(kStandardMathMenu);
  return std::move(addEntryRow(p, "Number of Yards:1", "Number of Miles:             0.00056"));
}

TEST_F(ConversionMenuFlow, AMatchingChoiceRunsItsConversionAndTheMenuIsDrawnAgain) {
  app.keys.line("1").line("1");
  runUntilScriptEnds();
  EXPECT_EQ(describeDifferences(app.screen, afterYardsToMiles().screen()), "");
  EXPECT_EQ(app.screen.cursorRow(), 19);
  EXPECT_EQ(app.screen.cursorColumn(), 56);
}

TEST_F(ConversionMenuFlow, AnUnmatchedChoiceRedrawsTheMenuAndKeepsTheLastConversion) {
  for (const char* choice : {"37", "0", "01", " 1", "1 ", " m", "mm", "", "q"}) {
    testing::HeadlessTolvari run;
    run.keys.line("1").line("1").line("1").line(choice);
    ASSERT_FALSE(run.runFromMainMenu()) << '"' << choice << '"';
    // The typed choice stays where it was echoed; the next one goes over it.
    ScreenPicture expected = afterYardsToMiles();
    expected.write(19, 56, choice, kMenuText);
    EXPECT_EQ(describeDifferences(run.screen, expected.screen()), "") << '"' << choice << '"';
    EXPECT_EQ(run.screen.cursorColumn(), 56) << '"' << choice << '"';
  }
}

TEST_F(ConversionMenuFlow, MOrCapitalMGoesBackToAFreshlyDrawnMainMenu) {
  for (const char* back : {"m", "M"}) {
    testing::HeadlessTolvari run;
    run.keys.line("1").line("2").line("5").line(back);
    ASSERT_FALSE(run.runFromMainMenu());
    ScreenPicture expected = testing::mainMenuPicture(ScreenPicture().screen());
    expected.write(15, 54, "?", kMenuFrame);
    EXPECT_EQ(describeDifferences(run.screen, expected.screen()), "") << back;
  }
}

TEST_F(ConversionMenuFlow, ChoosingAnotherOptionFirstBlanksTheChoiceAndTheEntryRow) {
  app.keys.line("1").line("123456789012.12345").line("2");
  runUntilScriptEnds();  // waiting for the number of miles
  ScreenPicture expected = conversionMenuPicture(kStandardMathMenu);
  addEntryRow(expected, "Number of Miles:", "");
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
  EXPECT_EQ(app.screen.cursorRow(), 21);
  EXPECT_EQ(app.screen.cursorColumn(), 21);  // the number is typed right after the prompt
}

TEST(ConversionMenuTyping, AChoiceTypedOverAnEarlierOneShowsThroughUntilEnter) {
  // While "1" is typed over the unmatched "999", the row shows "199".
  testing::HeadlessTolvari typing;
  typing.keys.line("1").line("999").type("1");
  ASSERT_FALSE(typing.runFromMainMenu());
  ScreenPicture expected = conversionMenuPicture(kStandardMathMenu);
  expected.write(19, 55, "?199", kMenuFrame);
  EXPECT_EQ(describeDifferences(typing.screen, expected.screen()), "");

  // Enter selects "1": the area is blanked and its prompt written.
  testing::HeadlessTolvari chosen;
  chosen.keys.line("1").line("999").type("1").press({testing::kEnter});
  ASSERT_FALSE(chosen.runFromMainMenu());
  ScreenPicture blanked = conversionMenuPicture(kStandardMathMenu);
  addEntryRow(blanked, "Number of Yards:", "");
  EXPECT_EQ(describeDifferences(chosen.screen, blanked.screen()), "");
}

TEST_F(ConversionMenuFlow, ALongNumberIsPartlyCoveredByTheResult) {
  // The 18-character prompt puts the number at columns 23-41; the label from
  // column 40 covers its last two characters.
  app.keys.line("11").line("-999999999999.99999");
  runUntilScriptEnds();
  ScreenPicture expected = conversionMenuPicture(kStandardMathMenu);
  addEntryRow(expected, "No. of Naut.Miles:-999999999999.99999", "  No. of Leagues: -333333333333.33333");
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
  EXPECT_EQ(cellsText(app.screen, 21, 23, 17), "-999999999999.999");
}

TEST_F(ConversionMenuFlow, AResultTooLargeForTheFieldIsSaidSoInItsPlace) {
  // 999999999999 x 1760 would wrap to -388729423703.76205.
  app.keys.line("2").line("999999999999");
  runUntilScriptEnds();
  ScreenPicture expected = conversionMenuPicture(kStandardMathMenu);
  addEntryRow(expected, "Number of Miles:999999999999", "Number of Yards:    Result too large");
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
}

TEST(ConversionMenuStateMachine, GoingBackAndForthDoesNotNest) {
  // Each round enters a menu, leaves it (by "m" or from the error box) and
  // starts the drill program, which notes how deep the stack is.
  testing::HeadlessTolvari app;
  constexpr int kRounds = 2000;
  for (int i = 0; i < kRounds; ++i) {
    if (i % 2 == 0) {
      app.keys.line("13").line("m");
    } else {
      app.keys.line("1").line("1").line("x").type("M");
    }
    app.keys.line("12");
  }
  app.programs.status = 0;
  app.runFromMainMenu();
  ASSERT_EQ(app.programs.stackPositions.size(), static_cast<std::size_t>(kRounds));
  for (const void* position : app.programs.stackPositions) {
    ASSERT_EQ(position, app.programs.stackPositions.front());
  }
}

}  // namespace
}  // namespace tolvari
