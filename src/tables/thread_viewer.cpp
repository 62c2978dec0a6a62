#include "tables/thread_viewer.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/key.h"
#include "tables/fixed_lines.h"
#include "tables/thread_table.h"

namespace tolvari {

namespace {

constexpr int kLastRow = static_cast<int>(kThreadTable.size());

// Rows 6-9: what the table is for.
constexpr std::array<std::string_view, 4> kInstructionLines = {
    kBlankLine,
    "  Scroll (up and down arrow keys) to find the proper size drill for   ",
    " making the right-sized hole for tapping to 75% of threadsize wanted. ",
    kBlankLine,
};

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

static_assert(allFixedLength(kInstructionLines) && allFixedLength(kBoxLines));

// The window: five lines of the box, each one whole row text from column 19.
constexpr int kWindowRow = 14;
constexpr int kWindowLines = 5;
constexpr int kWindowColumn = 19;

void drawFixedText(Console& console) {
  // The title keeps the colour the main menu left current.
  console.moveCursor(2, 24);
  console.writeString(" Basic Thread and Tap drill sizes");
  console.setColor(kYellow, kLightGrey);
  const int boxRow = writeFixedLines(console, 6, kInstructionLines);
  writeFixedLines(console, boxRow, kBoxLines);
}

// The first row shown keeps the current row on the middle line, except
// near either end of the table, where the window stops.
constexpr int firstRowShown(int current) { return std::clamp(current - 2, 1, kLastRow - kWindowLines + 1); }

void drawWindow(Console& console, int current) {
  const int first = firstRowShown(current);
  for (int line = 0; line < kWindowLines; ++line) {
    const int row = first + line;
    if (row == current) {
      console.setColor(kYellow, kBlue);
    } else {
      console.setColor(kYellow, kLightGrey);
    }
    console.moveCursor(kWindowRow + line, kWindowColumn);
    console.writeString(kThreadTable[row - 1]);
  }
}

}  // namespace

Destination viewThreadTable(Console& console) {
  drawFixedText(console);
  int current = 1;
  drawWindow(console, current);
  for (;;) {
    // An arrow key reads as its scan code's character, so typed capitals
    // "H" and "P" move the bar just as the arrows do.
    const Text key = console.waitForKey();
    if (charCode(key) == keycode::kEnter) return Destination::kMainMenu;
    if (key == "H") {
      --current;
    } else if (key == "P") {
      ++current;
    }
    current = std::clamp(current, 1, kLastRow);
    drawWindow(console, current);
  }
}

}  // namespace tolvari
