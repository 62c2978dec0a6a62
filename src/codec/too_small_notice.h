#pragma once

#include <string>
#include <string_view>

#include "codec/terminal_traits.h"

namespace tolvari::codec {

// The notice of a terminal too small for the screen: the terminal cleared in
// its default colours and ASCII set, then one sentence with both sizes from
// the top left, e.g. "tolvari needs a terminal of at least 80 x 25; this one
// is 70 x 20.". Its lines are broken at spaces (never inside a size), a word
// wider than the terminal where the line ends; on a terminal too small for
// all of it, as much of it shows as fits, from its start. The bottom right
// cell is left alone: writing it scrolls a terminal that wraps at the last
// column.
std::string tooSmallNotice(std::string_view programName, int neededColumns, int neededRows, int columns,
                           int rows, const TerminalTraits& traits);

}  // namespace tolvari::codec
