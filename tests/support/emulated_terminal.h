#pragma once

// A terminal emulator (libvterm) fed with the renderer's bytes, and how what
// it shows reads back as the PC screen: its colours as PC colours, the glyph
// each code page 437 code must show, and every cell that differs from the
// screen model.
#include <vterm.h>

#include <optional>
#include <string>
#include <string_view>

#include "codec/glyphs.h"
#include "codec/terminal_traits.h"
#include "console/text_screen.h"
#include "support/terminal_models.h"

namespace tolvari::testing {

// The PC colour a libvterm colour shows, or -1 when it shows none. With a
// colour mode only the form that mode gives counts (an ANSI colour number in
// 16 colours, a palette entry in 256, a 24-bit value in true colour); with
// none, any of them. The terminal's own default colour shows whenDefault.
int pcColor(const VTermColor& color, std::optional<codec::ColorMode> mode, int whenDefault);

// The PC colour a foreground shows in a cell: a normal colour in bold is the
// bright one, as terminals of 8 colours are given it.
int brightInBold(int pc, const VTermScreenCell& cell);

// The glyph libvterm shows for a code drawn in a glyph set. Its line-drawing
// set has no block, so a block given as that set's "0" shows as "0".
char32_t emulatedGlyph(std::uint8_t code, codec::GlyphSet set);

// The code whose glyph this is, symbols of codes 1-31 included (a blank is
// 32), or -1: reads a screen back from its glyphs.
int cp437CodeOfGlyph(char32_t c);

// An emulated terminal of rows x columns, starting blank, that does what the
// model's terminal does with REP, at the last column and when erasing. On a
// terminal larger than the screen the picture is to be at the centre, the
// halves rounded down, the rest blank in the terminal's default colours.
class EmulatedTerminal {
 public:
  EmulatedTerminal(int rows, int columns, TerminalModel model);
  ~EmulatedTerminal();
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  void feed(std::string_view bytes);

  // What the picture shows, read back as the PC screen: each cell's code
  // page 437 code and PC colours (the terminal's own colours read as light
  // grey on black, or with defaultsApart as attribute 0xFF, which no screen
  // shows; reverse video as the colours swapped), and the cursor.
  ScreenCells picture(bool defaultsApart = false) const;

  // Every cell around the picture that is not blank in the default colours,
  // every cell of the picture's 80 x 25 whose glyph, foreground or background
  // differs from the model drawn for a terminal with these traits (its
  // default colours count as none, the renderer always naming the colours,
  // except on a cleared screen, which may be one erase in them),
  // and the cursor when it is not at the model's; "" when it shows the model.
  std::string differencesFrom(const ScreenCells& model, const codec::TerminalTraits& traits) const;

 private:
  VTerm* vterm_;
  VTermScreen* screen_;
  int rows_;
  int columns_;
  int top_;   // where the picture's first row is
  int left_;  // and its first column
  TerminalModel model_;
  // Where the cursor is and what was last written, for the model's wrapping
  // and erasing.
  int row_ = 0;
  int column_ = 0;
  int topMargin_ = 0;
  int bottomMargin_;
  std::string lastCharacter_ = " ";
  std::string pen_;      // the SGR sequences since the last reset, to put back after an erase
  std::string pending_;  // a sequence cut at the end of the last feed
};

}  // namespace tolvari::testing
