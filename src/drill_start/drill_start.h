#pragma once

#include "drill_start/program_runner.h"
#include "navigation/leave.h"

namespace tolvari {

// The drill program's file name; it is looked for beside this program only.
inline constexpr const char* kDrillProgramFile = "drlsize.ovl";

// Item 12 of the main menu: runs the drill program, keeps its exit status in
// errorFlag (255 when it cannot be started) and goes back to the main menu.
Leave runDrillLookup(ProgramRunner& runner);

}  // namespace tolvari
