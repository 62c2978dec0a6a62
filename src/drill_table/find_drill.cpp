/*
 * Reads a size from text, tests it against the table's limits and searches the table for it, in
 * the order callers need: only a size inside the limits is sure of a result.
 */
#include "drill_table/find_drill.h"

#include <compare>

#include "drill_table/drill_table.h"

namespace tolvari {

Decimal drillSizeFromLine(std::string_view line) {
  // A line that is no number leaves the 0 the size starts with.
  Decimal size = 0_dec;
  parseDecimal(line, size);
  return size;
}

bool isAcceptableDrillSize(Decimal size) {
  if (compareDecimal(size, kSmallestDrillSize) < 0) return false;
  if (compareDecimal(size, kLargestDrillSize) > 0) return false;
  return true;
}

std::optional<DrillMatch> findDrill(Decimal size) {
  for (int i = 1; i <= static_cast<int>(kDrillEntryCount); ++i) {
    const Decimal drill = drillEntry(i).size;
    if (size == drill) return DrillMatch{DrillOutcome::kExact, i};
    // The bound comes first so that entry 219 is never read. 0.26 stops at 118, between 0.2570 and
    // 0.2610.
    if (i < static_cast<int>(kDrillEntryCount) && compareDecimal(size, drill) > 0 &&
        compareDecimal(size, drillEntry(i + 1).size) < 0) {
      return DrillMatch{DrillOutcome::kPair, i};
    }
  }
  return std::nullopt;
}

}  // namespace tolvari
