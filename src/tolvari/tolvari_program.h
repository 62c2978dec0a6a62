#pragma once

#include "console/console.h"
#include "drill_start/program_runner.h"

namespace tolvari {

// Runs the screens from the main menu until one of them quits: the main menu
// runs the screen of the item chosen, and that screen goes back to the main
// menu or quits. Control goes round in this one loop; no screen nests.
void runScreens(Console& console, ProgramRunner& runner);
// The same, starting with the screen of the main-menu item of that number
// (1 to 14) instead of the main menu.
void runScreens(Console& console, ProgramRunner& runner, int firstItem);

// The whole main program: title screen, then the main menu and its screens
// until the user quits. Returns the exit status.
int runTolvari(Console& console, ProgramRunner& runner);

}  // namespace tolvari
