#pragma once

#include "catalogue/conversion_menu.h"
#include "console/console.h"
#include "navigation/leave.h"

namespace tolvari {

// Runs one conversion menu over the main menu's frame: draws it, reads a
// choice, runs the chosen conversion and draws the menu again, until the user
// goes back with "m" or "M" or leaves from the number entry's error box.
Leave runConversionMenu(Console& console, const ConversionMenu& menu);

}  // namespace tolvari
