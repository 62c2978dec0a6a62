// The renderer against a terminal emulator (libvterm): whatever is drawn on
// the screen model, in whatever order, for a terminal with any of the
// abilities the renderer uses, the emulated terminal shows the model cell for
// cell (glyph, foreground and background) with its cursor at the model's
// cursor after every render.
//
// Input: one byte of terminal abilities, one byte of what the terminal does
// with a repeat (REP) the renderer sends (repeats anything, as libvterm and
// xterm do; only an ASCII character, as tmux does; nothing, as GNU screen
// does), whether its line-drawing set has a block, whether it wraps at once
// at the last column (and inserts), moves up by reverse index, and scrolls
// a region, then operations of
// three bytes each
// (what, and two arguments): cursor moves, colours, writes of one character
// or of a run of one character, clearing, new lines, the echo and erase of
// line input, renders, a lost terminal picture, a picture the terminal is
// told it shows already, and new abilities (among them the moves, colours
// and renditions an entry may leave out).
#include <cstdint>
#include <cstdio>
#include <string>

#include "codec/pen.h"
#include "codec/renderer.h"
#include "codec/terminal_traits.h"
#include "console/text_screen.h"
#include "fuzz_check.h"
#include "support/emulated_terminal.h"
#include "support/terminal_models.h"

namespace {

using namespace tolvari;
using codec::TerminalTraits;

testing::RepeatModel repeatModelFrom(std::uint8_t model) {
  switch (model & 3) {
    case 1:
      return testing::RepeatModel::kAsciiOnly;
    case 2:
      return testing::RepeatModel::kNothing;
    default:
      return testing::RepeatModel::kAnything;
  }
}

// What the emulated terminal does: with REP as the model byte says; at the
// last column and when erasing, as the traits say the terminal does.
testing::TerminalModel terminalModel(const TerminalTraits& traits, std::uint8_t model) {
  testing::TerminalModel terminal = repeatModelFrom(model);
  terminal.wrapsAtOnce = traits.wrapsAtOnce;
  terminal.erasesInDefault = !traits.backgroundErase;
  return terminal;
}

TerminalTraits traitsFrom(std::uint8_t bits, std::uint8_t model) {
  TerminalTraits traits;
  traits.colors = bits & 1      ? codec::ColorMode::kTrueColor
                  : bits & 0x80 ? codec::ColorMode::kPalette256
                                : codec::ColorMode::kSixteen;
  const bool block = (model & 4) != 0;
  traits.glyphs = !(bits & 2) ? codec::GlyphSet::kUtf8
                  : block     ? codec::GlyphSet::kLineDrawingAndBlock
                              : codec::GlyphSet::kLineDrawing;
  // A terminal that ignores REP is never told it has it.
  traits.repeat = (bits & 4) != 0 && repeatModelFrom(model) != testing::RepeatModel::kNothing;
  traits.eraseCharacters = (bits & 8) != 0;
  traits.backgroundErase = (bits & 16) != 0;
  traits.columnAddress = (model & 8) != 0;
  traits.addressByHvp = (model & 32) != 0;
  if ((model & 16) != 0) traits.colors = codec::ColorMode::kPlain;
  // A terminal that wraps at once is one that inserts (as ansi, cygwin and
  // sun do): its bottom right cell is written so.
  traits.wrapsAtOnce = traits.insertCharacter = (model & 32) != 0;
  traits.reverseIndex = (model & 64) != 0;
  traits.scrollRegion = (model & 128) != 0;
  return traits;
}

// What an entry may leave out, from a byte: the counted moves, carriage
// return, line feed and backspace, the moves by one step; the 8 colours in
// place of more (with bold or without); colour and reverse video.
void leaveOut(std::uint8_t bits, TerminalTraits& traits) {
  codec::CursorMoves& moves = traits.moves;
  if ((bits & 1) != 0) moves.up = moves.down = moves.forward = moves.back = false;
  if ((bits & 2) != 0) moves.carriageReturn = moves.lineFeed = moves.backspace = false;
  if ((bits & 4) != 0) moves.upOne = moves.downOne = moves.forwardOne = moves.backOne = false;
  // Scrolling a region takes line feeds.
  if (!moves.lineFeed) traits.scrollRegion = false;
  if ((bits & 8) != 0 && !codec::plainRendering(traits.colors))
    traits.colors = (bits & 16) != 0 ? codec::ColorMode::kEightBold : codec::ColorMode::kEight;
  // (SGR 0 stays: a terminal without it is never given a colour to lose,
  // and the emulator keeps the one the traits before left.)
  if ((bits & 32) != 0) traits.colors = codec::ColorMode::kPlainUnmarked;
}

// The screen's size, or a larger terminal of an odd size (the centre rounded
// down).
codec::TerminalSize sizeFrom(std::uint8_t bits) {
  return {bits & 64 ? kScreenRows + 6 : kScreenRows, bits & 32 ? kScreenColumns + 21 : kScreenColumns};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  TerminalTraits traits = traitsFrom(data[0], data[1]);
  const codec::TerminalSize terminalSize = sizeFrom(data[0]);
  testing::EmulatedTerminal terminal(terminalSize.rows, terminalSize.columns, terminalModel(traits, data[1]));
  codec::Renderer renderer(traits, terminalSize);
  TextScreen screen;
  std::string out;
  auto render = [&] {
    out.clear();
    renderer.render(screen.contents(), out);
    terminal.feed(out);
    const std::string differences = terminal.differencesFrom(screen.contents(), traits);
    if (!differences.empty()) std::fputs(differences.c_str(), stderr);
    FUZZ_CHECK(differences.empty());
  };
  for (std::size_t i = 2; i + 3 <= size; i += 3) {
    const std::uint8_t a = data[i + 1];
    const std::uint8_t b = data[i + 2];
    switch (data[i] % 12) {
      case 0:
        screen.moveCursor(a % kScreenRows, b % kScreenColumns);
        break;
      case 1:
        screen.setColor(a & 15, b & 15);
        break;
      case 2:
        screen.writeString(std::string(a % 100 + 1u, static_cast<char>(b)));
        break;
      case 3:
        screen.writeString(std::string{static_cast<char>(a), static_cast<char>(b)});
        break;
      case 4:
        screen.clearScreen();
        break;
      case 5:
        screen.newLine();
        break;
      case 6:
        screen.echo(a);
        break;
      case 7:
        screen.eraseBack();
        break;
      case 8:
        render();
        break;
      case 9:
        renderer.invalidate();
        break;
      case 10:
        // The terminal shows the screen (as after another program drew it),
        // its colours and cursor unknown to the renderer.
        render();
        renderer.assumeShown(screen.contents());
        break;
      case 11:
        // New abilities (a move to another terminal): everything repainted.
        // The emulator keeps its size and its ways of erasing; only the
        // rendering changes.
        // b: what its entry leaves out.
        traits = traitsFrom(static_cast<std::uint8_t>((a & 0x8F) | (data[0] & 0x70)), data[1]);
        leaveOut(b, traits);
        renderer.setTraits(traits);
        break;
    }
  }
  render();
  return 0;
}
