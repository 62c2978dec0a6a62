// In a locale without UTF-8 the frames are drawn with the terminal's DEC
// line-drawing set: real tmux and GNU screen must show lines, not the
// letters that select them, on every screen that has any.
#include <gtest/gtest.h>

#include "real_terminals/real_script.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using codec::GlyphSet;
using testing::kDown;
using testing::RealScript;
using testing::Rendition;
using testing::TmuxTerminal;

TEST(LineDrawingWithoutUtf8, FramesShowAsLinesInTmuxAndGnuScreen) {
  const struct {
    const char* name;
    TmuxTerminal::Host host;
    const char* term;
    Rendition rendition;
    const char* titleBlock;  // the title frame's full block: the set's own, or a stand-in
  } cases[] = {
      {"tmux",
       TmuxTerminal::Host::kTmux,
       "tmux-256color",
       {GlyphSet::kLineDrawingAndBlock, ColorMode::kPalette256},
       "▮▮▮"},
      {"GNU screen",
       TmuxTerminal::Host::kGnuScreen,
       "screen",
       {GlyphSet::kLineDrawing, ColorMode::kPalette256},
       "###"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RealScript script(testing::tolvariIn(c.host, c.term, {"LANG=C"}), c.rendition);
    EXPECT_EQ(script.terminal().screen().text(0, 0, 3), c.titleBlock);
    script.type("x");
    // The main menu's double lines drawn as single ones.
    const testing::ShownScreen menu = script.terminal().screen();
    EXPECT_EQ(menu.text(0, 0, 3), "┌──");
    EXPECT_EQ(menu.text(0, 77, 79), "─┐");
    EXPECT_EQ(menu.text(5, 0, 2), "├─");
    EXPECT_EQ(menu.text(23, 78, 79), "┘");
    EXPECT_EQ(menu.text(10, 0, 1), "│");
    // The thread viewer's box, tees and all, moving through the table.
    script.line("10").press("Down", kDown).press("Down", kDown);
    EXPECT_NE(script.terminal().screen().text(13).find("├────"), std::string::npos);
    // The notice of a terminal too small is text, whatever set the frames left selected.
    script.terminal().resize(20, 70);
    EXPECT_TRUE(script.terminal().waitFor([](const testing::ShownScreen& shown) {
      return shown.text(0, 0, 34) == "tolvari needs a terminal of at lea";
    })) << script.terminal().screen().text(0);
    script.terminal().resize(25, 80);
    script.expectSameAsModel();  // repainted, and taking keys again
    script.press("Enter", testing::kEnter);
    // The drill program's panel over the main menu.
    script.line("12").line(".5").type("m");
  }
}

}  // namespace
}  // namespace tolvari
