#pragma once

#include <optional>
#include <string_view>

#include "numbers/decimal.h"

namespace tolvari {

enum class DrillOutcome { kExact, kPair };

// What the lookup found for a size: the drill of exactly that size, or the
// closest smaller drill with the next one as the closest larger.
struct DrillMatch {
  DrillOutcome outcome;
  // Entry number (1-218): the matching drill, or for a pair the smaller one;
  // entry + 1 is then the larger.
  int entry;
  friend bool operator==(const DrillMatch&, const DrillMatch&) = default;
};

// The size a typed line asks for: the line read as a decimal number, or 0
// when it is none (0 is then refused as out of range).
Decimal drillSizeFromLine(std::string_view line);

// The words each outcome and the refusal are shown with, on the drill
// program's screen and in its answers from the shell.
inline constexpr std::string_view kExactMatchWords = "Exact Match!";
inline constexpr std::string_view kClosestSmallerWords = "Closest smaller size:";
inline constexpr std::string_view kClosestLargerWords = "Closest Larger size:";
inline constexpr std::string_view kOutOfRangeWords = "Outside acceptable range.";

// True from the smallest drill's size to the largest's, both included.
bool isAcceptableDrillSize(Decimal size);

// Walks the table in order: the first drill of exactly the size, or the first
// drill followed by a larger one with the size strictly between them. Every
// acceptable size has an outcome; other sizes have none.
std::optional<DrillMatch> findDrill(Decimal size);

}  // namespace tolvari
