#pragma once

#include "kernel/destination.h"
#include "kernel/program_runner.h"

namespace tolvari {

// The drill program's file name; it is looked for beside this program only.
inline constexpr const char* kDrillProgramFile = "drlsize.ovl";

// Runs the drill program, keeps its exit status in errorFlag (255 when it
// cannot be started) and goes back to the main menu.
Destination runDrillLookup(ProgramRunner& runner);

}  // namespace tolvari
