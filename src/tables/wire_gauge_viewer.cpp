#include "tables/wire_gauge_viewer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/key.h"
#include "tables/fixed_lines.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {

namespace {

constexpr int kLastGauge = static_cast<int>(kWireGaugeTable.size());

// Rows 6-9: how to use the viewer.
constexpr std::array<std::string_view, 4> kInstructionLines = {
    "          Use up and down arrow keys to choose wire gauge             ",
    "                 Press SPACEBAR for conversions                       ",
    kBlankLine,
    kBlankLine,
};

// Rows 10-18: the narrow box of the list, the standards' names right-aligned
// with their colons in column 62, and the way back to the main menu.
constexpr std::array kBoxLines = {
    "            ┌──────┐                                                  "_cp437,
    "            │      │           American or Brown & Sharpe:            "_cp437,
    "  Press     │      │       Birmingham or Stubbs Iron wire:            "_cp437,
    "  Enter     │      │        Washburn & Moen or Steel wire:            "_cp437,
    "   for      │      │      American S & W Co.'s Music wire:            "_cp437,
    "  Main      │      │                        Imperial wire:            "_cp437,
    "  Menu      │      │                    Stubbs Steel wire:            "_cp437,
    "            │      │                                                  "_cp437,
    "            └──────┘                                                  "_cp437,
};

static_assert(allFixedLength(kInstructionLines) && allFixedLength(kBoxLines));

// The list: seven lines inside the box, each one gauge designation.
constexpr int kListRow = 11;
constexpr int kListLines = 7;
constexpr int kListColumn = 19;

// The diameters: one standard per row from row 11, one blank after each colon.
constexpr int kValueRow = 11;
constexpr int kValueColumn = 64;

void drawFixedText(Console& console) {
  // The title keeps the colour the main menu left current.
  console.moveCursor(2, 26);
  console.writeString(" Standard Wire Gauge sizes");
  console.setColor(kYellow, kLightGrey);
  const int boxRow = writeFixedLines(console, 6, kInstructionLines);
  const int belowBox = writeFixedLines(console, boxRow, kBoxLines);
  console.moveCursor(belowBox, kFixedLineColumn);
  console.writeString(kBlankLine);
}

// The first gauge shown keeps the current gauge on the middle line, except
// near either end of the table, where the list stops.
constexpr int firstGaugeShown(int current) { return std::clamp(current - 3, 1, kLastGauge - kListLines + 1); }

void drawList(Console& console, int current) {
  const int first = firstGaugeShown(current);
  for (int line = 0; line < kListLines; ++line) {
    const int gauge = first + line;
    if (gauge == current) {
      console.setColor(kYellow, kBlue);
    } else {
      console.setColor(kYellow, kLightGrey);
    }
    console.moveCursor(kListRow + line, kListColumn);
    console.writeString(kWireGaugeTable[gauge - 1].designation);
  }
}

}  // namespace

void showGaugeValues(Console& console, int gauge) {
  console.setColor(kYellow, kLightGrey);
  const WireGauge& shown = kWireGaugeTable[gauge - 1];
  for (std::size_t standard = 0; standard < kGaugeStandards; ++standard) {
    console.moveCursor(kValueRow + static_cast<int>(standard), kValueColumn);
    console.writeString(shown.diameters[standard]);
  }
}

Destination viewWireGauges(Console& console) {
  drawFixedText(console);
  int current = 1;
  drawList(console, current);
  for (;;) {
    // An arrow key reads as its scan code's character, so typed capitals
    // "H" and "P" move the bar just as the arrows do. The diameters stay
    // until the next space bar, whatever the bar does.
    const Text key = console.waitForKey();
    if (charCode(key) == keycode::kEnter) return Destination::kMainMenu;
    if (key == " ") showGaugeValues(console, current);
    if (key == "H") {
      --current;
    } else if (key == "P") {
      ++current;
    }
    current = std::clamp(current, 1, kLastGauge);
    drawList(console, current);
  }
}

}  // namespace tolvari
