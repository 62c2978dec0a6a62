// The renderer's output, fed to a real terminal emulator, must reproduce the
// screen model exactly, however the model changes between renders and
// whichever drawing shortcuts the terminal allows.
#include "codec/renderer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <random>

#include "support/emulated_terminal.h"
#include "support/headless_tolvari.h"
#include "support/random_screens.h"
#include "support/regular_expression.h"
#include "support/screen_text.h"
#include "support/terminal_models.h"

namespace tolvari::codec {
namespace {

using testing::RepeatModel;
using testing::TerminalModel;

struct RendererCase {
  const char* name;
  TerminalTraits traits;
  TerminalModel model = RepeatModel::kAnything;
  TerminalSize size{};  // the terminal's
  int steps = 400;
  // Sequences the terminal must never be sent (its entry does not declare
  // them), as a pattern; none where null.
  const char* never = nullptr;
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
  t.reverseIndex = true;
  return t;
}

TerminalTraits hvp(TerminalTraits t) {
  t.addressByHvp = true;
  return t;
}

TerminalTraits scrolling(TerminalTraits t) {
  t.scrollRegion = true;
  return t;
}

TerminalTraits withoutEraseLine(TerminalTraits t) {
  t.eraseLine = false;
  return t;
}

// A terminal whose entry gives no move but the cursor address: no carriage
// return, line feed, backspace or reverse index, no CUU, CUD, CUF or CUB
// (tvi970 declares neither carriage return nor line feed).
TerminalTraits addressOnly(TerminalTraits t) {
  t.moves = {};
  t.reverseIndex = false;
  t.columnAddress = false;
  return t;
}

// One whose entry gives the moves by one step only (cuu1 and the like, no
// count), and no backspace.
TerminalTraits stepsOnly(TerminalTraits t) {
  t.moves.up = t.moves.down = t.moves.forward = t.moves.back = false;
  t.moves.backspace = false;
  return t;
}

TerminalTraits withoutReset(TerminalTraits t) {
  t.resetsRendition = false;
  return t;
}

TerminalModel erasesInDefault() {
  TerminalModel model;
  model.erasesInDefault = true;
  return model;
}

TerminalTraits wrapsAtOnce(TerminalTraits t, bool insert) {
  t.wrapsAtOnce = true;
  t.insertCharacter = insert;
  return t;
}

// A terminal that wraps at once, erasing in its default colours unless told
// it erases in colour.
TerminalModel wrapsAtOnce(bool erasesInDefault = true) {
  TerminalModel model;
  model.wrapsAtOnce = true;
  model.erasesInDefault = erasesInDefault;
  return model;
}

std::vector<RendererCase> terminalKinds() {
  const RendererCase cases[] = {
      {"xterm", traits(true, true, true, ColorMode::kSixteen)},
      {"plain vt", traits(false, false, false, ColorMode::kSixteen)},
      {"erase only", traits(false, true, true, ColorMode::kSixteen)},
      // Larger terminals: the picture at the centre, the surround untouched.
      {"truecolor, wide", traits(true, true, true, ColorMode::kTrueColor), RepeatModel::kAnything, {25, 100}},
      {"xterm, 81 x 26", traits(true, true, true, ColorMode::kSixteen), RepeatModel::kAnything, {26, 81}},
      {"xterm, 120 x 40",
       traits(true, true, true, ColorMode::kPalette256),
       RepeatModel::kAnything,
       {40, 120}},
      {"erase only, 80 x 40",
       traits(false, true, true, ColorMode::kSixteen),
       RepeatModel::kAnything,
       {40, 80}},
      {"plain vt, 200 x 60",
       traits(false, false, false, ColorMode::kSixteen),
       RepeatModel::kAnything,
       {60, 200}},
      {"tmux, 200 x 60",
       traits(true, true, true, ColorMode::kPalette256),
       RepeatModel::kAsciiOnly,
       {60, 200}},
      {"GNU screen, 81 x 26",
       traits(false, false, false, ColorMode::kSixteen),
       RepeatModel::kNothing,
       {26, 81}},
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
      // A terminal whose entry addresses the cursor by HVP.
      {"HVP, 120 x 40",
       hvp(traits(false, true, true, ColorMode::kSixteen)),
       RepeatModel::kAnything,
       {40, 120}},
      // Terminals 1,000 columns or rows wide and more: moves with four-digit
      // numbers.
      {"xterm, 2100 x 25",
       traits(true, true, true, ColorMode::kPalette256),
       RepeatModel::kAnything,
       {25, 2100},
       60},
      {"plain vt, 80 x 2030",
       traits(false, false, false, ColorMode::kSixteen),
       RepeatModel::kAnything,
       {2030, 80},
       60},
      // Scrolling regions, where a band of rows moved (the random screens
      // scroll from the bottom row), on terminals without ECH.
      {"vt100, scrolling", scrolling(traits(false, false, false, ColorMode::kPlain, GlyphSet::kLineDrawing))},
      {"repeating and erasing in colour, scrolling",
       scrolling(traits(true, false, true, ColorMode::kPalette256))},
      {"GNU screen, scrolling", scrolling(traits(false, false, false, ColorMode::kPalette256)),
       TerminalModel(RepeatModel::kNothing)},
      {"erasing in the default colours, scrolling",
       scrolling(traits(false, false, false, ColorMode::kSixteen)), erasesInDefault()},
      {"scrolling, 80 x 40",
       scrolling(traits(true, false, true, ColorMode::kSixteen)),
       RepeatModel::kAnything,
       {40, 80}},
      // Terminals that wrap at once at the last column (ansi, cygwin): the
      // bottom right cell inserted, or erased where erasing shows it.
      {"wraps at once", wrapsAtOnce(traits(true, true, false, ColorMode::kSixteen), true), wrapsAtOnce()},
      {"wraps at once, 256 colours, no insert",
       wrapsAtOnce(traits(false, true, true, ColorMode::kPalette256), false), wrapsAtOnce(false)},
      // No EL: a blank bottom right cell erased only by ECH, or inserted.
      {"wraps at once, no EL, no insert",
       withoutEraseLine(wrapsAtOnce(traits(false, true, true, ColorMode::kSixteen), false)),
       wrapsAtOnce(false)},
      {"wraps at once, no EL",
       withoutEraseLine(wrapsAtOnce(traits(true, false, false, ColorMode::kSixteen), true)), wrapsAtOnce()},
      {"wraps at once, plain", wrapsAtOnce(traits(false, false, false, ColorMode::kPlain), true),
       wrapsAtOnce()},
      {"wraps at once, 80 x 40",
       wrapsAtOnce(traits(false, false, false, ColorMode::kSixteen), true),
       wrapsAtOnce(),
       {40, 80}},
      {"wraps at once, scrolling",
       scrolling(wrapsAtOnce(traits(true, false, false, ColorMode::kSixteen), true)), wrapsAtOnce()},
      // Terminals of 8 colours: the bright foregrounds in bold where the
      // terminal has bold, else as the normal colours; bright backgrounds as
      // the normal ones.
      {"8 colours, bold",
       traits(false, false, true, ColorMode::kEightBold),
       RepeatModel::kAnything,
       {},
       400,
       R"(\x1b\[([0-9;]*;)?(9[0-7]|10[0-7])(;[0-9;]*)?m)"},
      {"8 colours, no bold",
       traits(true, true, true, ColorMode::kEight),
       RepeatModel::kAnything,
       {},
       400,
       R"(\x1b\[([0-9;]*;)?(1|9[0-7]|10[0-7])(;[0-9;]*)?m)"},
      {"8 colours, bold, wraps at once",
       wrapsAtOnce(traits(false, false, false, ColorMode::kEightBold), true), wrapsAtOnce()},
      // Without reverse video: every cell in the terminal's own rendition,
      // with or without SGR 0.
      {"no reverse video",
       traits(false, false, false, ColorMode::kPlainUnmarked),
       RepeatModel::kAnything,
       {},
       400,
       R"(\x1b\[([0-9;]*;)?7(;[0-9;]*)?m)"},
      {"no rendition at all",
       withoutReset(traits(false, false, false, ColorMode::kPlainUnmarked)),
       RepeatModel::kAnything,
       {},
       400,
       R"(\x1b\[[0-9;]*m)"},
      // Moves: by the cursor address alone, and by one step at a time.
      {"cursor address only",
       addressOnly(traits(false, false, false, ColorMode::kSixteen)),
       RepeatModel::kAnything,
       {},
       400,
       R"(\n|\r|\x08|\x1bM|\x1b\[[0-9]*[ABCDG])"},
      {"cursor address only, 120 x 40",
       addressOnly(traits(true, true, true, ColorMode::kPalette256)),
       RepeatModel::kAnything,
       {40, 120},
       400,
       R"(\n|\r|\x08|\x1bM|\x1b\[[0-9]*[ABCDG])"},
      {"steps only",
       stepsOnly(traits(false, false, false, ColorMode::kPlain)),
       RepeatModel::kAnything,
       {},
       400,
       R"(\x08|\x1b\[[0-9]+[ABCD])"},
      {"steps only, wraps at once",
       wrapsAtOnce(stepsOnly(traits(false, true, true, ColorMode::kSixteen)), true),
       wrapsAtOnce(false),
       {},
       400,
       R"(\x08|\x1b\[[0-9]+[ABCD])"},
  };
  return {std::begin(cases), std::end(cases)};
}

void PrintTo(const RendererCase& c, std::ostream* out) { *out << c.name; }

// The case's name as a test's: its letters and digits, the rest as one
// underscore.
std::string testName(const char* name) {
  std::string result;
  for (const char* c = name; *c != '\0'; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c)) != 0)
      result += *c;
    else if (!result.empty() && result.back() != '_')
      result += '_';
  }
  return result;
}

