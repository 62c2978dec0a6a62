#pragma once

#include "console/console.h"

namespace tolvari {

// Clears the screen, draws the framed banner and waits for any key.
void showTitleScreen(Console& console);

}  // namespace tolvari
