#include "tables/wire_gauge_viewer.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/painter.h"
#include "tables/scrolling_list.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {

namespace {

constexpr Panel kTitle(2, 26, " Standard Wire Gauge sizes", 26);

// Rows 6-9: how to use the viewer.
constexpr std::array<std::string_view, 4> kInstructionLines = {
    "          Use up and down arrow keys to choose wire gauge             ",
    "                 Press SPACEBAR for conversions                       ",
    blankLine(70),
    blankLine(70),
};
constexpr Box kInstructions(6, 5, 70, kInstructionLines);

// Rows 10-19: the narrow box of the list, the standards' names right-aligned
// with their colons in column 62, and the way back to the main menu; a blank
// row under the box.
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
constexpr Box kBox(10, 5, 70, kBoxLines);
constexpr Panel kBelowBox(19, 5, blankLine(70));

// The list: seven lines inside the box, each one gauge designation.
constexpr auto kDesignations = [] {
  std::array<std::string_view, kWireGaugeTable.size()> designations;
  for (std::size_t i = 0; i < designations.size(); ++i) designations[i] = kWireGaugeTable[i].designation;
  return designations;
}();
constexpr ScrollingList kList = {
    .entries = kDesignations,
    .row = 11,
    .column = 19,
    .windowLines = 7,
    .text = {kYellow, kLightGrey},
    .bar = {kYellow, kBlue},
};

// The diameters: one standard per row from row 11, one blank after each colon.
constexpr int kValueRow = 11;
constexpr int kValueColumn = 64;

// Writes the six diameters of gauge (numbered from 1) beside the standards'
// names, in yellow on light grey.
void showGaugeValues(Console& console, int gauge) {
  console.setColor(kYellow, kLightGrey);
  const WireGauge& shown = kWireGaugeTable[static_cast<std::size_t>(gauge - 1)];
  for (std::size_t standard = 0; standard < kGaugeStandards; ++standard) {
    console.moveCursor(kValueRow + static_cast<int>(standard), kValueColumn);
    console.writeString(shown.diameters[standard]);
  }
}

// The space bar shows the highlighted gauge's diameters; they stay until the
// next space bar, whatever the bar does.
void onKey(Console& console, const Text& key, int gauge) {
  if (key == " ") showGaugeValues(console, gauge);
}

}  // namespace

Leave viewWireGauges(Console& console) {
  // The title keeps the colour the main menu left current.
  paint(console, kTitle);
  console.setColor(kYellow, kLightGrey);
  paint(console, kInstructions);
  paint(console, kBox);
  paint(console, kBelowBox);
  scrollList(console, kList, onKey);
  return Leave::kMainMenu;
}

}  // namespace tolvari
