#pragma once

#include <string>

#include "console/console.h"
#include "navigation/leave.h"

namespace tolvari {

// The Roman numeral menu: Roman numerals to an Arabic number (choice "1") and
// back (choice "2"), each leaving its result on row 21 while the menu is read
// again. Goes round its menu, its conversions and its error box until the
// choice is "m" or "M", and then leaves to the main menu.
Leave romanConverter(Console& console);

// What the error box says of every refused entry, on one line: "You used
// more than 20 Roman numerals or entered an invalid character-valid='MDCLXVI'
// or a number greater than 10000."
std::string romanRefusal();

}  // namespace tolvari
