#pragma once

#include <cstdint>
#include <string_view>

#include "terminal/glyphs.h"

namespace tolvari::terminal {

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

// Whether the locale the environment names (LC_ALL, else LC_CTYPE, else LANG,
// the first that is set and not empty) encodes characters as UTF-8: its
// codeset, after the dot, is "UTF-8" in any spelling ("en_GB.UTF-8",
// "C.utf8", "de_DE.utf-8@euro"). Read from the names alone, without loading
// the locale: the terminal's encoding is what matters, and a UTF-8 locale the
// machine does not have installed still says the terminal speaks UTF-8.
bool localeIsUtf8(std::string_view lcAll, std::string_view lcCtype, std::string_view lang);

// Reads the traits from TERM, COLORTERM and whether the locale is UTF-8. The
// size is left at 80 x 25.
TerminalTraits traitsFor(std::string_view term, std::string_view colorTerm, bool utf8Locale);

}  // namespace tolvari::terminal
