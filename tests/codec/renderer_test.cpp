// The renderer's output, fed to a real terminal emulator, must reproduce the
// screen model exactly, however the model changes between renders and
// whichever drawing shortcuts the terminal allows.
#include "codec/renderer.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>

#include "console/cp437.h"
#include "support/random_screens.h"
#include "support/screen_text.h"
#include "support/terminal_models.h"

namespace tolvari::codec {
namespace {

using testing::RepeatModel;

// The PC colour a cell's colour stands for; the terminal's default colours
// are light grey on black (whenDefault).
int pcColor(const VTermColor& c, ColorMode mode, int whenDefault) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&c) || VTERM_COLOR_IS_DEFAULT_BG(&c)) return whenDefault;
  if (mode == ColorMode::kPlain) return -1;
  if (VTERM_COLOR_IS_INDEXED(&c)) return testing::pcColorOfIndex(c.indexed.idx, mode);
  if (mode != ColorMode::kTrueColor) return -1;
  return testing::pcColorOfRgb((std::uint32_t{c.rgb.red} << 16) | (std::uint32_t{c.rgb.green} << 8) |
                               c.rgb.blue);
}

// The glyph the emulator should show for a code: libvterm's line-drawing set
// has no block, so a block given as that set's "0" shows as "0".
char32_t expectedGlyph(std::uint8_t code, GlyphSet set) {
  if (set == GlyphSet::kUtf8) return code == 0 ? U' ' : kCp437Glyphs[code];
  const Glyph glyph = glyphOf(code, set);
  return glyph.charset == Charset::kLineDrawing ? testing::decLineDrawingGlyph(glyph.bytes[0])
                                                : static_cast<char32_t>(glyph.bytes[0]);
}

// An emulated terminal fed with the renderer's bytes.
class Emulator {
 public:
  Emulator(int rows, int columns, const TerminalTraits& traits, RepeatModel repeats)
      : vt_(vterm_new(rows, columns)), traits_(traits), repeats_(repeats) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  void feed(const std::string& bytes) {
    const std::string shown = testing::applyRepeatModel(bytes, repeats_);
    vterm_input_write(vt_, shown.data(), shown.size());
  }

  std::string differencesFrom(const ScreenCells& model) const {
    std::string report;
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
        const char32_t glyph = cell.chars[0] == 0 ? U' ' : cell.chars[0];
        const Cell& want = model.cells[r][c];
        const char32_t wantGlyph = expectedGlyph(want.code, traits_.glyphs);
        const int fg = pcColor(cell.fg, traits_.colors, kLightGrey);
        const int bg = pcColor(cell.bg, traits_.colors, kBlack);
        // The plain rendering: no colour at all, reverse video where the
        // attribute asks for it; the colours elsewhere, never reverse.
        const bool plain = traits_.colors == ColorMode::kPlain;
        const bool colorsRight =
            plain ? fg == kLightGrey && bg == kBlack
                  : fg == foregroundOf(want.attribute) && bg == backgroundOf(want.attribute);
        const bool reverseRight = (cell.attrs.reverse != 0) == (plain && shownInReverse(want.attribute));
        if (glyph == wantGlyph && colorsRight && reverseRight) continue;
        report += "row " + std::to_string(r) + " col " + std::to_string(c) + ": U+" +
                  std::to_string(static_cast<unsigned>(glyph)) + " fg " + std::to_string(fg) + " bg " +
                  std::to_string(bg) + (cell.attrs.reverse != 0 ? " reverse" : "") + ", want code " +
                  std::to_string(want.code) + " attr " + std::to_string(want.attribute) + "\n";
        if (report.size() > 2000) return report;
      }
    }
    VTermPos cursor{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &cursor);
    if (cursor.row != model.cursorRow || cursor.col != model.cursorColumn) {
      report += "cursor at " + std::to_string(cursor.row) + "," + std::to_string(cursor.col) + "\n";
    }
    return report;
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
  TerminalTraits traits_;
  RepeatModel repeats_;
};

struct RendererCase {
  const char* name;
  TerminalTraits traits;
  RepeatModel repeats = RepeatModel::kAnything;
  int columns = kScreenColumns;  // the terminal's width
};

TerminalTraits traits(bool repeat, bool erase, bool background, ColorMode colors,
                      GlyphSet glyphs = GlyphSet::kUtf8) {
  TerminalTraits t;
  t.repeat = repeat;
  t.eraseCharacters = erase;
  t.backgroundErase = background;
  t.colors = colors;
  t.glyphs = glyphs;
  t.columnAddress = repeat || erase;  // the terminals with either have CHA; a VT100 has neither
  return t;
}

