#pragma once

#include "console/console.h"
#include "kernel/destination.h"

namespace tolvari {

// Paints the main menu's frame and items over rows 0-23 and reads choices
// until one names a destination.
Destination mainMenu(Console& console);

}  // namespace tolvari
