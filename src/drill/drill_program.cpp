#include "drill/drill_program.h"

#include <array>
#include <string_view>

#include "console/attribute.h"
#include "drill/drill_table.h"
#include "drill/find_drill.h"
#include "numbers/decimal.h"

namespace tolvari {

namespace {

// A text framed by runs of spaces, written at a row and column.
struct PanelLine {
  int row;
  int column;
  int spacesBefore;
  std::string_view text;
  int spacesAfter;
};

constexpr int kPanelColumn = 5;
constexpr int kPanelWidth = 70;

constexpr std::array<PanelLine, 4> kPanelTexts = {{
    {2, 18, 0, "Decimal sizes and Drill size cross reference", 0},
    {4, kPanelColumn, 13, "American Standard Straight Shank Twist Drills", 12},
    {6, kPanelColumn, 15, "Type in the decimal size you wish to find", 14},
    {7, kPanelColumn, 16, "in the range <.0059 -2.0000> inclusive.", 15},
}};
constexpr int kFirstBlankRow = 8;
constexpr int kLastBlankRow = 19;

constexpr int kPromptRow = 9;
constexpr int kPromptColumn = 25;
constexpr std::string_view kPrompt = "Input decimal size wanted: ";

constexpr PanelLine kOutOfRange = {11, 27, 0, "Outside acceptable range.", 0};

constexpr PanelLine kExactHeading = {11, 22, 12, "Exact Match!", 11};
constexpr PanelLine kExactContinue = {16, 22, 2, "Any key to continue or (M)ain menu", 2};

constexpr PanelLine kSmallerHeading = {11, 27, 3, "Closest smaller size:", 4};
constexpr PanelLine kLargerHeading = {15, 30, 0, "Closest Larger size:", 12};
constexpr PanelLine kPairContinue = {19, 22, 1, "Any key to continue or (M)ain menu", 3};

constexpr int kSmallerRow = 12;
constexpr int kExactRow = 12;
constexpr int kLargerRow = 16;
constexpr int kSizeColumn = 30;

void write(Console& console, const PanelLine& line) {
  console.moveCursor(line.row, line.column);
  console.writeString(Text(static_cast<std::size_t>(line.spacesBefore), ' '));
  console.writeString(line.text);
  console.writeString(Text(static_cast<std::size_t>(line.spacesAfter), ' '));
}

void paintPanel(Console& console) {
  for (const PanelLine& line : kPanelTexts) write(console, line);
  for (int row = kFirstBlankRow; row <= kLastBlankRow; ++row) {
    console.moveCursor(row, kPanelColumn);
    console.writeString(Text(kPanelWidth, ' '));
  }
}

// Asks until the size typed is one the table covers. After a refusal only the
// prompt is written again: the message and what is left of the earlier entry
// stay on the screen.
Decimal readAcceptableSize(Console& console) {
  for (;;) {
    console.moveCursor(kPromptRow, kPromptColumn);
    console.writeString(kPrompt);
    const Decimal size = drillSizeFromLine(console.readLine(false));
    if (isAcceptableDrillSize(size)) return size;
    write(console, kOutOfRange);
  }
}

// The drill's size on one row, its field's first 11 places overwritten by
// the label, and its designation on the next row.
void showDrill(Console& console, int row, const DrillEntry& drill) {
  console.moveCursor(row, kSizeColumn);
  console.writeString(formatDecimal(drill.size));
  console.moveCursor(row, kSizeColumn);
  console.writeString("Decimal: __");
  console.moveCursor(row + 1, kSizeColumn);
  console.writeString("Drill size: __ ");
  console.writeString(drill.designation);
}

void showMatch(Console& console, const DrillMatch& match) {
  if (match.outcome == DrillOutcome::kExact) {
    write(console, kExactHeading);
    showDrill(console, kExactRow, drillEntry(match.entry));
    write(console, kExactContinue);
    return;
  }
  write(console, kSmallerHeading);
  showDrill(console, kSmallerRow, drillEntry(match.entry));
  write(console, kLargerHeading);
  showDrill(console, kLargerRow, drillEntry(match.entry + 1));
  write(console, kPairContinue);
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
