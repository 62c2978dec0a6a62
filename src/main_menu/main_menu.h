#pragma once

#include "console/console.h"

namespace tolvari {

// The main menu's items are numbered 1 to kMainMenuItems, as it shows them.
inline constexpr int kMainMenuItems = 14;

// What the user chose in the main menu: an item by its number, or to quit.
struct MainMenuChoice {
  static constexpr int kQuit = 0;
  int item = kQuit;  // 1 to kMainMenuItems, or kQuit

  constexpr bool quits() const { return item == kQuit; }
  friend bool operator==(const MainMenuChoice&, const MainMenuChoice&) = default;
};

// Paints the main menu's frame and items over rows 0-23 and reads choices
// until one names an item ("1" to "14") or quits ("q" or "Q").
MainMenuChoice mainMenu(Console& console);

}  // namespace tolvari
