#include "tables/thread_viewer.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/painter.h"
#include "tables/scrolling_list.h"
#include "tables/thread_table.h"

namespace tolvari {

namespace {

constexpr Panel kTitle(2, 24, " Basic Thread and Tap drill sizes", 33);

// Rows 6-9: what the table is for.
constexpr std::array<std::string_view, 4> kInstructionLines = {
    blankLine(70),
    "  Scroll (up and down arrow keys) to find the proper size drill for   ",
    " making the right-sized hole for tapping to 75% of threadsize wanted. ",
    blankLine(70),
};
constexpr Box kInstructions(6, 5, 70, kInstructionLines);

// Rows 10-19: the box with its column headings and the window, and the way
// back to the main menu to its left.
constexpr std::array kBoxLines = {
    "            ┌──────────────────────────────────────────────┐          "_cp437,
    "            │  Nominal │  Outside   │   Root  │ Tap Drill  │          "_cp437,
    "  Press     │Threadsize│  Diameter  │Diameter │    size    │          "_cp437,
    "  Enter     ├──────────────────────────────────────────────┤          "_cp437,
    "   for      │                                              │          "_cp437,
    "  Main      │                                              │          "_cp437,
    "  Menu      │                                              │          "_cp437,
    "            │                                              │          "_cp437,
    "            │                                              │          "_cp437,
    "            └──────────────────────────────────────────────┘          "_cp437,
};
constexpr Box kBox(10, 5, 70, kBoxLines);

// The window: five lines of the box, each one whole row text from column 19.
constexpr ScrollingList kWindow = {
    .entries = kThreadTable,
    .row = 14,
    .column = 19,
    .windowLines = 5,
    .text = {kYellow, kLightGrey},
    .bar = {kYellow, kBlue},
};

}  // namespace

Leave viewThreadTable(Console& console) {
  // The title keeps the colour the main menu left current.
  paint(console, kTitle);
  console.setColor(kYellow, kLightGrey);
  paint(console, kInstructions);
  paint(console, kBox);
  scrollList(console, kWindow);
  return Leave::kMainMenu;
}

}  // namespace tolvari