TEST(Renderer, ReproducesTheModelThroughEveryChangeAndTerminalKind) {
  const RendererCase cases[] = {
      {"xterm", traits(true, true, true, ColorMode::kSixteen)},
      {"plain vt", traits(false, false, false, ColorMode::kSixteen)},
      {"erase only", traits(false, true, true, ColorMode::kSixteen)},
      {"truecolor, wide", traits(true, true, true, ColorMode::kTrueColor), RepeatModel::kAnything, 100},
      // Terminals that repeat only ASCII (tmux) or nothing (GNU screen): a
      // repeat of anything else would leave cells unwritten.
      {"tmux", traits(true, true, true, ColorMode::kPalette256), RepeatModel::kAsciiOnly},
      {"GNU screen", traits(false, false, false, ColorMode::kSixteen), RepeatModel::kNothing},
      {"tmux, line drawing", traits(true, true, true, ColorMode::kPalette256, GlyphSet::kLineDrawingAndBlock),
       RepeatModel::kAsciiOnly},
      {"GNU screen, line drawing", traits(false, false, false, ColorMode::kSixteen, GlyphSet::kLineDrawing),
       RepeatModel::kNothing},
      {"GNU screen, 256 colours", traits(false, false, false, ColorMode::kPalette256), RepeatModel::kNothing},
      // The plain rendering, with and without erasing and repeating.
      {"plain, vt100", traits(false, false, false, ColorMode::kPlain, GlyphSet::kLineDrawing)},
      {"plain, xterm", traits(true, true, true, ColorMode::kPlain)},
      {"plain, tmux", traits(true, true, true, ColorMode::kPlain), RepeatModel::kAsciiOnly},
  };
  for (const RendererCase& c : cases) {
    std::mt19937 random(20261222);
    Emulator terminal(kScreenRows, c.columns, c.traits, c.repeats);
    Renderer renderer(c.traits, {kScreenRows, c.columns});
    TextScreen screen;
    for (int step = 0; step < 400; ++step) {
      for (int k = static_cast<int>(random() % 4); k >= 0; --k) testing::changeAtRandom(screen, random);
      std::string out;
      renderer.render(screen.contents(), out);
      terminal.feed(out);
      const std::string differences = terminal.differencesFrom(screen.contents());
      ASSERT_EQ(differences, "") << c.name << ", step " << step;
    }
  }
}

