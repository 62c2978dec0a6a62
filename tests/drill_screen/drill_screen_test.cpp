/*
 * Runs the drill program against a scripted keyboard and an in-memory screen, and compares every
 * cell, the cursor and the current colour with a picture built by hand. A test scripts its keys in
 * a DrillRun, calls run(), then lays the expected texts over panel() and passes the result to
 * differences(). The screen starts filled with a pattern, so a cell that is wrongly written or
 * wrongly left alone shows up. The keys must be scripted before run(), which ends either with an
 * exit status or when the script has no key left.
 */
#include "drill_screen/drill_screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/drill_cases.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace tolvari {
namespace {

using testing::describeDifferences;
using testing::ScreenPicture;
using testing::ScriptEnded;

// The one colour for all the program's text; differences() also expects it to be the current one
// when a run stops.
constexpr Attribute kText = makeAttribute(kYellow, kLightGrey);

// The count must not be negative, as the cast would turn it into a huge length.
std::string spaces(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// Every cell shows a character of its own in colours of its own, and the
// cursor is where the screen's previous user left it.
ScreenCells patternCells() {
  ScreenCells cells;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      // The codes run from 33 to 122, so no cell starts as a space and a blank that the program
      // writes is noticed. The colours change with the row and the column, so neighbouring cells
      // differ in them too.
      cells.cells[r][c] = Cell{static_cast<std::uint8_t>(33 + (r * kScreenColumns + c) % 90),
                               makeAttribute((r + c) % 16, r % 8)};
    }
  }
  // No test expects the cursor here, so a program that failed to place it would be caught.
  cells.cursorRow = 22;
  cells.cursorColumn = 61;
  return cells;
}

// The drill program on a screen that already shows something in every cell:
// whatever the program does not write must stay as it was.
struct DrillRun {
  DrillRun() : screen(cells), console(screen, keys) {}

  // The exit status, or nothing when the program still waits for a key.
  std::optional<int> run() {
    // Running out of scripted keys arrives as an exception from inside the program. Catching it
    // here leaves the screen as it stood while the program waited, ready to be compared.
    try {
      return runDrillProgram(console);
    } catch (const ScriptEnded&) {
      return std::nullopt;
    }
  }

  // The panel painted over the screen as it was, with the prompt.
  ScreenPicture panel() const {
    ScreenPicture p(original.screen());
    p.write(2, 18, "Decimal sizes and Drill size cross reference", kText);
    // The padding brings this row to 70 columns, 13 + 45 + 12, the same width as the fill below.
    // The title in row 2 has no padding, and rows 3 and 5 are not painted, so the old pattern must
    // still show around them.
    p.write(4, 5, spaces(13) + "American Standard Straight Shank Twist Drills" + spaces(12), kText);
    p.write(6, 5, spaces(15) + "Type in the decimal size you wish to find" + spaces(14), kText);
    p.write(7, 5, spaces(16) + "in the range <.0059 -2.0000> inclusive." + spaces(15), kText);
    for (int r = 8; r < 20; ++r) p.fill(r, 5, 70, ' ', kText);
    // The prompt has to follow the fill, which would wipe it out. It is 27 characters long from
    // column 25, so typing starts at column 52, where the tests expect the cursor.
    p.write(9, 25, "Input decimal size wanted: ", kText);
    return p;
  }

  // Compares every cell, the cursor and the colour the program writes in.
  std::string differences(const ScreenPicture& expected, int cursorRow, int cursorColumn) const {
    std::string report = describeDifferences(screen, expected.screen());
    if (screen.cursorRow() != cursorRow || screen.cursorColumn() != cursorColumn) {
      report += "cursor at " + std::to_string(screen.cursorRow()) + "," +
                std::to_string(screen.cursorColumn()) + ", want " + std::to_string(cursorRow) + "," +
                std::to_string(cursorColumn) + "\n";
    }
    if (screen.attribute() != kText)
      report += "current attribute " + std::to_string(screen.attribute()) + "\n";
    return report;
  }

  // Members are initialised in this order, whatever the constructor's list says: the screen needs
  // the filled cells, the console needs the screen and the keys, and the picture of the original
  // screen is taken before run() can write anything.
  ScreenCells cells = patternCells();
  TextScreen screen;
  testing::ScriptedDevice keys;
  Console console;
  const ScreenPicture original{screen};
};

// Rows 11-16 of an exact match; the size as shown, with five decimals.
void exactMatch(ScreenPicture& p, const std::string& size, const std::string& designation) {
  // With its padding this covers columns 22 to 56, and so all of a refusal, which takes columns 27
  // to 51 of the same row.
  p.write(11, 22, spaces(12) + "Exact Match!" + spaces(11), kText);
  p.write(12, 30, "Decimal: __ " + size, kText);
  p.write(13, 30, "Drill size: __ " + designation, kText);
  // The text is 38 characters long and ends at column 59, which puts the waiting cursor at column
  // 60. The closest pair's version is padded differently but has the same length.
  p.write(16, 22, "  Any key to continue or (M)ain menu  ", kText);
}

