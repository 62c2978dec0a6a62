#pragma once

#include <string>

#include "support/cell_pixels.h"
#include "support/x_terminal.h"

namespace tolvari::testing {

// How a font joins the block and line characters of the screens, measured
// on what the terminal shows: the full blocks (the title screen's frame) and
// the strokes of the double lines (the main menu's frame), cell after cell.
struct FontJoins {
  CellSize cell;
  int blockPixels = 0;   // the pixels of the full blocks
  int blockGaps = 0;     // of those, in the background colour: a gap
  int blockBlends = 0;   // in neither colour: a seam the eye sees faintly
  int strokePixels = 0;  // the pixels along the double lines' strokes
  int strokeGaps = 0;    // of those, nearer the background's colour than the line's: a break

  bool joins() const { return blockGaps == 0 && blockBlends == 0 && strokeGaps == 0; }
  // The figures as the cells of a Markdown table's row: the cell's size,
  // the blocks' share of pixels in their colour, their gap and seam pixels,
  // the double lines' breaks in their strokes' pixels.
  std::string describe() const;
};

// Adds to the figures what the image shows of the picture's full blocks
// (codes as their ink, colours as the picture's) and of its double lines,
// runs of "═" along a row and of "║" down a column of the model.
void measureJoins(const Image& image, CellSize size, const TextScreen& model, const ExpectedPicture& picture,
                  FontJoins& joins);

// The figures of tolvari's title screen and main menu in the terminal given,
// in 256 colours.
FontJoins measureJoins(XTerminal::Options options);

}  // namespace tolvari::testing
