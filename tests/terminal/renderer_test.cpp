// The renderer's output, fed to a real terminal emulator, must reproduce the
// screen model exactly, however the model changes between renders and
// whichever drawing shortcuts the terminal allows.
#include "terminal/renderer.h"

#include <gtest/gtest.h>
#include <vterm.h>

#include <random>

#include "console/cp437.h"
#include "support/screen_text.h"

namespace tolvari::terminal {
namespace {

// PC colour for each ANSI colour 0-7. The two orders swap the red and blue bits, so ANSI 1 (red)
// is PC 4 and ANSI 4 (blue) is PC 1; the table is therefore its own inverse.
constexpr std::array<int, 8> kPcOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};
// In PC order, so that an index here is directly the colour number of an attribute.
constexpr std::array<std::uint32_t, 16> kVga = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

// Turns the emulator's colour back into a PC colour 0-15. Bit 3 is brightness and passes through:
// index 11 gives entry 3, which is 6, plus 8, so 14, yellow. A palette index from 16 up or an RGB
// value outside the table gives -1, which matches no model colour and so is reported.
int pcColor(const VTermColor& c) {
  if (VTERM_COLOR_IS_INDEXED(&c))
    return c.indexed.idx < 16 ? kPcOfAnsi[c.indexed.idx & 7] + (c.indexed.idx & 8) : -1;
  const std::uint32_t rgb = (std::uint32_t{c.rgb.red} << 16) | (std::uint32_t{c.rgb.green} << 8) | c.rgb.blue;
  for (int i = 0; i < 16; ++i) {
    if (kVga[static_cast<std::size_t>(i)] == rgb) return i;
  }
  return -1;
}

// An emulated terminal fed with the renderer's bytes.
class Emulator {
 public:
  // UTF-8 has to be on before any bytes are fed, or the three bytes of a frame glyph would not be
  // read as one character. The screen belongs to the VTerm, so freeing that frees both.
  Emulator(int rows, int columns) : vt_(vterm_new(rows, columns)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_reset(screen_, 1);
  }
  ~Emulator() { vterm_free(vt_); }
  void feed(const std::string& bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }

