/*
 * Erases typed input by writing runs of spaces over it.
 */
#include "kernel/entry_area.h"

namespace tolvari {

void clearEntryArea(Console& console) {
  console.setColor(kYellow, kLightGrey);
  console.moveCursor(19, 56);
  console.writeString(Text(12, ' '));
  console.moveCursor(21, 5);
  console.writeString(Text(38, ' '));
  // Columns 5-42 and 40-77 overlap, leaving no gap.
  console.moveCursor(21, 40);
  console.writeString(Text(38, ' '));
}

}  // namespace tolvari
