#include "drill_screen/drill_screen.h"

#include <array>

#include "console/attribute.h"
#include "console/painter.h"
#include "drill_table/drill_table.h"
#include "drill_table/find_drill.h"
#include "numbers/decimal.h"

namespace tolvari {

namespace {

// The panel: its title, the table it answers from and what to type, then
// rows 8-19 blank across the same 70 columns.
constexpr int kPanelColumn = 5;
constexpr std::array kPanelTexts = {
    Panel(2, 18, "Decimal sizes and Drill size cross reference", 44),
    Panel(4, kPanelColumn, 13, "American Standard Straight Shank Twist Drills", 12, 70),
    Panel(6, kPanelColumn, 15, "Type in the decimal size you wish to find", 14, 70),
    Panel(7, kPanelColumn, 16, "in the range <.0059 -2.0000> inclusive.", 15, 70),
};
constexpr FixedLine kBlankRow = blankLine(70);
constexpr int kFirstBlankRow = 8;
constexpr int kLastBlankRow = 19;

constexpr Panel kPrompt(9, 25, "Input decimal size wanted: ", 27);

constexpr Panel kOutOfRange(11, 27, kOutOfRangeWords, 25);

constexpr Panel kExactHeading(11, 22, 12, kExactMatchWords, 11, 35);
constexpr Panel kExactContinue(16, 22, 2, "Any key to continue or (M)ain menu", 2, 38);

constexpr Panel kSmallerHeading(11, 27, 3, kClosestSmallerWords, 4, 28);
constexpr Panel kLargerHeading(15, 30, 0, kClosestLargerWords, 12, 32);
constexpr Panel kPairContinue(19, 22, 1, "Any key to continue or (M)ain menu", 3, 38);

constexpr int kSmallerRow = 12;
constexpr int kExactRow = 12;
constexpr int kLargerRow = 16;
constexpr int kSizeColumn = 30;
constexpr FixedLine kSizeLabel("Decimal: __", 11);
constexpr FixedLine kDesignationLabel("Drill size: __ ", 15);

void paintPanel(Console& console) {
  paint(console, kPanelTexts);
  for (int row = kFirstBlankRow; row <= kLastBlankRow; ++row) paint(console, row, kPanelColumn, kBlankRow);
}

// Asks until the size typed is one the table covers. After a refusal only the
// prompt is written again: the message and what is left of the earlier entry
// stay on the screen.
Decimal readAcceptableSize(Console& console) {
  for (;;) {
    paint(console, kPrompt);
    const Decimal size = drillSizeFromLine(console.readLine(false));
    if (isAcceptableDrillSize(size)) return size;
    paint(console, kOutOfRange);
  }
}

// The drill's size on one row, its field's first 11 places overwritten by
// the label, and its designation on the next row.
void showDrill(Console& console, int row, const DrillEntry& drill) {
  console.moveCursor(row, kSizeColumn);
  console.writeString(formatDecimal(drill.size));
  paint(console, row, kSizeColumn, kSizeLabel);
  paint(console, row + 1, kSizeColumn, kDesignationLabel);
  console.writeString(drill.designation);
}

void showMatch(Console& console, const DrillMatch& match) {
  if (match.outcome == DrillOutcome::kExact) {
    paint(console, kExactHeading);
    showDrill(console, kExactRow, drillEntry(match.entry));
    paint(console, kExactContinue);
    return;
  }
  paint(console, kSmallerHeading);
  showDrill(console, kSmallerRow, drillEntry(match.entry));
  paint(console, kLargerHeading);
  showDrill(console, kLargerRow, drillEntry(match.entry + 1));
  paint(console, kPairContinue);
}

}  // namespace

int runDrillProgram(Console& console) {
  for (;;) {
    console.setColor(kYellow, kLightGrey);
    paintPanel(console);
    const Decimal size = readAcceptableSize(console);
    // Every acceptable size lies on a drill or between two.
    showMatch(console, *findDrill(size));
    const Text key = console.waitForKey();
    if (key == "m" || key == "M") return 0;
  }
}

}  // namespace tolvari
