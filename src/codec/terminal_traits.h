#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/glyphs.h"
#include "codec/terminfo_entry.h"

namespace tolvari::codec {

enum class ColorMode : std::uint8_t {
  kPlain,       // no colour at all: attributes only (reverse video)
  kSixteen,     // the 16 ANSI colours, PC colours mapped onto them
  kPalette256,  // the entries of the 256-colour palette nearest the PC's
  kTrueColor,   // 24-bit colour: the PC's own palette
  // The 8 ANSI colours: a bright PC colour is its normal one, as the
  // foreground in bold (which such terminals show bright).
  kEightBold,
  // The 8 ANSI colours where the terminal has no bold: a bright PC colour is
  // its normal one.
  kEight,
  // No colour and no reverse video (the terminal has none, or no way back
  // from it): every cell in the terminal's own rendition.
  kPlainUnmarked,
};

// How each PC colour is given to a terminal, colour by colour: its VGA value
// (for 24-bit colour), its ANSI colour number, and the entry of the
// 256-colour palette (the 6 x 6 x 6 cube and the grey ramp, the entries
// every such terminal has alike) nearest to the VGA value, but for two
// chosen so that every text on its background the screens show stays as
// readable as on the PC (WCAG contrast within 5 %): light grey is the
// cube's afafaf, not the ramp's nearer a8a8a8, so magenta on it and it on
// red keep their contrast; yellow is ffff87, not ffff5f, so yellow on light
// grey, the screens' main text, keeps its own.
struct PcColor {
  std::uint32_t vga;
  std::uint8_t ansi;
  std::uint8_t palette256;
};

inline constexpr std::array<PcColor, 16> kPcColors = {{
    {0x000000, 0, 16},    // black: 000000
    {0x0000AA, 4, 19},    // blue: 0000af
    {0x00AA00, 2, 34},    // green: 00af00
    {0x00AAAA, 6, 37},    // cyan: 00afaf
    {0xAA0000, 1, 124},   // red: af0000
    {0xAA00AA, 5, 127},   // magenta: af00af
    {0xAA5500, 3, 130},   // brown: af5f00
    {0xAAAAAA, 7, 145},   // light grey: afafaf
    {0x555555, 8, 240},   // dark grey: 585858
    {0x5555FF, 12, 63},   // light blue: 5f5fff
    {0x55FF55, 10, 83},   // light green: 5fff5f
    {0x55FFFF, 14, 87},   // light cyan: 5fffff
    {0xFF5555, 9, 203},   // light red: ff5f5f
    {0xFF55FF, 13, 207},  // light magenta: ff5fff
    {0xFFFF55, 11, 228},  // yellow: ffff87
    {0xFFFFFF, 15, 231},  // white: ffffff
}};

// What the terminal can do, as far as drawing goes.
struct TerminalTraits {
  ColorMode colors = ColorMode::kSixteen;
  GlyphSet glyphs = GlyphSet::kUtf8;
  bool repeat = false;           // REP repeats the last character, if it is ASCII
  bool eraseLine = true;         // EL blanks the rest of the row (all but a few have it)
  bool eraseCharacters = false;  // ECH blanks cells in the current colours
  bool backgroundErase = false;  // clearing paints the current background
  bool columnAddress = false;    // CHA moves to a column (the VT100 has none)
  // The cursor is addressed by HVP (CSI row ; column f), the form the
  // terminal's entry gives, rather than by CUP (CSI row ; column H).
  bool addressByHvp = false;
  // A character written into the last column takes the cursor to the next
  // row at once, and in the bottom right cell scrolls the screen (am without
  // xenl); else the cursor waits at the column for the next character.
  bool wrapsAtOnce = false;
  bool insertCharacter = false;  // ICH inserts a blank cell at the cursor
  bool reverseIndex = false;     // RI moves up a row
  // A scrolling region (DECSTBM) scrolled by line feed and reverse index.
  bool scrollRegion = false;
  CursorMoves moves = kAnsiMoves;  // besides the cursor address
  // SGR 0 gives the terminal's own colours and rendition back.
  bool resetsRendition = true;

  // Ordered field by field: terminals of the same traits are drawn alike.
  friend auto operator<=>(const TerminalTraits&, const TerminalTraits&) = default;
};

// What the environment tells of the terminal: its variables, as the host
// read them, and its terminfo entry when one was found.
struct TerminalEnvironment {
  std::string_view term;                 // TERM
  std::string_view colorTerm;            // COLORTERM
  std::string_view screenSession;        // STY, set inside GNU screen
  std::string_view tmux;                 // TMUX, set inside tmux
  bool utf8Locale = false;               // the locale's codeset is UTF-8 (localeIsUtf8)
  bool noColor = false;                  // NO_COLOR set and not empty
  const TerminfoEntry* entry = nullptr;  // TERM's entry; null when none was found
};

// Whether the locale the environment names (LC_ALL, else LC_CTYPE, else LANG,
// the first that is set and not empty) encodes characters as UTF-8: its
// codeset, after the dot, is "UTF-8" in any spelling ("en_GB.UTF-8",
// "C.utf8", "de_DE.utf-8@euro"). Read from the names alone, without loading
// the locale: the terminal's encoding is what matters, and a UTF-8 locale the
// machine does not have installed still says the terminal speaks UTF-8.
bool localeIsUtf8(std::string_view lcAll, std::string_view lcCtype, std::string_view lang);

// The traits of the terminal the environment describes, by a table of rules
// matched against it: for each ability the first rule that matches and says
// something decides; an ability no rule decides is what the terminal's
// terminfo entry declares, and without an entry the plainest choice (16
// colours, no repeat, no erasing in colour). So a measured rule wins over an
// entry that says otherwise. NO_COLOR (set and not empty) makes the colours
// plain, whatever the terminal shows.
TerminalTraits traitsFor(const TerminalEnvironment& environment);

// Why the terminal the environment describes cannot show the screens: one
// sentence naming the problem and what to do; "" when it can. termSet tells
// an unset TERM from an empty one. A terminal cannot when TERM is unset,
// empty or longer than any type's name, and when it cannot address the
// cursor and clear its screen in the ANSI form: a printing (hardcopy)
// terminal, one without cursor addressing, or one that addresses the cursor
// or clears otherwise. Its entry decides where there is one; without one, a
// table of the names of such terminals.
std::string terminalTypeProblem(const TerminalEnvironment& environment, bool termSet);

}  // namespace tolvari::codec
