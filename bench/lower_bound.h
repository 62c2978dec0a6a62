#pragma once

#include <cstddef>
#include <vector>

#include "codec/terminal_traits.h"
#include "console/attribute.h"
#include "console/text_screen.h"

namespace tolvari::bench {

// What a terminal offers a renderer besides what every terminal here has
// (cursor up, down, forward and back by n, an absolute position, carriage
// return, line feed, backspace), as its terminfo entry declares it.
struct BoundTerminal {
  codec::ColorMode colors = codec::ColorMode::kPalette256;
  bool columnAddress = false;  // hpa
  bool lineAddress = false;    // vpa
  bool tabs = false;           // ht, with a tab stop every 8 columns (it#8)
  bool reverseIndex = false;   // ri
  bool erasesInColor = false;  // bce: a clear can paint the cells in the PC's black
};

// The least a renderer must write to turn one screen into the next on that
// terminal in UTF-8, with colours in its form (16 ANSI colours, 256-colour
// palette entries, 24-bit values, or the plain rendering's two renditions),
// over a sequence of screens. The changed cells fall into stretches, each a
// row's changed cells side by side in one colour, which a renderer writes
// from the first cell to the last. For each screen it counts:
// - the bytes of the glyphs of the changed cells;
// - the cheapest way through the stretches, from the cursor to the final
//   cursor position, each step the cheapest move from where one stretch left
//   the cursor to the next one's start plus the cheapest colour change
//   between the two (the first from any colour the previous screen used).
// The cheapest way is found by branch and bound on its relaxation that
// gives each stretch one predecessor and one successor, cycles allowed;
// where that takes too long, the cheapest relaxation left, which can only
// cost less, stands for it. Moves are the cheapest of absolute and relative
// moves, line feed, backspace, carriage return, and what the terminal
// declares besides (column or line address, reverse index, tabs), and of
// writing the cells in between again as if in the current colour.
// On a terminal that does not erase in colour the cells before the first
// screen are in the terminal's own colours, which no PC colour is: every
// cell of the first screen counts as changed.
// Repeating a character (REP) and erasing (ECH, EL, ED) are not counted: a
// renderer that uses them can write fewer bytes than this.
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
