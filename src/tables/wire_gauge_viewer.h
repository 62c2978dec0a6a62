#pragma once

#include "console/console.h"
#include "navigation/leave.h"

namespace tolvari {

// Shows the wire gauges over the main menu: a seven-line list with a
// highlight bar that the up and down arrows move, gauge 1 first on every
// entry; the space bar shows the highlighted gauge's diameters. Returns to
// the main menu on Enter.
Leave viewWireGauges(Console& console);

}  // namespace tolvari
