#pragma once

// What real terminals make of the renderer's bytes where they differ from a
// terminal emulator that implements everything (libvterm), and how their
// colours and line-drawing characters read back as PC colours and glyphs.
#include <cstdint>
#include <string>
#include <string_view>

#include "codec/terminal_traits.h"

namespace tolvari::testing {

// What a terminal does with REP (CSI n b).
enum class RepeatModel : std::uint8_t {
  kAnything,   // repeats whatever character came last (xterm, libvterm)
  kAsciiOnly,  // repeats only an ASCII character written just before (tmux)
  kNothing,    // ignores REP altogether (GNU screen)
};

// What a terminal does besides, where libvterm (which waits at the last
// column, as xterm does, and erases in the current background) differs.
struct TerminalModel {
  TerminalModel(RepeatModel repeatModel = RepeatModel::kAnything) : repeats(repeatModel) {}  // NOLINT
  RepeatModel repeats;
  // The cursor goes on to the next row as soon as a character is written
  // into the last column, and scrolls the screen from the bottom right cell
  // (terminfo's am without xenl).
  bool wrapsAtOnce = false;
  // Erasing, inserting and scrolling leave blanks in the terminal's default
  // colours, not the current background (no bce).
  bool erasesInDefault = false;
};

// The bytes with every REP the model's terminal would ignore taken out, for
// a terminal emulator that repeats anything. The bytes are whole sequences.
inline std::string applyRepeatModel(std::string_view bytes, RepeatModel model) {
  if (model == RepeatModel::kAnything) return std::string(bytes);
  std::string kept;
  bool afterAscii = false;  // the last thing was an ASCII character
  for (std::size_t i = 0; i < bytes.size();) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (byte == 0x1b && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && (bytes[end] < 0x40 || bytes[end] > 0x7e)) ++end;
      const bool repeat = end < bytes.size() && bytes[end] == 'b';
      if (!repeat || (model == RepeatModel::kAsciiOnly && afterAscii))
        kept.append(bytes.substr(i, end + 1 - i));
      afterAscii = false;
      i = end + 1;
      continue;
    }
    if (byte == 0x1b) {
      // ESC and its intermediates and final: a character set selection, an
      // index, and so on.
      std::size_t end = i + 1;
      while (end < bytes.size() && static_cast<unsigned char>(bytes[end]) >= 0x20 &&
             static_cast<unsigned char>(bytes[end]) <= 0x2f)
        ++end;
      kept.append(bytes.substr(i, end + 1 - i));
      afterAscii = false;
      i = end + 1;
      continue;
    }
    afterAscii = byte >= 0x20 && byte < 0x7f;
    kept.push_back(static_cast<char>(byte));
    ++i;
  }
  return kept;
}

// The glyph the DEC line-drawing set shows for a character, as xterm and
// libvterm have it: the lines, corners, tees and cross; any other character
// shows itself.
inline char32_t decLineDrawingGlyph(char c) {
  switch (c) {
    case 'j':
      return U'\u2518';
    case 'k':
      return U'\u2510';
    case 'l':
      return U'\u250C';
    case 'm':
      return U'\u2514';
    case 'n':
      return U'\u253C';
    case 'q':
      return U'\u2500';
    case 't':
      return U'\u251C';
    case 'u':
      return U'\u2524';
    case 'v':
      return U'\u2534';
    case 'w':
      return U'\u252C';
    case 'x':
      return U'\u2502';
    default:
      return static_cast<char32_t>(static_cast<unsigned char>(c));
  }
}

// The PC colour a terminal colour stands for in the given mode, or -1: an
// ANSI colour number (0-15) in 16 colours (0-7 in 8), an entry of the
// 256-colour palette in 256 colours, a 24-bit value in true colour. An index
// given where 24-bit colour is wanted, or the other way round, is none.
inline int pcColorOfIndex(int index, codec::ColorMode mode) {
  const bool eight = mode == codec::ColorMode::kEightBold || mode == codec::ColorMode::kEight;
  for (int pc = 0; pc < 16; ++pc) {
    const codec::PcColor& color = codec::kPcColors[static_cast<std::size_t>(pc)];
    if (mode == codec::ColorMode::kSixteen && color.ansi == index) return pc;
    if (eight && index < 8 && color.ansi == index) return pc;
    if (mode == codec::ColorMode::kPalette256 && color.palette256 == index) return pc;
  }
  return -1;
}

inline int pcColorOfRgb(std::uint32_t rgb) {
  for (int pc = 0; pc < 16; ++pc) {
    if (codec::kPcColors[static_cast<std::size_t>(pc)].vga == rgb) return pc;
  }
  return -1;
}

}  // namespace tolvari::testing
