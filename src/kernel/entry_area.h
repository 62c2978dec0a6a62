#pragma once

#include "console/console.h"

namespace tolvari {

// Blanks, in yellow on light grey, where a menu choice was typed (row 19,
// columns 56-67) and the entry row (row 21, columns 5-77). Leaves that colour
// set and the cursor at row 21, column 78.
void clearEntryArea(Console& console);

}  // namespace tolvari
