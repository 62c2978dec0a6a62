#include "conversion/number_entry.h"

#include <array>

#include "console/cp437.h"
#include "console/painter.h"

namespace tolvari {

namespace {

constexpr std::array kErrorBoxLines = {
    "┌──────────────────────────────────┐"_cp437, "│   You must enter a number here   │"_cp437,
    "│                                  │"_cp437, "│            You may:              │"_cp437,
    "│  (Q)uit or goto the (M)ain Menu  │"_cp437, "└──────────────────────────────────┘"_cp437,
};
constexpr Box kErrorBox(12, 20, 36, kErrorBoxLines);

// Draws the box in the colour in force and waits for q/Q or m/M; every other
// key is taken and ignored. Extended keys count by their scan-code
// characters, so Page Down quits and the Right arrow goes to the main menu.
Leave errorBox(Console& console) {
  paint(console, kErrorBox);
  for (;;) {
    const Text key = console.waitForKey();
    if (key == "q" || key == "Q") return Leave::kQuit;
    if (key == "m" || key == "M") return Leave::kMainMenu;
  }
}

}  // namespace

NumberEntryResult numberEntry(Console& console) {
  Decimal value;
  if (parseDecimal(console.readLine(false), value)) return value;
  return errorBox(console);
}

std::string_view numberRefusal() { return insideFrame(kErrorBoxLines[1]); }

}  // namespace tolvari