// One test per kind of terminal, so that they run side by side.
class RendererOnEveryKind : public ::testing::TestWithParam<RendererCase> {};

TEST_P(RendererOnEveryKind, ReproducesTheModelThroughEveryChange) {
  const RendererCase& c = GetParam();
  std::mt19937 random(20261222);
  testing::EmulatedTerminal terminal(c.size.rows, c.size.columns, c.model);
  Renderer renderer(c.traits, c.size);
  TextScreen screen;
  std::optional<testing::RegularExpression> never;
  if (c.never != nullptr) never.emplace(c.never);
  for (int step = 0; step < c.steps; ++step) {
    for (int k = static_cast<int>(random() % 4); k >= 0; --k) testing::changeAtRandom(screen, random);
    std::string out;
    renderer.render(screen.contents(), out);
    // What the plan was priced at is what it sent.
    ASSERT_EQ(renderer.pricedBytes(), out.size()) << c.name << ", step " << step;
    if (const std::optional<std::string> sent = never ? never->find(out) : std::nullopt)
      FAIL() << c.name << ", step " << step << ": sent " << ::testing::PrintToString(*sent);
    terminal.feed(out);
    const std::string differences = terminal.differencesFrom(screen.contents(), c.traits);
    ASSERT_EQ(differences, "") << c.name << ", step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Terminals, RendererOnEveryKind, ::testing::ValuesIn(terminalKinds()),
                         [](const ::testing::TestParamInfo<RendererCase>& c) {
                           return testName(c.param.name);
                         });

TEST(Renderer, EmitsNothingWhenNothingChangedAndLittleForOneCell) {
  Renderer renderer(traits(true, true, true, ColorMode::kSixteen));
  TextScreen screen;
  std::string out;
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[m\x1b[37;40m\x1b[H\x1b[J");  // clear, then nothing else to paint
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

// On a larger terminal: the clear in the terminal's default colours, moves to
// a row or column of the terminal's offset by the centre, relative moves as
// ever, and no erase to the end of a line, which would run past the picture.
TEST(Renderer, DrawsAtTheCentreOfALargerTerminal) {
  Renderer renderer(traits(true, true, true, ColorMode::kSixteen), {40, 120});  // the picture at 7, 20
  TextScreen screen;
  std::string out;
  renderer.render(screen.contents(), out);
  // Each row erased in light grey on black, then the cursor to the top left.
  std::string rows;
  for (int row = 0; row < kScreenRows - 1; ++row) rows += "\x1b[80X\n";
  EXPECT_EQ(out, "\x1b[m\x1b[H\x1b[J\x1b[8;21H\x1b[37;40m" + rows + "\x1b[80X\x1b[24A");

  screen.moveCursor(10, 40);
  screen.setColor(kYellow, kLightGrey);
  screen.writeString("x");
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\x1b[18;61H\x1b[93;47m\x1b(Bx");
  screen.moveCursor(12, 42);
  screen.writeString("y");
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out, "\n\n\x1b[Cy");

  // A resize: cleared again, painted at the new centre.
  renderer.resize({26, 81});
  out.clear();
  renderer.render(screen.contents(), out);
  EXPECT_EQ(out.rfind("\x1b[m\x1b[H\x1b[J", 0), 0u) << out;
  EXPECT_NE(out.find("x"), std::string::npos);
  EXPECT_EQ(out.find("\x1b[K"), std::string::npos) << out;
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

// On a terminal of 8 colours the screens' yellow is brown in bold (as the
// curses library gives it), light blue blue in bold; bold goes off only by
// SGR 0, after which both colours are given again. Without bold the bright
// colours are the normal ones, and cells that differ in brightness alone
// look the same.
TEST(Renderer, EightColoursGiveTheBrightOnesInBold) {
  const Attribute yellowOnGrey = makeAttribute(kYellow, kLightGrey);
  const Attribute brownOnGrey = makeAttribute(kBrown, kLightGrey);
  const Attribute yellowOnBlue = makeAttribute(kYellow, kBlue);
  const Attribute lightBlueOnBlue = makeAttribute(kLightBlue, kBlue);
  const Attribute magentaOnGrey = makeAttribute(kMagenta, kLightGrey);
  const struct {
    ColorMode mode;
    int from;  // -1: a pen not known
    Attribute to;
    const char* sent;
  } cases[] = {
      {ColorMode::kEightBold, -1, yellowOnGrey, "\x1b[1;33;47m"},
      {ColorMode::kEightBold, -1, magentaOnGrey, "\x1b[0;35;47m"},
      {ColorMode::kEightBold, yellowOnGrey, yellowOnBlue, "\x1b[44m"},
      {ColorMode::kEightBold, yellowOnBlue, lightBlueOnBlue, "\x1b[34m"},
      {ColorMode::kEightBold, yellowOnGrey, magentaOnGrey, "\x1b[0;35;47m"},
      {ColorMode::kEightBold, magentaOnGrey, yellowOnGrey, "\x1b[1;33m"},
      {ColorMode::kEightBold, brownOnGrey, yellowOnGrey, "\x1b[1m"},
      {ColorMode::kEightBold, magentaOnGrey, yellowOnBlue, "\x1b[1;33;44m"},
      {ColorMode::kEight, -1, yellowOnGrey, "\x1b[33;47m"},
      {ColorMode::kEight, magentaOnGrey, yellowOnBlue, "\x1b[33;44m"},
      {ColorMode::kEight, magentaOnGrey, makeAttribute(kLightMagenta, kLightGrey), ""},
      // A bright background is the normal one in both.
      {ColorMode::kEightBold, -1, makeAttribute(kBlack, kLightCyan), "\x1b[0;30;46m"},
  };
  for (const auto& c : cases) {
    std::string out;
    ByteSink sink(out);
    const int from = c.from < 0 ? -1 : renditionOf(static_cast<Attribute>(c.from), c.mode);
    writePenChange(from, renditionOf(c.to, c.mode), c.mode, sink);
    EXPECT_EQ(out, c.sent) << static_cast<int>(c.mode) << ": " << c.from << " to " << static_cast<int>(c.to);
  }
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
      {"GNU screen", traits(false, false, false, ColorMode::kPalette256), "\x1b[m\x1b[H\x1b[J"},
      {"xterm", traits(true, true, true, ColorMode::kPalette256), "\x1b[m\x1b[38;5;145;48;5;16m\x1b[H\x1b[J"},
      {"plain", traits(false, false, false, ColorMode::kPlain), "\x1b[m\x1b[H\x1b[J"},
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
  EXPECT_EQ(out.substr(0, 9), "\x1b[m\x1b[H\x1b[J") << out;
  EXPECT_NE(out.find("ab\x1b[7mc\x1b[md"), std::string::npos) << out;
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
  EXPECT_EQ(colorParameters(makeAttribute(kMagenta, kLightGrey), ColorMode::kPlain), "");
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

// A cleared screen that another program drew on a terminal that does not
// erase in colour is in the terminal's own colours: told it shows that, the
// renderer paints every cell once something is written.
TEST(Renderer, AClearedScreenDrawnElsewhereIsInTheDefaultColours) {
  const TerminalTraits gnuScreen = traits(false, false, false, ColorMode::kPalette256);
  testing::EmulatedTerminal terminal(kScreenRows, kScreenColumns, RepeatModel::kNothing);
  TextScreen screen;
  std::string out;
  Renderer(gnuScreen).render(screen.contents(), out);  // the other program
  terminal.feed(out);
  Renderer renderer(gnuScreen);
  renderer.assumeShown(screen.contents());
  screen.moveCursor(3, 3);
  screen.writeString("x");
  out.clear();
  renderer.render(screen.contents(), out);
  terminal.feed(out);
  EXPECT_EQ(terminal.differencesFrom(screen.contents(), gnuScreen), "");
}

}  // namespace
}  // namespace tolvari::codec

namespace tolvari::codec {
namespace {

// The screens of the real program after keys, on the headless model.
ScreenCells screenAfter(const std::function<void(testing::ScriptedDevice&)>& keys) {
  testing::HeadlessTolvari app;
  keys(app.keys);
  app.run();
  return app.screen.contents();
}

void pressDowns(testing::ScriptedDevice& keys, int downs) {
  for (int i = 0; i < downs; ++i) keys.press({testing::kDown});
}

// The order the renderer writes a screen's changes in, on fixed changes of
// the real screens: never dearer than row order, and cheaper where pieces of
// one colour lie apart (a scrolled table's columns, the title's frame under
// a terminal that erases in no colour).
TEST(Renderer, WritesTheChangesInAnOrderNoDearerThanRowOrder) {
  const auto title = [](testing::ScriptedDevice&) {};
  const auto mainMenu = [](testing::ScriptedDevice& keys) { keys.type("x"); };
  const auto threadTable = [](int downs) {
    return [downs](testing::ScriptedDevice& keys) {
      keys.type("x").line("10");
      pressDowns(keys, downs);
    };
  };
  const auto gauges = [](int downs, bool space) {
    return [downs, space](testing::ScriptedDevice& keys) {
      keys.type("x").line("11");
      pressDowns(keys, downs);
      if (space) keys.type(" ");
    };
  };
  const auto conversion = [](testing::ScriptedDevice& keys) {
    keys.type("x").line("1").line("1").line("1760");
  };
  const auto menuAgain = [](testing::ScriptedDevice& keys) {
    keys.type("x").line("1").line("1").line("1760").line("m");
  };
  const TerminalTraits xterm = traits(true, true, true, ColorMode::kPalette256);
  const TerminalTraits gnuScreen = traits(false, false, false, ColorMode::kPalette256);
  const TerminalTraits vt100 = traits(false, false, false, ColorMode::kPlain);
  const struct {
    const char* name;
    TerminalTraits traits;
    std::function<void(testing::ScriptedDevice&)> before;  // empty: a terminal to be cleared
    std::function<void(testing::ScriptedDevice&)> after;
    bool cheaper;  // strictly cheaper than row order
  } cases[] = {
      {"the title under GNU screen", gnuScreen, {}, title, true},
      {"a step of the thread table", xterm, threadTable(20), threadTable(21), true},
      {"a step of the thread table under GNU screen", gnuScreen, threadTable(20), threadTable(21), true},
      {"the title", xterm, {}, title, false},
      {"the main menu over the title", xterm, title, mainMenu, false},
      {"the main menu over the title, VT100", vt100, title, mainMenu, false},
      {"the thread table's bar", xterm, threadTable(2), threadTable(3), false},
      {"the gauges' bar", xterm, gauges(3, true), gauges(4, false), false},
      {"a gauge's diameters", xterm, gauges(4, false), gauges(4, true), false},
      {"a result", xterm, menuAgain, conversion, false},
      {"the main menu over a conversion menu", vt100, conversion, menuAgain, false},
  };
  for (const auto& c : cases) {
    Renderer renderer(c.traits);
    std::string out;
    if (c.before) {
      renderer.render(screenAfter(c.before), out);
      out.clear();
    }
    renderer.render(screenAfter(c.after), out);
    EXPECT_EQ(out.size(), renderer.pricedBytes()) << c.name;
    if (c.cheaper) {
      EXPECT_LT(out.size(), renderer.rowOrderBytes()) << c.name;
    } else {
      EXPECT_LE(out.size(), renderer.rowOrderBytes()) << c.name;
    }
  }
}

}  // namespace
}  // namespace tolvari::codec
