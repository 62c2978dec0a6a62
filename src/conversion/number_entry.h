#pragma once

#include <string_view>
#include <variant>

#include "console/console.h"
#include "navigation/leave.h"
#include "numbers/decimal.h"

namespace tolvari {

// What a number entry ends with: the number typed, or, after a malformed
// entry, where the error box sends control (the main menu or kQuit).
using NumberEntryResult = std::variant<Decimal, Leave>;

// Reads a number typed at the cursor. A malformed entry shows the "You must
// enter a number here" box over rows 12-17, which waits until the user
// chooses to quit or to go to the main menu; there is no second attempt.
NumberEntryResult numberEntry(Console& console);

// What the error box says of a malformed number: "You must enter a number
// here".
std::string_view numberRefusal();

}  // namespace tolvari
