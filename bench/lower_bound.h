#pragma once

#include <cstddef>
#include <vector>

#include "codec/terminal_traits.h"
#include "console/attribute.h"
#include "console/text_screen.h"

namespace tolvari::bench {

// What a terminal offers a stream besides what every terminal here has
// (cursor up, down, forward and back by n, an absolute position, carriage
// return, line feed, backspace), as its terminfo entry declares it or a
// measured rule of tolvari's gives it.
struct BoundTerminal {
  codec::ColorMode colors = codec::ColorMode::kPalette256;
  bool columnAddress = false;     // hpa
  bool lineAddress = false;       // vpa
  bool tabs = false;              // ht, with a tab stop every 8 columns (it#8)
  bool backTab = false;           // cbt
  bool reverseIndex = false;      // ri
  bool erasesInColor = false;     // bce: erasing paints the current background
  bool repeat = false;            // rep
  bool eraseCharacters = false;   // ech
  bool eraseLine = false;         // el
  bool eraseDisplay = false;      // ed
  bool autoMargin = true;         // am: a character past the last column goes on at the next row
  bool scrollRegion = false;      // csr, with ind (and ri to scroll down)
  bool insertDeleteLine = false;  // il1 and dl1, or il and dl
};

// The least a stream must write to turn one screen into the next on that
// terminal in UTF-8, with colours in its form (16 ANSI colours, 256-colour
// palette entries, 24-bit values, or the plain rendering's two renditions),
// over a sequence of screens, as the screens read back from a terminal
// emulator (where the terminal's default colours read as light grey on
// black). For each screen:
// - the changed cells fall into units: a row's changed cells side by side in
//   one colour, joined where the cells between are the same glyph in the
//   same colour (one repeat or one erase can make them all);
// - each unit costs at least the cheapest way of writing its changed cells:
//   each glyph's bytes, or a repeat of one glyph (REP), or an erase of
//   blanks (ECH, and EL to the end of the row), in any mix, the cursor's
//   moves inside a unit counted as free;
// - between units, and from the cursor to the first and from the last to
//   the cursor's final place, the cheapest move (absolute and relative
//   moves, line feed, backspace, carriage return, and what the terminal has
//   besides: column or line address, reverse index, tabs and back tabs,
//   writing the cells between again, going on past the end of a row) from
//   any place the cursor can be after a unit (after its last cell, or where
//   an erase in it began) to any place a unit can be begun at, and the
//   cheapest colour change between the two (to the default colours by
//   ESC [ m);
// - the cheapest way through the units is found by branch and bound on its
//   relaxation that gives each unit one predecessor and one successor;
//   where that takes too long, the cheapest relaxation left stands for it;
// - and no more than the least of the other ways: an erase to the end of
//   the screen (ED) first, from the start of a row or of the blank rest of
//   the screen (the cleared screen at the exit is one such erase), or a
//   band of rows scrolled first (by line feeds at the bottom row for the
//   whole screen, inserting and deleting lines, or a scrolling region).
// On a terminal that does not erase in colour the cells before the first
// screen are in the terminal's own colours, which no PC colour is: every
// cell of the first screen counts as changed.
class LowerBound {
 public:
  // The bytes for going from the screen last given (at first: before) to
  // next.
  LowerBound(const ScreenCells& before, const BoundTerminal& terminal);
  std::size_t next(const ScreenCells& screen);

 private:
  ScreenCells shown_;
  BoundTerminal terminal_;
  bool shownUnknown_;            // the terminal's own colours: nothing matches
  std::vector<Attribute> pens_;  // the colours the last screen used; empty: unknown
};

}  // namespace tolvari::bench
