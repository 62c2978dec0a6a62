#pragma once

#include "console/console.h"
#include "navigation/leave.h"

namespace tolvari {

// Shows the thread table over the main menu: a five-line window with a
// highlight bar that the up and down arrows move, row 1 first on every entry.
// Returns to the main menu on Enter.
Leave viewThreadTable(Console& console);

}  // namespace tolvari
