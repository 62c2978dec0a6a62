#include "entry_area/entry_area.h"

#include <array>

namespace tolvari {

namespace {

using namespace entry_area;

// The entry row is blanked in two halves of 38 cells, from the prompt's
// column (to column 42) and from the result's (to the frame's border).
constexpr int kHalfRow = kFrameRightColumn - kResultColumn;
constexpr std::array kBlanks = {
    Panel(kChoiceRow, kChoiceColumn, blankLine(kChoiceWidth)),
    Panel(kEntryRow, kPromptColumn, blankLine(kHalfRow)),
    Panel(kEntryRow, kResultColumn, blankLine(kHalfRow)),
};

}  // namespace

void clearEntryArea(Console& console) {
  console.setColor(kYellow, kLightGrey);
  paint(console, kBlanks);
}

}  // namespace tolvari
