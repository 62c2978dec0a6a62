#pragma once

#include <cstdint>
#include <string_view>

namespace tolvari::codec {

enum class GlyphSet : std::uint8_t {
  kUtf8,  // each code as its code page 437 glyph, encoded as UTF-8
  // For terminals without UTF-8: lines, corners and tees from the DEC
  // line-drawing set (double lines drawn as single), a plain ASCII stand-in
  // for every other glyph.
  kLineDrawing,
  // The same, and the full block as the line-drawing set's block, on the
  // terminals whose set has one.
  kLineDrawingAndBlock,
};

// The character set the terminal must have selected (as G0) for a glyph's
// bytes to show it.
enum class Charset : std::uint8_t {
  kEither,       // shows the same whichever is selected
  kAscii,        // ESC ( B
  kLineDrawing,  // ESC ( 0
};

struct Glyph {
  std::string_view bytes;
  Charset charset;
};

// What shows a code page 437 code on the terminal.
Glyph glyphOf(std::uint8_t code, GlyphSet set);

// Whether the glyph is one ASCII character, the only kind some terminals
// (tmux) repeat with REP.
inline bool isAsciiCharacter(const Glyph& glyph) {
  return glyph.bytes.size() == 1 && static_cast<unsigned char>(glyph.bytes[0]) < 0x80;
}

}  // namespace tolvari::codec