  // Compares the model's 25 x 80 cells with the terminal's top left part, then the cursor; an
  // empty result means they agree. Foregrounds count even on blanks, so the renderer must get
  // those right too.
  std::string differencesFrom(const ScreenCells& model) const {
    std::string report;
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
        // The emulator reports an empty cell as character 0, which looks the same as a space; code
        // 0 in the model is treated alike below.
        const int code = cell.chars[0] == 0 ? ' ' : cp437CodeOfGlyph(cell.chars[0]);
        const Cell& want = model.cells[r][c];
        const int wantCode = want.code == 0 ? ' ' : want.code;
        const int fg = pcColor(cell.fg);
        const int bg = pcColor(cell.bg);
        if (code == wantCode && fg == foregroundOf(want.attribute) && bg == backgroundOf(want.attribute))
          continue;
        report += "row " + std::to_string(r) + " col " + std::to_string(c) + ": code " +
                  std::to_string(code) + " fg " + std::to_string(fg) + " bg " + std::to_string(bg) +
                  ", want code " + std::to_string(wantCode) + " attr " + std::to_string(want.attribute) +
                  "\n";
        // A badly wrong screen would list up to 2000 cells. Stopping here keeps the message
        // readable, at the price of leaving out the cursor.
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
};

// Random changes of the kinds the screens make: texts, runs of one character
// (frames, blanks), colour changes, scrolling, cursor moves.
void changeAtRandom(TextScreen& screen, std::mt19937& random) {
  // Gives 0 to n - 1, so n must be positive.
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const int kind = pick(6);
  // Colour and cursor change before the kind is looked at, so every kind also tests a cursor move,
  // and kind 5 is nothing else.
  screen.setColor(pick(16), pick(8));
  screen.moveCursor(pick(kScreenRows), pick(kScreenColumns));
  if (kind == 0) {  // a text of varied glyphs
    std::string text;
    for (int i = pick(40); i > 0; --i) text.push_back(static_cast<char>(pick(256)));
    screen.writeString(text);
  } else if (kind == 1) {  // a run of one glyph, as frames and blanks are drawn
    // Up to 99 characters, which is more than a row holds.
    screen.writeString(
        std::string(static_cast<std::size_t>(pick(100)), pick(2) ? ' ' : static_cast<char>(205)));
  } else if (kind == 2) {  // the same text again: a change of colour only
    const int row = screen.cursorRow();
    std::string same;
    for (int c = 0; c < 20 && c < kScreenColumns; ++c)
      same.push_back(static_cast<char>(screen.cell(row, c).code));
    // The text was read from column 0, so it must be written from there to land on the same cells.
    screen.moveCursor(row, 0);
    screen.writeString(same);
  } else if (kind == 3) {  // scrolling from the bottom row
    // Row 24 is the last one, so the new line has to scroll.
    screen.moveCursor(24, 0);
    screen.newLine();
  } else if (kind == 4) {
    screen.clearScreen();
  }
  // kind 5: only the cursor moved
}

struct RendererCase {
  const char* name;
  TerminalTraits traits;
};

TerminalTraits traits(bool repeat, bool erase, bool background, ColorMode colors, int columns) {
  TerminalTraits t;
  t.repeat = repeat;
  t.eraseCharacters = erase;
  t.backgroundErase = background;
  t.colors = colors;
  t.columns = columns;
  t.rows = 25;
  return t;
}

TEST(Renderer, ReproducesTheModelThroughEveryChangeAndTerminalKind) {
  const RendererCase cases[] = {
      {"xterm", traits(true, true, true, ColorMode::kSixteen, 80)},
      {"plain vt", traits(false, false, false, ColorMode::kSixteen, 80)},
      {"erase only", traits(false, true, true, ColorMode::kSixteen, 80)},
      {"truecolor, wide", traits(true, true, true, ColorMode::kTrueColor, 100)},
  };
  for (const RendererCase& c : cases) {
    // The same seed for each kind of terminal gives them all the same changes, and lets a failing
    // step be repeated.
    std::mt19937 random(20261222);
    Emulator terminal(25, c.traits.columns);
    // The renderer, emulator and model live through all 400 steps. Each render sends just the
    // changes since the last one, so a wrong idea of what is shown would come to light in a later
    // step.
    Renderer renderer(c.traits);
    TextScreen screen;
    for (int step = 0; step < 400; ++step) {
      // One to four changes are gathered before each render, so it also meets cells that were
      // changed more than once.
      for (int k = static_cast<int>(random() % 4); k >= 0; --k) changeAtRandom(screen, random);
      std::string out;
      renderer.render(screen.contents(), out);
      terminal.feed(out);
      const std::string differences = terminal.differencesFrom(screen.contents());
      // Stops at the first difference, as later steps would build on a screen that is already
      // wrong.
      ASSERT_EQ(differences, "") << c.name << ", step " << step;
    }
  }
}

TEST(Renderer, EmitsNothingWhenNothingChangedAndLittleForOneCell) {
  Renderer renderer(traits(true, true, true, ColorMode::kSixteen, 80));
  TextScreen screen;
  std::string out;
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[0m\x1b[37;40m\x1b[H\x1b[2J");  // clear, then nothing else to paint
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "");

  // The model counts from 0 and the escape sequence from 1, so row 10, column 40 is sent as 11;41.
  screen.moveCursor(10, 40);
  screen.setColor(kYellow, kLightGrey);
  screen.writeString("x");
  out.clear();
  renderer.render(screen.contents(), out);
  // Move, colour, glyph; the cursor is then already where the model has it.
  EXPECT_EQ(out, "\x1b[11;41H\x1b[93;47mx");

  screen.moveCursor(10, 42);
  screen.writeString("y");  // the gap has another colour: stepped over
  out.clear();
  renderer.render(screen.contents(), out);
  // After the "x" the cursor is in column 41 and the "y" belongs in column 42: one step right is
  // enough, and the colour is already set.
  EXPECT_EQ(out, "\x1b[Cy");
  screen.moveCursor(10, 40);
  screen.writeString("abc");
  out.clear();
  renderer.render(screen.contents(), out);
  screen.moveCursor(10, 40);
  screen.writeString("AbC");  // the unchanged "b" is in the colour in use: written again
  out.clear();
  renderer.render(screen.contents(), out);
  // The last render left the cursor in column 43, so three backspaces reach column 40. Writing the
  // "b" again takes one byte, fewer than a sequence that steps over it.
  EXPECT_EQ(out, "\b\b\bAbC");
}

TEST(Renderer, RepeatsRunsAndErasesBlanksWhereTheTerminalCan) {
  TextScreen screen;
  screen.setColor(kMagenta, kLightGrey);
  screen.writeString(std::string(79, static_cast<char>(205)));  // a frame line of "="
  Renderer repeating(traits(true, true, true, ColorMode::kSixteen, 80));
  std::string out;
  repeating.render(screen.contents(), out);
  // The glyph is sent once and then repeated 78 times, which makes the 79 of the line.
  EXPECT_NE(out.find("\xe2\x95\x90\x1b[78b"), std::string::npos) << out;
  EXPECT_LT(out.size(), 60u);

  Renderer plain(traits(false, false, false, ColorMode::kSixteen, 80));
  out.clear();
  plain.render(screen.contents(), out);
  EXPECT_EQ(out.find("\x1b[78b"), std::string::npos);
  // Without repetition each of the 79 glyphs takes its three UTF-8 bytes, 237 in all, before any
  // colours or moves.
  EXPECT_GT(out.size(), 79u * 3);
}

TEST(Renderer, TrueColourUsesTheVgaPaletteAndSixteenColoursTheAnsiOrder) {
  // Bright foregrounds start at 90 and plain ones at 30, each plus the ANSI number: yellow is
  // bright ANSI 3, so 93. Backgrounds start at 40.
  EXPECT_EQ(colorParameters(makeAttribute(kYellow, kLightGrey), ColorMode::kSixteen), "93;47");
  EXPECT_EQ(colorParameters(makeAttribute(kBlue, kRed), ColorMode::kSixteen), "34;41");
  EXPECT_EQ(colorParameters(makeAttribute(kBrown, kCyan), ColorMode::kSixteen), "33;46");
  EXPECT_EQ(colorParameters(makeAttribute(kLightRed, kBlue), ColorMode::kSixteen), "91;44");
  EXPECT_EQ(colorParameters(makeAttribute(kYellow, kMagenta), ColorMode::kTrueColor),
            "38;2;255;255;85;48;2;170;0;170");
}

TEST(Renderer, AssumedContentsAreNotPaintedAgain) {
  TextScreen screen;
  screen.setColor(kYellow, kLightGrey);
  screen.moveCursor(9, 25);
  screen.writeString("drawn by someone else");
  Renderer renderer(traits(true, true, true, ColorMode::kSixteen, 80));
  // Tells the renderer what is on the terminal already, so the first render neither clears nor
  // paints. The text of 21 characters from column 25 leaves the cursor in column 46, sent as 47.
  renderer.assumeShown(screen.contents());
  std::string out;
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[10;47H");  // only the cursor is placed, absolutely
}

}  // namespace
}  // namespace tolvari::terminal
