#pragma once

#include <cstdint>
#include <string_view>

#include "platform/glyphs.h"

namespace tolvari::platform {

enum class ColorMode : std::uint8_t {
  kSixteen,    // the 16 ANSI colours, PC colours mapped onto them
  kTrueColor,  // 24-bit colour: the PC's own palette
};

// What the terminal can do, as far as drawing goes.
struct TerminalTraits {
  ColorMode colors = ColorMode::kSixteen;
  GlyphSet glyphs = GlyphSet::kUtf8;
  bool repeat = false;           // REP repeats the last character
  bool eraseCharacters = false;  // ECH blanks cells in the current colours
  bool backgroundErase = false;  // clearing paints the current background
  int rows = 25;
  int columns = 80;
};

// Reads the traits from TERM, COLORTERM and whether the locale is UTF-8. The
// size is left at 80 x 25.
TerminalTraits traitsFor(std::string_view term, std::string_view colorTerm, bool utf8Locale);

}  // namespace tolvari::platform
