#pragma once

#include <string_view>

#include "console/console.h"

namespace tolvari {

// The words of the drill program's results and its refusal, which its
// answers from the shell say too.
inline constexpr std::string_view kExactMatchWords = "Exact Match!";
inline constexpr std::string_view kClosestSmallerWords = "Closest smaller size:";
inline constexpr std::string_view kClosestLargerWords = "Closest Larger size:";
inline constexpr std::string_view kOutOfRangeWords = "Outside acceptable range.";

// The drill size cross reference: paints its panel over whatever the screen
// shows, then answers one size after another until "m" or "M" is pressed
// after a result (the Right arrow reads as "M" too). Returns the exit
// status, 0. The screen is left as it is for whoever draws next.
int runDrillProgram(Console& console);

}  // namespace tolvari
