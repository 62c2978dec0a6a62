#include "tables/scrolling_list.h"

#include "console/key.h"

namespace tolvari {

void drawList(Console& console, const ScrollingList& list, int current) {
  const int first = firstEntryShown(list, current);
  for (int line = 0; line < list.windowLines; ++line) {
    const int entry = first + line;
    const TextColors colors = entry == current ? list.bar : list.text;
    console.setColor(colors.foreground, colors.background);
    console.moveCursor(list.row + line, list.column);
    console.writeString(list.entries[static_cast<std::size_t>(entry - 1)]);
  }
}

void scrollList(Console& console, const ScrollingList& list, ListKeyAction onKey) {
  const int last = static_cast<int>(list.entries.size());
  int current = 1;
  drawList(console, list, current);
  for (;;) {
    // An arrow key reads as its scan code's character, so typed capitals
    // "H" and "P" move the bar just as the arrows do.
    const Text key = console.waitForKey();
    if (charCode(key) == keycode::kEnter) return;
    if (onKey != nullptr) onKey(console, key, current);
    if (key == "H") {
      --current;
    } else if (key == "P") {
      ++current;
    }
    current = std::clamp(current, 1, last);
    drawList(console, list, current);
  }
}

}  // namespace tolvari