// Rows 11-19 of the closest smaller and larger drills.
void closestPair(ScreenPicture& p, const std::string& smaller, const std::string& smallerDrill,
                 const std::string& larger, const std::string& largerDrill) {
  p.write(11, 27, "   Closest smaller size:    ", kText);
  p.write(12, 30, "Decimal: __ " + smaller, kText);
  p.write(13, 30, "Drill size: __ " + smallerDrill, kText);
  p.write(15, 30, "Closest Larger size:" + spaces(12), kText);
  p.write(16, 30, "Decimal: __ " + larger, kText);
  p.write(17, 30, "Drill size: __ " + largerDrill, kText);
  p.write(19, 22, " Any key to continue or (M)ain menu   ", kText);
}

TEST(DrillScreen, PaintsThePanelOverTheScreenAndAsksForASize) {
  DrillRun d;
  EXPECT_EQ(d.run(), std::nullopt);
  EXPECT_EQ(d.differences(d.panel(), 9, 52), "");
}

TEST(DrillScreen, ShowsAnExactMatchWithTheTableSize) {
  for (const auto& c : testing::kExactDrillCases) {
    DrillRun d;
    d.keys.line(c.line);
    EXPECT_EQ(d.run(), std::nullopt);
    ScreenPicture expected = d.panel();
    expected.write(9, 52, c.line, kText);
    exactMatch(expected, c.size, c.designation);
    EXPECT_EQ(d.differences(expected, 16, 60), "") << c.line;
  }
}

TEST(DrillScreen, ShowsTheClosestSmallerAndLargerDrills) {
  for (const auto& c : testing::kPairDrillCases) {
    DrillRun d;
    d.keys.line(c.line);
    EXPECT_EQ(d.run(), std::nullopt);
    ScreenPicture expected = d.panel();
    expected.write(9, 52, c.line, kText);
    closestPair(expected, c.smaller, c.smallerDrill, c.larger, c.largerDrill);
    EXPECT_EQ(d.differences(expected, 19, 60), "") << c.line;
  }
}

TEST(DrillScreen, RefusesSizesOutsideTheTableAndAsksAgainOnTheSamePanel) {
  for (const char* line : testing::kRefusedDrillLines) {
    DrillRun d;
    d.keys.line(line);
    EXPECT_EQ(d.run(), std::nullopt);
    ScreenPicture expected = d.panel();
    expected.write(9, 52, line, kText);
    expected.write(11, 27, "Outside acceptable range.", kText);
    // The refused line stays visible while the cursor goes back to the start of the entry, without
    // the panel being painted again.
    EXPECT_EQ(d.differences(expected, 9, 52), "") << '"' << line << '"';
  }
}

TEST(DrillScreen, AResultCoversTheRefusalAndTheEarlierEntryStaysBeyondTheNewOne) {
  {
    DrillRun d;
    d.keys.line("12345678").line("abcdefghij").line("1.99999");
    EXPECT_EQ(d.run(), std::nullopt);
    ScreenPicture expected = d.panel();
    // The seven characters of "1.99999" cover "abcdefg" and leave "hij" of the second entry. The
    // lookup must use only what was typed last, not what the row shows.
    expected.write(9, 52, "1.99999hij", kText);
    closestPair(expected, "1.93750", "1 15/16", "2.00000", "2 IN");
    EXPECT_EQ(d.differences(expected, 19, 60), "");
  }
  {
    DrillRun d;
    d.keys.line("-0.0001").line(".25");
    EXPECT_EQ(d.run(), std::nullopt);
    ScreenPicture expected = d.panel();
    // ".25" replaces the first three characters of "-0.0001", so the row reads ".250001" although
    // the size looked up is .25.
    expected.write(9, 52, ".250001", kText);
    exactMatch(expected, "0.25000", "E&1/4");
    EXPECT_EQ(d.differences(expected, 16, 60), "");
  }
}

TEST(DrillScreen, MOrTheRightArrowAfterAResultEndsWithStatusZero) {
  for (const Key key : {Key{'m', false}, Key{'M', false}, testing::kRight}) {
    DrillRun d;
    d.keys.line(".25").press({key});
    EXPECT_EQ(d.run(), 0);
    // Shows that the ending key was really read, and that the status did not come from an earlier
    // exit.
    EXPECT_TRUE(d.keys.exhausted());
    // The screen stays as it is for whoever draws next.
    ScreenPicture expected = d.panel();
    expected.write(9, 52, ".25", kText);
    exactMatch(expected, "0.25000", "E&1/4");
    EXPECT_EQ(d.differences(expected, 16, 60), "") << static_cast<int>(key.code);
  }
}

TEST(DrillScreen, AnyOtherKeyRepaintsThePanelForTheNextSize) {
  for (const Key key :
       {testing::kEnter, testing::kEscape, Key{'x', false}, Key{' ', false}, testing::kLeft, testing::kF1}) {
    DrillRun d;
    d.keys.line("1.99999").press({key});
    EXPECT_EQ(d.run(), std::nullopt);
    // The expected picture is the bare panel, so the entry and the whole result must be gone.
    EXPECT_EQ(d.differences(d.panel(), 9, 52), "") << static_cast<int>(key.code);
    // The next lookup runs on the fresh panel and can end the program.
    DrillRun next;
    next.keys.line("1.99999").press({key}).line("0.125").press({Key{'M', false}});
    EXPECT_EQ(next.run(), 0);
    ScreenPicture expected = next.panel();
    expected.write(9, 52, "0.125", kText);
    exactMatch(expected, "0.12500", "1/8 ");
    EXPECT_EQ(next.differences(expected, 16, 60), "") << static_cast<int>(key.code);
  }
}

}  // namespace
}  // namespace tolvari
