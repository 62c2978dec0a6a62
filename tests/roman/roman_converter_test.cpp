/*
 * Runs the program from its main menu on scripted keys and compares the screen it stops at with a
 * picture built here by hand. The paint helpers are applied to that picture in the order the
 * program is expected to paint, because later text covers earlier text and whatever is not covered
 * must remain. A test queues its keys first, then runs until the script is used up with a screen
 * still waiting, then checks cells, cursor and sometimes the current attribute. Two tests also
 * call the converter directly, for its return value and for the stack depth at which it waits.
 */
#include "roman/roman_converter.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/cp437.h"
#include "support/headless_tolvari.h"
#include "support/main_menu_picture.h"
#include "support/roman_cases.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace tolvari {
namespace {

using testing::cellsText;
using testing::describeDifferences;
using testing::HeadlessTolvari;
using testing::ScreenPicture;

// The menu's own text is in kText and the error box in kBox. kFrame is also the colour expected
// for a choice typed at either menu's "?".
constexpr Attribute kFrame = makeAttribute(kMagenta, kLightGrey);
constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);
constexpr Attribute kBox = makeAttribute(kLightGrey, kRed);

// The count must not be negative: the cast would turn it into a huge size and the string
// constructor would throw.
std::string spaces(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The main menu as painted over a blank screen, with "14" typed after its "?".
ScreenPicture mainMenuWithChoice14() {
  const TextScreen blank;
  ScreenPicture p = testing::mainMenuPicture(blank);
  p.write(15, 54, "?14", kFrame);
  return p;
}

// The Roman menu over whatever the picture shows; its "?" keeps the colour of
// the main menu's frame, which was in that cell.
ScreenPicture& paintRomanMenu(ScreenPicture& p) {
  // The rows differ in length on purpose, since what lies to the right of a shorter one stays
  // visible. Row 21, with the last entry and result, and row 19 from column 56, with the typed
  // choice, are not touched, so a repaint leaves both as they were. The picture is returned so
  // that calls can be chained.
  p.write(2, 15, "Roman Numerals To Arabic Numbers Conversions Menu", kText);
  p.write(6, 5, spaces(67), kText);
  p.write(7, 5, " ┌──────────────────────────────────────────────────────────────┐ "_cp437, kText);
  p.write(8, 5, " │ This function is designed primarily to decipher those odd    │  "_cp437, kText);
  p.write(9, 5, " │ numbers you find in the front of books, so - any Roman no.'s │    "_cp437, kText);
  p.write(10, 5, " │ longer than 20 places or any Arabic(standard) number larger  │ "_cp437, kText);
  p.write(11, 5, " │ than 10000 will generate and error message and return you to │   "_cp437, kText);
  p.write(12, 5, " │ this menu.  Valid numerals = 'MDCLXVI'                       │    "_cp437, kText);
  p.write(13, 5, " └──────────────────────────────────────────────────────────────┘     "_cp437, kText);
  p.write(14, 5, spaces(25) + "1.Roman - Arabic" + spaces(29), kText);
  p.write(15, 5, spaces(25) + "2.Arabic - Roman" + spaces(24), kText);
  p.write(16, 5, spaces(66), kText);
  p.write(17, 5, spaces(64), kText);
  p.write(19, 23, "Number of choice or (M)Main Menu", kText);
  p.write(19, 55, "?", kFrame);
  return p;
}

// A conversion's start: the typed choice and the entry row blanked, then the
// prompt and the entry as typed.
ScreenPicture& startConversion(ScreenPicture& p, std::string_view prompt, std::string_view entry) {
  // Blanks columns 56 to 67 of row 19 and 5 to 77 of row 21, which removes an earlier result. Both
  // prompts are 16 characters long, so the entry starts at 5 + 16 = 21.
  p.fill(19, 56, 12, ' ', kText).fill(21, 5, 73, ' ', kText);
  p.write(21, 5, prompt, kText).write(21, 21, entry, kText);
  return p;
}

// Covers rows 11 to 17, columns 20 to 55, so the entry on row 21 stays readable below it. The
// cursor is left just after the bottom border, at row 17, column 56.
ScreenPicture& paintErrorBox(ScreenPicture& p) {
  p.write(11, 20, "┌──────────────────────────────────┐"_cp437, kBox);
  p.write(12, 20, "│ You used more than 20 Roman      │"_cp437, kBox);
  p.write(13, 20, "│ numerals or entered an invalid   │"_cp437, kBox);
  p.write(14, 20, "│ character-valid='MDCLXVI' or a   │"_cp437, kBox);
  p.write(15, 20, "│ number greater than 10000.       │"_cp437, kBox);
  p.write(16, 20, "│      <any key to continue>       │"_cp437, kBox);
  p.write(17, 20, "└──────────────────────────────────┘"_cp437, kBox);
  return p;
}

// The program at the main menu with "14" typed: the Roman menu comes next.
struct FromMainMenu : HeadlessTolvari {
  // Only queues the keys; nothing runs yet, so a test can add its own after them.
  FromMainMenu() { keys.line("14"); }
  // Runs until the script runs out; true when it ran out while a screen waited.
  bool runUntilWaiting() { return !runFromMainMenu(); }
};

TEST(RomanMenu, IsPaintedOverTheMainMenu) {
  FromMainMenu app;
  ASSERT_TRUE(app.runUntilWaiting());
  ScreenPicture expected = mainMenuWithChoice14();
  paintRomanMenu(expected);
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
  EXPECT_EQ(app.screen.cursorRow(), 19);
  EXPECT_EQ(app.screen.cursorColumn(), 56);
  EXPECT_EQ(app.screen.attribute(), kText);
}

// The choice is matched whole: a space before or after it, a leading zero or a doubled letter
// makes it invalid, and "q" does not quit from here. The typed text stays in kFrame although the
// current attribute is kText, and the cursor returns to its start at column 56.
TEST(RomanMenu, AnyOtherChoiceRepaintsTheMenuLeavingTheTypedText) {
  for (const char* choice : {" 1", "1 ", "", "3", "01", "12", " m", "mm", "M ", "q", "Q"}) {
    FromMainMenu app;
    app.keys.line(choice);
    ASSERT_TRUE(app.runUntilWaiting()) << choice;
    ScreenPicture expected = mainMenuWithChoice14();
    paintRomanMenu(expected).write(19, 56, choice, kFrame);
    EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "") << '"' << choice << '"';
    EXPECT_EQ(app.screen.cursorRow(), 19);
    EXPECT_EQ(app.screen.cursorColumn(), 56);
    EXPECT_TRUE(app.keys.exhausted());
  }
}