TEST(Renderer, EmitsNothingWhenNothingChangedAndLittleForOneCell) {
  Renderer renderer(traits(true, true, true, ColorMode::kSixteen));
  TextScreen screen;
  std::string out;
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[0m\x1b[37;40m\x1b[H\x1b[J");  // clear, then nothing else to paint
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "");

  screen.moveCursor(10, 40);
  screen.setColor(kYellow, kLightGrey);
  screen.writeString("x");
  out.clear();
  renderer.render(screen.contents(), out);
  // Move, colour, the ASCII set (the terminal could have had the other) and
  // the glyph; the cursor is then already where the model has it.
  EXPECT_EQ(out, "\x1b[11;41H\x1b[93;47m\x1b(Bx");

  screen.moveCursor(10, 42);
  screen.writeString("y");  // the gap has another colour: stepped over
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[Cy");
  screen.moveCursor(10, 40);
  screen.writeString("abc");
  out.clear();
  renderer.render(screen.contents(), out);
  screen.moveCursor(10, 40);
  screen.writeString("AbC");  // the unchanged "b" is in the colour in use: written again
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\b\b\bAbC");
}

TEST(Renderer, RepeatsOnlyAsciiCharactersAndOnlyWhereTheTerminalCan) {
  TextScreen screen;
  screen.setColor(kMagenta, kLightGrey);
  screen.writeString(std::string(79, static_cast<char>(205)));  // a frame line of "═"
  screen.moveCursor(1, 0);
  screen.writeString(std::string(79, '*'));
  std::string frameLine;
  for (int i = 0; i < 79; ++i) frameLine += "\xe2\x95\x90";

  Renderer repeating(traits(true, true, true, ColorMode::kSixteen));
  std::string out;
  repeating.render(screen.contents(), out);
  EXPECT_NE(out.find(frameLine), std::string::npos) << out;  // no repeat after "═"
  EXPECT_NE(out.find("*\x1b[78b"), std::string::npos) << out;

  // In the line-drawing set "═" is the ASCII "q": repeated.
  Renderer lineDrawing(traits(true, true, true, ColorMode::kSixteen, GlyphSet::kLineDrawing));
  out.clear();
  lineDrawing.render(screen.contents(), out);
  EXPECT_NE(out.find("\x1b(0q\x1b[78b"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1b(B*\x1b[78b"), std::string::npos) << out;

  Renderer plain(traits(false, false, false, ColorMode::kSixteen));
  out.clear();
  plain.render(screen.contents(), out);
  EXPECT_EQ(out.find('b'), std::string::npos) << out;
  EXPECT_NE(out.find(std::string(79, '*')), std::string::npos);
}

TEST(Renderer, ColoursInEachMode) {
  EXPECT_EQ(colorParameters(makeAttribute(kYellow, kLightGrey), ColorMode::kSixteen), "93;47");
  EXPECT_EQ(colorParameters(makeAttribute(kBlue, kRed), ColorMode::kSixteen), "34;41");
  EXPECT_EQ(colorParameters(makeAttribute(kBrown, kCyan), ColorMode::kSixteen), "33;46");
  EXPECT_EQ(colorParameters(makeAttribute(kLightRed, kBlue), ColorMode::kSixteen), "91;44");
  EXPECT_EQ(colorParameters(makeAttribute(kYellow, kMagenta), ColorMode::kTrueColor),
            "38;2;255;255;85;48;2;170;0;170");
  EXPECT_EQ(colorParameters(makeAttribute(kYellow, kLightGrey), ColorMode::kPalette256), "38;5;228;48;5;145");
  EXPECT_EQ(colorParameters(makeAttribute(kWhite, kBlack), ColorMode::kPalette256), "38;5;231;48;5;16");
}

// The cleared screen the programs end on is one erase, not 25 rows of
// blanks: in light grey on black where the terminal erases in the current
// colours, in the terminal's own colours where it does not (GNU screen) and
// in the plain rendering. Drawing again afterwards paints what it must.
TEST(Renderer, AClearedScreenIsOneErase) {
  const struct {
    const char* name;
    TerminalTraits traits;
    const char* erase;
  } cases[] = {
      {"GNU screen", traits(false, false, false, ColorMode::kPalette256), "\x1b[0m\x1b[H\x1b[J"},
      {"xterm", traits(true, true, true, ColorMode::kPalette256),
       "\x1b[0m\x1b[38;5;145;48;5;16m\x1b[H\x1b[J"},
      {"plain", traits(false, false, false, ColorMode::kPlain), "\x1b[0m\x1b[H\x1b[J"},
  };
  for (const auto& c : cases) {
    TextScreen screen;
    screen.setColor(kYellow, kLightGrey);
    screen.writeString(std::string(80 * 24, 'x'));
    Renderer renderer(c.traits);
    std::string out;
    renderer.render(screen.contents(), out);
    screen.clearScreen();
    out.clear();
    renderer.render(screen.contents(), out);
    EXPECT_EQ(out, c.erase) << c.name;
    out.clear();
    renderer.render(screen.contents(), out);
    EXPECT_EQ(out, "") << c.name;
    screen.moveCursor(3, 4);
    screen.writeString("z");
    out.clear();
    renderer.render(screen.contents(), out);
    EXPECT_NE(out.find('z'), std::string::npos) << c.name;
  }
}

// The plain rendering: two renditions only, normal and reverse video (no
// 27, which the VT100 lacks), and cells whose colours differ but look the
// same are not written again.
TEST(Renderer, PlainRenderingInNormalAndReverseVideo) {
  TextScreen screen;
  screen.setColor(kYellow, kLightGrey);
  screen.writeString("ab");
  screen.setColor(kYellow, kBlue);
  screen.writeString("c");
  screen.setColor(kLightGrey, kBlack);
  screen.writeString("d");
  Renderer renderer(traits(false, false, false, ColorMode::kPlain));
  std::string out;
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out.substr(0, 10), "\x1b[0m\x1b[H\x1b[J") << out;
  EXPECT_NE(out.find("ab\x1b[7mc\x1b[0md"), std::string::npos) << out;
  EXPECT_EQ(out.find("\x1b[27m"), std::string::npos);
  EXPECT_EQ(out.find("38;"), std::string::npos);
  screen.moveCursor(0, 0);
  screen.setColor(kMagenta, kLightGrey);
  screen.writeString("ab");  // another colour, the same look: only the cursor moves
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\b\b");
  EXPECT_EQ(colorParameters(makeAttribute(kYellow, kBlue), ColorMode::kPlain), "0;7");
  EXPECT_EQ(colorParameters(makeAttribute(kLightGrey, kRed), ColorMode::kPlain), "0;7");
  EXPECT_EQ(colorParameters(makeAttribute(kMagenta, kLightGrey), ColorMode::kPlain), "0");
}

TEST(Renderer, AssumedContentsAreNotPaintedAgain) {
  TextScreen screen;
  screen.setColor(kYellow, kLightGrey);
  screen.moveCursor(9, 25);
  screen.writeString("drawn by someone else");
  Renderer renderer(traits(true, true, true, ColorMode::kSixteen));
  renderer.assumeShown(screen.contents());
  std::string out;
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[10;47H");  // only the cursor is placed, absolutely
}

}  // namespace
}  // namespace tolvari::codec
