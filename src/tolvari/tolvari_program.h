#pragma once

#include "console/console.h"
#include "kernel/destination.h"
#include "kernel/program_runner.h"

namespace tolvari {

// Runs one screen and returns where control goes next.
Destination runScreen(Destination screen, Console& console, ProgramRunner& runner);

// The whole main program: title screen, then the main menu and its screens
// until the user quits. Returns the exit status.
int runTolvari(Console& console, ProgramRunner& runner);

}  // namespace tolvari
