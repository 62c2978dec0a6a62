#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "console/console.h"

namespace tolvari {

// A foreground and background colour, as setColor takes them.
struct TextColors {
  int foreground;
  int background;
};

// A list of texts, numbered from 1, shown a window of lines at a time on
// consecutive screen rows, with a highlight bar on the current entry.
struct ScrollingList {
  std::span<const std::string_view> entries;
  int row;          // the window's first screen row
  int column;       // where every line of the window starts
  int windowLines;  // at most the number of entries
  TextColors text;  // the lines around the bar
  TextColors bar;   // the current entry's line
};

// The entry on the window's first line: the current entry stays on the
// middle line, except near either end of the list, where the window stops.
constexpr int firstEntryShown(const ScrollingList& list, int current) {
  const int last = static_cast<int>(list.entries.size());
  return std::clamp(current - list.windowLines / 2, 1, last - list.windowLines + 1);
}

// Writes every line of the window, top to bottom, each in its colours; the
// colours of the last line stay set.
void drawList(Console& console, const ScrollingList& list, int current);

// What a screen does with a key besides moving the bar, given the entry that
// was current when the key came.
using ListKeyAction = void (*)(Console& console, const Text& key, int current);

// Shows the list with entry 1 current, then takes keys until Enter: "H" (the
// Up arrow) moves the bar one entry up and "P" (the Down arrow) one down,
// stopping at either end. Every other key changes nothing; after each key
// but Enter, onKey (when given) has its turn and the whole window is drawn
// again.
void scrollList(Console& console, const ScrollingList& list, ListKeyAction onKey = nullptr);

}  // namespace tolvari
