#pragma once

#include "console/console.h"

namespace tolvari {

// The drill size cross reference: paints its panel over whatever the screen
// shows, then answers one size after another until "m" or "M" is pressed
// after a result (the Right arrow reads as "M" too). Returns the exit
// status, 0. The screen is left as it is for whoever draws next.
int runDrillProgram(Console& console);

}  // namespace tolvari