TEST(RomanMenu, MOrCapitalMGoesBackToAFreshMainMenu) {
  for (const char* leave : {"m", "M"}) {
    TextScreen screen;
    testing::ScriptedDevice keys;
    Console console(screen, keys);
    keys.line(leave);
    EXPECT_EQ(romanConverter(console), Leave::kMainMenu) << leave;

    // The same key through the whole program, after a conversion has written to row 21. The main
    // menu must come back on a blank screen, with no trace of the Roman menu, the result or the
    // typed 14.
    FromMainMenu app;
    app.keys.line("1").line("xiv").line(leave);
    ASSERT_TRUE(app.runUntilWaiting());
    const TextScreen blank;
    ScreenPicture expected = testing::mainMenuPicture(blank);
    expected.write(15, 54, "?", kFrame);
    EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "") << leave;
    EXPECT_EQ(app.screen.cursorRow(), 15);
    EXPECT_EQ(app.screen.cursorColumn(), 55);
  }
}

// Twenty is the longest entry accepted, and the numerals need not be in their shortest form: 3000
// + 800 + 30 + 5 + 9 = 3844. The entry fills columns 21 to 40, and the result, starting with a
// space at column 40, hides the last I.
TEST(RomanToArabic, TwentyNumeralsShowUpperCasedWithTheLastCoveredByTheResult) {
  FromMainMenu app;
  app.keys.line("1").line("mmmdcccxxxviiiiiiiii");
  ASSERT_TRUE(app.runUntilWaiting());
  ScreenPicture expected = mainMenuWithChoice14();
  paintRomanMenu(expected);
  startConversion(expected, " Roman Numerals:", "MMMDCCCXXXVIIIIIIIII");
  expected.write(21, 40, " Arabic Numbers:   3844", kText);
  paintRomanMenu(expected);
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
  EXPECT_EQ(app.screen.cursorRow(), 19);
  EXPECT_EQ(app.screen.cursorColumn(), 56);
}

// 9888 needs 9 + 4 + 4 + 4 = 21 numerals, the most for any number up to 10000. After the
// 17-character label they fill columns 57 to 77, the last column that a new conversion blanks.
TEST(ArabicToRoman, TwentyOneNumeralsEndJustBeforeTheFrame) {
  FromMainMenu app;
  app.keys.line("2").line("9888");
  ASSERT_TRUE(app.runUntilWaiting());
  ScreenPicture expected = mainMenuWithChoice14();
  paintRomanMenu(expected);
  startConversion(expected, " Arabic Numbers:", "9888");
  expected.write(21, 40, " Roman Numerals: MMMMMMMMMDCCCLXXXVIII", kText);
  paintRomanMenu(expected);
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
}

