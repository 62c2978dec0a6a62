#include "conversion/number_entry.h"

#include <array>

#include "console/cp437.h"
#include "numbers/error_flag.h"

namespace tolvari {

namespace {

constexpr int kBoxRow = 12;
constexpr int kBoxColumn = 20;

constexpr std::array kErrorBox = {
    "┌──────────────────────────────────┐"_cp437, "│   You must enter a number here   │"_cp437,
    "│                                  │"_cp437, "│            You may:              │"_cp437,
    "│  (Q)uit or goto the (M)ain Menu  │"_cp437, "└──────────────────────────────────┘"_cp437,
};
static_assert(kErrorBox[0].codes.size() == 36);

// Draws the box in the colour in force and waits for q/Q or m/M; every other
// key is taken and ignored. Extended keys count by their scan-code
// characters, so Page Down quits and the Right arrow goes to the main menu.
Destination errorBox(Console& console) {
  for (std::size_t i = 0; i < kErrorBox.size(); ++i) {
    console.moveCursor(kBoxRow + static_cast<int>(i), kBoxColumn);
    console.writeString(kErrorBox[i]);
  }
  for (;;) {
    const Text key = console.waitForKey();
    if (key == "q" || key == "Q") return Destination::kQuit;
    if (key == "m" || key == "M") return Destination::kMainMenu;
  }
}

}  // namespace

NumberEntryResult numberEntry(Console& console) {
  const Text line = console.readLine(false);
  Decimal value;
  parseDecimal(line, value);
  if (errorFlag == 0) return value;
  return errorBox(console);
}

}  // namespace tolvari
