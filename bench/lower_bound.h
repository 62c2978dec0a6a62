#pragma once

#include <cstddef>
#include <vector>

#include "codec/terminal_traits.h"
#include "console/attribute.h"
#include "console/text_screen.h"

namespace tolvari::bench {

// The least a renderer must write to turn one screen into the next on an
// xterm-like terminal in UTF-8 with colours in the given form (16 ANSI
// colours, 256-colour palette entries, 24-bit values), over a sequence of
// screens:
// for each screen, the bytes of the glyphs of the cells that changed, plus
// the cheapest cursor moves that get to each run of changed cells and to
// the final cursor position, plus the cheapest colour changes that give each
// colour used by a changed cell. Every estimate errs low:
// - a run is reached from the cheapest of all places a renderer could come
//   from (where the cursor was, or the end of any other run), as if it could
//   visit the runs in the best order for every run at once;
// - moves are the cheapest of absolute and relative moves, line feed,
//   backspace, carriage return, reverse index, tabs, and writing the cells
//   in between again (as if they were all in the current colour);
// - each colour is entered once, from the cheapest other colour in use, and
//   the colour in use at the end of the previous screen costs nothing.
// Repeating a character (REP) and erasing (ECH, EL, ED) are not counted: a
// renderer that uses them can write fewer bytes than this.
class LowerBound {
 public:
  // The bytes for going from the screen last given (at first: before) to
  // next.
  LowerBound(const ScreenCells& before, codec::ColorMode colors);
  std::size_t next(const ScreenCells& screen);

 private:
  ScreenCells shown_;
  codec::ColorMode colors_;
  std::vector<Attribute> pens_;  // the colours the last screen used; empty: unknown
};

}  // namespace tolvari::bench
