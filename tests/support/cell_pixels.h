#pragma once

// A graphical terminal's picture as a person sees it: the pixels of its
// character cells, read from a screenshot, and the colours each cell must
// show.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/terminal_traits.h"
#include "console/text_screen.h"

namespace tolvari::testing {

using Rgb = std::uint32_t;  // 0xRRGGBB

// Pixels, row by row from the top left.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  Rgb at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The rectangle of an XWD image (the format of xwd and of the virtual X
// server's framebuffer files) from (x, y), cut to the image; nothing when
// the bytes are no TrueColor ZPixmap of 24 or 32 bits a pixel.
std::optional<Image> readXwd(std::string_view bytes, int x, int y, int width, int height);

// The image as a binary PPM (P6), which image tools read.
std::string toPpm(const Image& image);

// A character cell's size in pixels: cell (row, column) covers the pixels
// from (column x width, row x height).
struct CellSize {
  int width = 0;
  int height = 0;
};

// What a cell must show: its glyph's ink (none for a blank, the whole cell
// for the full block, else some of it) in the foreground colour, the rest in
// the background colour, and no other colour.
struct ExpectedCell {
  enum class Ink : std::uint8_t { kNone, kWhole, kSome };
  Ink ink = Ink::kNone;
  Rgb foreground = 0;
  Rgb background = 0;
};

// The cells of a terminal of rows x columns, and the cursor's cell, which
// must show the cursor's colour (a row of -1 for none).
struct ExpectedPicture {
  int rows = kScreenRows;
  int columns = kScreenColumns;
  std::vector<ExpectedCell> cells;
  int cursorRow = -1;
  int cursorColumn = -1;

  ExpectedCell& at(int row, int column) { return cells[static_cast<std::size_t>(row * columns + column)]; }
  const ExpectedCell& at(int row, int column) const {
    return cells[static_cast<std::size_t>(row * columns + column)];
  }
};

// The colours a terminal shows: the 16 PC colours in the form the program
// gives them (the VGA values in 24-bit colour, its entries of the 256-colour
// palette as this terminal's palette has them), and its own default colours
// and cursor colour.
struct TerminalColors {
  std::array<Rgb, 16> pc{};
  Rgb foreground = 0x000000;
  Rgb background = 0xFFFFFF;
  Rgb cursor = 0xFF8000;
};

// The PC's 16 text colours as the VGA shows them.
extern const std::array<Rgb, 16> kVgaColors;
// The 256-colour entries the PC colours get (light grey the cube's afafaf,
// yellow ffff87), as xterm's palette shows them: its 6 x 6 x 6 cube of 00,
// 5f, 87, af, d7, ff and its grey ramp.
extern const std::array<Rgb, 16> kXtermPalette256Colors;

// The ink of a code page 437 code's glyph.
ExpectedCell::Ink inkOf(std::uint8_t code);

// What the model must look like in the colour form: in the plain rendering,
// normal video in the terminal's default colours and reverse video (where
// the PC sets a cell apart by its background) the two swapped. The cursor at
// the model's.
ExpectedPicture expectedPicture(const TextScreen& model, codec::ColorMode mode, const TerminalColors& colors);

// Lines of text at the top left of a terminal of rows x columns, the rest
// blank, all in the terminal's default colours; the cursor after the last
// line's text.
ExpectedPicture expectedText(int rows, int columns, const std::vector<std::string>& lines,
                             const TerminalColors& colors);

// Each cell's colours as the image shows them, most pixels first.
std::string describeCell(const Image& image, CellSize size, int row, int column);

// Every cell that does not show what it must (at most 12 listed), and the
// cursor when its colour is not in its cell; "" when the image, from its
// top left, shows the picture. An image of another size differs. A font
// whose glyphs are blended into the background (smoothed) is judged by each
// cell's most common colour only: the background's, or the foreground's
// where the ink covers the cell (or may cover most of it).
std::string differencesFrom(const Image& image, CellSize size, const ExpectedPicture& want, Rgb cursor,
                            bool smoothed = false);

}  // namespace tolvari::testing