TEST(ErrorBox, ShowsOverTheMenuWithTheEntryAsTyped) {
  // Too long is refused before the entry is shown upper-cased.
  FromMainMenu app;
  app.keys.line("1").line("abcdefghijklmnopqrstu");
  ASSERT_TRUE(app.runUntilWaiting());
  ScreenPicture expected = mainMenuWithChoice14();
  paintRomanMenu(expected).write(19, 56, "1", kFrame);
  startConversion(expected, " Roman Numerals:", "abcdefghijklmnopqrstu");
  paintErrorBox(expected);
  EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "");
  EXPECT_EQ(app.screen.cursorRow(), 17);
  EXPECT_EQ(app.screen.cursorColumn(), 56);
  EXPECT_EQ(app.screen.attribute(), kBox);
}

// The entry is short enough to be upper-cased before its Z is refused, unlike one that is too
// long. The key must be used up by the box: an "m" passed on to the menu would leave it.
TEST(ErrorBox, AnyKeyGoesBackToTheMenuWhichKeepsTheRefusedEntry) {
  // The Right arrow reads as "M", Page Down as "Q": the box takes them as any other.
  for (const Key key : {testing::kRight, testing::kPageDown, testing::kF1, testing::kEnter, Key{'q', false},
                        Key{'m', false}}) {
    FromMainMenu app;
    app.keys.line("1").line("mcmxlz").press({key});
    ASSERT_TRUE(app.runUntilWaiting());
    ScreenPicture expected = mainMenuWithChoice14();
    paintRomanMenu(expected);
    startConversion(expected, " Roman Numerals:", "MCMXLZ");
    // The box is not painted into the expected picture because this repaint of the menu covers all
    // of it.
    paintRomanMenu(expected);
    EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "") << int{key.code};
    EXPECT_EQ(app.screen.cursorRow(), 19);
    EXPECT_EQ(app.screen.cursorColumn(), 56);
    EXPECT_EQ(app.screen.attribute(), kText);
  }
}

TEST(RomanConverter, EachEntryGivesItsResultOrTheErrorBox) {
  for (const testing::RomanCase& c : testing::romanCases()) {
    FromMainMenu app;
    app.keys.line(c.choice).line(c.entry);
    ASSERT_TRUE(app.runUntilWaiting());
    const TextScreen& s = app.screen;
    const std::string label = *c.choice == '1' ? " Arabic Numbers: " : " Roman Numerals: ";
    const std::string what = std::string(c.choice) + " \"" + c.entry + '"';
    // A result is written from column 40; a refused entry stays whole.
    const std::string entry = c.result ? (c.shown + spaces(19)).substr(0, 19) : c.shown + ' ';
    // With a result only columns 21 to 39 of the entry are left to compare. A refused entry is
    // compared whole, with one blank after it to show that nothing follows.
    EXPECT_EQ(cellsText(s, 21, 21, static_cast<int>(entry.size())), entry) << what;
    if (c.result) {
      // Compares columns 40 to 77: the 17-character label and a field of 21, padded so that
      // leftovers of a longer text would show.
      EXPECT_EQ(cellsText(s, 21, 40, 38), label + *c.result + spaces(21 - static_cast<int>(c.result->size())))
          << what;
      EXPECT_EQ(s.cursorRow(), 19) << what;  // back at the menu
    } else {
      EXPECT_EQ(cellsText(s, 11, 20, 36), std::string("┌──────────────────────────────────┐"_cp437)) << what;
      EXPECT_TRUE(testing::allCellsHave(s, 11, 20, 36, kBox)) << what;
      EXPECT_EQ(s.cursorRow(), 17) << what;  // waiting in the box
    }
  }
}

// Records where on the stack each key is waited for.
class StackRecordingKeys : public testing::ScriptedDevice {
 public:
  Key waitKey() override {
    // The address of a local variable tells how deep the call is. The set keeps one entry per
    // depth, however often a key is waited for there.
    const int marker = 0;
    positions.insert(&marker);
    return ScriptedDevice::waitKey();
  }
  std::set<const void*> positions;
};

// If the menu were entered again from inside a conversion or an error box, each round would wait
// deeper on the stack and 500 rounds would record more addresses than two. Both runs start from
// the same lambda at the same depth, so the addresses themselves can be compared.
TEST(RomanConverter, ConversionsAndErrorBoxesComeBackToTheOneMenuLoop) {
  const auto waitPositionsAfter = [](int rounds) {
    TextScreen screen;
    StackRecordingKeys keys;
    Console console(screen, keys);
    for (int i = 0; i < rounds; ++i) {
      // A round takes each way back to the menu: a result and an error box in both directions,
      // then a choice that is not on the menu.
      keys.line("1").line("xiv").line("1").line("?").press({testing::kF1});
      keys.line("2").line("44").line("2").line("x").type("k").line("bad");
    }
    keys.line("M");
    EXPECT_EQ(romanConverter(console), Leave::kMainMenu);
    EXPECT_TRUE(keys.exhausted());
    return keys.positions;
  };
  // However many rounds, keys are waited for at the same few depths.
  EXPECT_EQ(waitPositionsAfter(500), waitPositionsAfter(2));
}

}  // namespace
}  // namespace tolvari
