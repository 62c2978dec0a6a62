#pragma once

#include <cstdint>
#include <string_view>

namespace tolvari::terminal {

enum class GlyphSet : std::uint8_t {
  kUtf8,   // each code as its code page 437 glyph, encoded as UTF-8
  kAscii,  // a plain ASCII stand-in for each glyph, for terminals without UTF-8
};

// The bytes that show a code page 437 code on the terminal.
std::string_view glyphBytes(std::uint8_t code, GlyphSet set);

}  // namespace tolvari::terminal
