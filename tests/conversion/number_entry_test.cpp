/*
 * Checks what becomes of a number typed at a conversion prompt, mostly by playing scripted keys
 * through the application and comparing the final screen with an expected picture. Malformed input
 * must set errorFlag and leave the error box waiting, and from there a key is ignored, quits or
 * leads to the main menu. The last test calls numberEntry directly for a well-formed number. A run
 * that yields no status means the script ran out while the program still waited.
 */
#include "conversion/number_entry.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogue/standard_math_menu.h"
#include "console/cp437.h"
#include "numbers/error_flag.h"
#include "support/conversion_menu_picture.h"
#include "support/headless_tolvari.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::describeDifferences;
using testing::kMenuFrame;
using testing::kMenuText;
using testing::ScreenPicture;

// The Standard Math menu with "1" chosen and entry typed: the error box over
// the option lines, in yellow on light grey.
ScreenPicture errorBoxPicture(const std::string& entry) {
  ScreenPicture p = testing::conversionMenuPicture(kStandardMathMenu);
  // The entry stays echoed after its prompt, and the empty second text means that no result label
  // may appear beside it.
  testing::addEntryRow(p, "Number of Yards:" + entry, "");
  p.write(12, 20, "┌──────────────────────────────────┐"_cp437, kMenuText);
  p.write(13, 20, "│   You must enter a number here   │"_cp437, kMenuText);
  p.write(14, 20, "│                                  │"_cp437, kMenuText);
  p.write(15, 20, "│            You may:              │"_cp437, kMenuText);
  p.write(16, 20, "│  (Q)uit or goto the (M)ain Menu  │"_cp437, kMenuText);
  p.write(17, 20, "└──────────────────────────────────┘"_cp437, kMenuText);
  return p;
}

TEST(NumberEntry, AMalformedNumberShowsTheErrorBoxAndNothingElse) {
  // The number form is broken in different ways: no digit after the point, a stray blank or sign,
  // six decimals, thirteen digits. 1.500000 is refused although its extra digits are zeros.
  for (const char* entry : {"abc", "", "5.", "1 ", " 5", "+5", "-", ".", "1.2.3", "--5", "1,5", "0.123456",
                            "1234567890123", "1.500000", "\x80"}) {
    testing::HeadlessTolvari app;
    app.keys.line("1").line("1").line(entry);
    ASSERT_FALSE(app.runFromMainMenu()) << entry;
    EXPECT_EQ(errorFlag, 1) << entry;
    EXPECT_EQ(describeDifferences(app.screen, errorBoxPicture(entry).screen()), "") << '"' << entry << '"';
  }
}

TEST(NumberEntry, OtherKeysDoNothingWhileTheBoxWaits) {
  testing::HeadlessTolvari app;
  app.keys.line("1").line("1").line("abc").type("x1 aZ").press(
      {testing::kUp, testing::kLeft, testing::kF1, testing::kEnter, testing::kEscape, Key{0, false}});
  ASSERT_FALSE(app.runFromMainMenu());
  // An exhausted script shows that the box read and dropped all of these keys.
  EXPECT_TRUE(app.keys.exhausted());
  EXPECT_EQ(describeDifferences(app.screen, errorBoxPicture("abc").screen()), "");
}

TEST(NumberEntry, QuitKeysEndTheProgramOnAClearScreenWithStatusZero) {
  // Page Down quits because its extended code is 81, the code of Q; likewise Right has 77, the
  // code of M.
  for (const Key key : {Key{'q', false}, Key{'Q', false}, testing::kPageDown}) {
    testing::HeadlessTolvari app;
    // run() starts ahead of the main menu, so k is spent before the menu choice.
    app.keys.type("k").line("1").line("1").line("5.").press({Key{'x', false}, key});
    EXPECT_EQ(app.run(), 0) << int{key.code};
    EXPECT_EQ(describeDifferences(app.screen, ScreenPicture().screen()), "") << int{key.code};
    EXPECT_EQ(app.screen.cursorRow(), 0);
    EXPECT_EQ(app.screen.cursorColumn(), 0);
  }
}

TEST(NumberEntry, MainMenuKeysGoBackToAFreshlyDrawnMainMenu) {
  for (const Key key : {Key{'m', false}, Key{'M', false}, testing::kRight}) {
    testing::HeadlessTolvari app;
    app.keys.type("k").line("1").line("1").line("abc").press({Key{'x', false}, key});
    EXPECT_FALSE(app.run().has_value()) << int{key.code};
    ScreenPicture expected = testing::mainMenuPicture(ScreenPicture().screen());
    expected.write(15, 54, "?", kMenuFrame);
    EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "") << int{key.code};
  }
}

TEST(NumberEntry, AWellFormedNumberIsReturnedAtOnce) {
  testing::HeadlessTolvari app;
  app.keys.line("-12.5");
  const NumberEntryResult result = numberEntry(app.console);
  ASSERT_TRUE(std::holds_alternative<Decimal>(result));
  EXPECT_EQ(std::get<Decimal>(result), -12.5_dec);
  EXPECT_EQ(errorFlag, 0);
}

}  // namespace
}  // namespace tolvari
