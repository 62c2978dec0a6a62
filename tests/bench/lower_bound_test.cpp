// The benchmarks' lower bound must be one: no stream that makes a terminal
// show the screens may write fewer bytes than it, whether ours, ncurses' or
// one written by hand to use what the terminal offers (wrapping at a row's
// end, erasing, repeating, scrolling).
#include "lower_bound.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "codec/renderer.h"
#include "curses_replay.h"
#include "support/emulated_terminal.h"
#include "support/headless_tolvari.h"
#include "support/random_screens.h"
#include "terminfo_moves.h"

namespace tolvari::bench {
namespace {

using codec::ColorMode;

// Screens of the real program, one after another through its screens, and
// random ones.
std::vector<ScreenCells> screensToShow() {
  std::vector<ScreenCells> screens;
  for (const char* keys : {"", "x", "x1\r", "x1\r1\r1760\r", "x1\rm\r", "x10\r", "x11\r"}) {
    testing::HeadlessTolvari app;
    app.keys.type(keys);
    app.run();
    screens.push_back(app.screen.contents());
  }
  std::mt19937 random(20270303);
  TextScreen screen;
  for (int step = 0; step < 20; ++step) {
    testing::changeAtRandom(screen, random);
    screens.push_back(screen.contents());
  }
  return screens;
}

// Hand-written streams, each a few steps, and the terminal they are for.
struct HandMade {
  const char* name;
  BoundTerminal terminal;
  std::vector<std::string> steps;
};

BoundTerminal withEverything() {
  BoundTerminal terminal;
  terminal.columnAddress = terminal.lineAddress = terminal.tabs = terminal.backTab = terminal.reverseIndex =
      true;
  terminal.erasesInColor = terminal.repeat = terminal.eraseCharacters = terminal.eraseLine = true;
  terminal.eraseDisplay = terminal.scrollRegion = terminal.insertDeleteLine = true;
  return terminal;
}

BoundTerminal vt100() {
  BoundTerminal terminal;
  terminal.colors = ColorMode::kPlain;
  terminal.tabs = terminal.reverseIndex = terminal.eraseLine = terminal.eraseDisplay = terminal.scrollRegion =
      true;
  return terminal;
}

TEST(LowerBound, NoStreamWritesLessThanIt) {
  const std::string blue = "\x1b[38;5;228;48;5;19m";
  const std::string rows = std::string(200, 'x') + "\x1b[4;1H" + std::string(75, '=');
  const HandMade streams[] = {
      {"writing past the rows' ends", withEverything(), {blue + rows, "\x1b[2;1Hyy\x1b[3;79Hzzzz"}},
      {"erasing a line, blanks, the rest of the screen",
       withEverything(),
       {blue + rows, "\x1b[2;10H\x1b[K", "\x1b[1;5H\x1b[30X", "\x1b[2;1H\x1b[J", "\x1b[H\x1b[J"}},
      {"repeating", withEverything(), {blue + "a\x1b[70b\x1b[3;1H=\x1b[159b", "\x1b[1;40Hb\x1b[9b"}},
      {"tabs and back tabs", withEverything(), {"\tx\t\ty\x1b[Z\x1b[Zz\r\n\t\t\tw"}},
      {"a cleared screen in the default colours", withEverything(), {blue + rows, "\x1b[m\x1b[H\x1b[J"}},
      {"scrolling a band",
       vt100(),
       {"\x1b[5;1Hline five\r\nline six\r\nline seven\x1b[7m reversed", "\x1b[5;20r\x1b[20H\n\x1b[1;25r",
        "\x1b[3;21r\x1b[3H\x1bM\x1bM\x1b[1;25r"}},
      {"wrapping and erasing on the VT100",
       vt100(),
       {std::string(160, '-') + "\x1b[7m" + std::string(50, ' '), "\x1b[1;1H\x1b[K\x1b[m\x1b[2;1H\x1b[J"}},
  };
  for (const HandMade& stream : streams) {
    testing::EmulatedTerminal terminal(kScreenRows, kScreenColumns, testing::RepeatModel::kAnything);
    LowerBound bound(terminal.picture(), stream.terminal);
    for (std::size_t i = 0; i < stream.steps.size(); ++i) {
      terminal.feed(stream.steps[i]);
      EXPECT_LE(bound.next(terminal.picture()), stream.steps[i].size()) << stream.name << ", step " << i;
    }
  }
}

// Ours and ncurses' on terminals of each kind: colours and what the terminal
// offers as the benchmarks take them from the terminfo entries.
TEST(LowerBound, OursAndNcursesWriteNoLessThanIt) {
  const std::vector<ScreenCells> screens = screensToShow();
  for (const char* term : {"xterm-256color", "screen", "vt100"}) {
    SCOPED_TRACE(term);
    const BoundTerminal terminal = boundTerminalFor(term);
    codec::Renderer renderer(traitsOfTolvari(term));
    const CursesBytes curses = renderThroughCurses(screens, term, terminal.colors);
    LowerBound bound(ScreenCells{}, terminal);
    // ncurses only where it showed the screen (it gives a terminal of 8
    // colours other ones, and bold).
    int shown = 0;
    for (std::size_t i = 0; i < screens.size(); ++i) {
      const std::size_t least = bound.next(screens[i]);
      std::string out;
      renderer.render(screens[i], out);
      EXPECT_LE(least, out.size()) << "ours, " << term << ", screen " << i;
      if (!curses.shown[i]) continue;
      ++shown;
      EXPECT_LE(least, curses.screens[i]) << "ncurses, " << term << ", screen " << i;
    }
    if (terminal.colors != ColorMode::kSixteen && std::string(term) != "screen") {
      EXPECT_GT(shown, 0);
    }
  }
}

}  // namespace
}  // namespace tolvari::bench
