#pragma once

#include <random>

#include "console/text_screen.h"

namespace tolvari::testing {

// One step of random changes of the kinds the screens make (texts of any
// glyphs, runs of one glyph as frames and blanks are drawn, colour changes
// alone, scrolling, clearing, cursor moves), from the generator: the same
// seed gives the same steps in every program.
void changeAtRandom(TextScreen& screen, std::mt19937& random);

}  // namespace tolvari::testing
