// The renderer against a terminal emulator (libvterm): whatever is drawn on
// the screen model, in whatever order, for a terminal with any of the
// abilities the renderer uses, the emulated terminal shows the model cell for
// cell (glyph, foreground and background) with its cursor at the model's
// cursor after every render.
//
// Input: one byte of terminal abilities, one byte of what the terminal does
// with a repeat (REP) the renderer sends (repeats anything, as libvterm and
// xterm do; only an ASCII character, as tmux does; nothing, as GNU screen
// does) and whether its line-drawing set has a block, then operations of
// three bytes each
// (what, and two arguments): cursor moves, colours, writes of one character
// or of a run of one character, clearing, new lines, the echo and erase of
// line input, renders, a lost terminal picture, a picture the terminal is
// told it shows already, and new abilities.
#include <vterm.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "codec/glyphs.h"
#include "codec/renderer.h"
#include "codec/terminal_traits.h"
#include "console/text_screen.h"
#include "fuzz_check.h"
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
  if ((model & 16) != 0) traits.colors = codec::ColorMode::kPlain;
  return traits;
}

codec::TerminalSize sizeFrom(std::uint8_t bits) {
  return {bits & 64 ? kScreenRows + 5 : kScreenRows, bits & 32 ? kScreenColumns + 20 : kScreenColumns};
}

// The colour a terminal cell shows, as a PC colour; -1 when it is none or
// not in the form the colour mode gives.
int pcColor(const VTermColor& color, int whenDefault, codec::ColorMode mode) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color)) return whenDefault;
  if (VTERM_COLOR_IS_INDEXED(&color)) return testing::pcColorOfIndex(color.indexed.idx, mode);
  if (mode != codec::ColorMode::kTrueColor) return -1;
  return testing::pcColorOfRgb(static_cast<std::uint32_t>(color.rgb.red) << 16 |
                               static_cast<std::uint32_t>(color.rgb.green) << 8 | color.rgb.blue);
}

char32_t decodeUtf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return lead;
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  char32_t c = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra && k < bytes.size(); ++k) c = c << 6 | (bytes[k] & 0x3F);
  return c;
}

// The glyph the emulator shows for a code; libvterm's line-drawing set has no
// block, so a block given as that set's "0" shows as "0".
char32_t expectedGlyph(std::uint8_t code, codec::GlyphSet set) {
  const codec::Glyph glyph = codec::glyphOf(code, set);
  if (glyph.charset == codec::Charset::kLineDrawing) return testing::decLineDrawingGlyph(glyph.bytes[0]);
  return decodeUtf8(glyph.bytes);
}

class EmulatedTerminal {
 public:
  EmulatedTerminal(codec::TerminalSize size, testing::RepeatModel repeats)
      : vterm_(vterm_new(size.rows, size.columns)), repeats_(repeats) {
    vterm_set_utf8(vterm_, 1);
    screen_ = vterm_obtain_screen(vterm_);
    vterm_screen_reset(screen_, 1);
  }
  ~EmulatedTerminal() { vterm_free(vterm_); }
  EmulatedTerminal(const EmulatedTerminal&) = delete;
  EmulatedTerminal& operator=(const EmulatedTerminal&) = delete;

  void show(const std::string& bytes) {
    const std::string shown = testing::applyRepeatModel(bytes, repeats_);
    vterm_input_write(vterm_, shown.data(), shown.size());
  }

  void expectShows(const TextScreen& model, const TerminalTraits& traits) const {
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
        const Cell& want = model.cell(r, c);
        const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
        const char32_t glyph = expectedGlyph(want.code, traits.glyphs);
        // The plain rendering shows no colour at all, and reverse video
        // where the renderer sets a cell apart; the others never reverse.
        const bool plain = traits.colors == codec::ColorMode::kPlain;
        const int foreground = pcColor(cell.fg, kLightGrey, traits.colors);
        const int background = pcColor(cell.bg, kBlack, traits.colors);
        const int wantForeground = plain ? kLightGrey : foregroundOf(want.attribute);
        const int wantBackground = plain ? kBlack : backgroundOf(want.attribute);
        const bool reverse = cell.attrs.reverse != 0;
        const bool wantReverse = plain && codec::shownInReverse(want.attribute);
        if (shown != glyph || foreground != wantForeground || background != wantBackground ||
            reverse != wantReverse) {
          std::fprintf(stderr,
                       "row %d column %d shows U+%04X in %d on %d, the screen has U+%04X in %d on %d\n", r, c,
                       static_cast<unsigned>(shown), foreground, background, static_cast<unsigned>(glyph),
                       foregroundOf(want.attribute), backgroundOf(want.attribute));
        }
        FUZZ_CHECK(shown == glyph);
        FUZZ_CHECK(foreground == wantForeground);
        FUZZ_CHECK(background == wantBackground);
        FUZZ_CHECK(reverse == wantReverse);
      }
    }
    VTermPos cursor{};
    vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &cursor);
    if (cursor.row != model.cursorRow() || cursor.col != model.cursorColumn()) {
      std::fprintf(stderr, "the cursor is at %d, %d; the screen has it at %d, %d\n", cursor.row, cursor.col,
                   model.cursorRow(), model.cursorColumn());
    }
    FUZZ_CHECK(cursor.row == model.cursorRow() && cursor.col == model.cursorColumn());
  }

 private:
  VTerm* vterm_;
  VTermScreen* screen_;
  testing::RepeatModel repeats_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  TerminalTraits traits = traitsFrom(data[0], data[1]);
  const codec::TerminalSize terminalSize = sizeFrom(data[0]);
  EmulatedTerminal terminal(terminalSize, repeatModelFrom(data[1]));
  codec::Renderer renderer(traits, terminalSize);
  TextScreen screen;
  std::string out;
  auto render = [&] {
    out.clear();
    renderer.render(screen.contents(), out);
    terminal.show(out);
    terminal.expectShows(screen, traits);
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
        // The emulator keeps its size; only the rendering changes.
        traits = traitsFrom(static_cast<std::uint8_t>((a & 0x9F) | (data[0] & 0x60)), data[1]);
        renderer.setTraits(traits);
        break;
    }
  }
  render();
  return 0;
}
