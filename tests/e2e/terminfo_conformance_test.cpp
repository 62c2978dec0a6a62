// What tolvari sends, checked against the terminfo database (Debian's
// ncurses-term, read through infocmp and tput): under each common TERM value
// the real program goes through every screen, and every control sequence it
// writes must be one the entry declares, as a capability or as one sequence
// of a capability, or be among the few measured exceptions listed below.
// And what it sends must show the same on a terminal of the entry's flags
// (one that wraps at once at the last column, or erases in its default
// colours) as on libvterm. Each step waits until the terminal shows the
// model's screen.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "codec/renderer.h"
#include "support/emulated_terminal.h"
#include "support/every_screen.h"
#include "support/headless_tolvari.h"
#include "support/pty_terminal.h"
#include "support/regular_expression.h"
#include "support/terminfo_database.h"

namespace tolvari {
namespace {

using testing::DeclaredSequences;
using testing::kEveryScreen;
using testing::kTolvari;
using testing::programOptions;
using testing::PtyTerminal;

struct ConformanceCase {
  const char* term;
  // The measured exceptions this TERM needs, by name (see isException).
  std::set<std::string> exceptions;
  // What the environment holds besides TERM and LANG.
  std::vector<std::string> environment = {};
  // The plain rendering: no colour, reverse video where the PC sets cells
  // apart by a coloured background.
  bool plain = false;
};

void PrintTo(const ConformanceCase& c, std::ostream* out) { *out << c.term; }

// The sequences tolvari writes that an entry may not declare, each with the
// reason it is sent all the same.
bool isException(const std::string& name, const std::string& sequence) {
  // 256-colour entries where the entry declares 8: xterm, tmux and GNU
  // screen show them (tmux and GNU screen measured in tests/real_terminals).
  static const testing::RegularExpression kPalette("\x1b\\[[34]8;5;[0-9]+");
  if (name == "256 colours") return kPalette.matches(sequence);
  // 24-bit colour always in the semicolon form: direct-colour entries give
  // the colon form, and the values below 8 (black) as ANSI colour numbers,
  // which would show the theme's colour rather than the PC's black; tmux
  // (measured) and xterm take this form too.
  static const testing::RegularExpression kTrue("\x1b\\[[34]8;2;[0-9;]+");
  if (name == "24-bit semicolons") return kTrue.matches(sequence);
  // The Linux console takes 90-97 as its bright colours, as its manual
  // (console_codes(4)) gives them, though its entry declares 8.
  static const testing::RegularExpression kBright("\x1b\\[9[0-7]");
  if (name == "bright colours") return kBright.matches(sequence);
  // tmux honours REP after an ASCII character, ECH and erasing in colour
  // though its entries declare none (measured in tests/real_terminals).
  static const testing::RegularExpression kRepeatOrErase("\x1b\\[[0-9]*[bX]");
  if (name == "tmux repeat") return kRepeatOrErase.matches(sequence);
  // Everywhere: the alternate screen and the shown cursor are DEC private
  // modes, ignored by a terminal that lacks them; ESC ( B hands back the
  // ASCII set however the terminal's sets were left; CAN ends a sequence the
  // drill program may have left half written.
  if (name == "everywhere") {
    return sequence == "\x1b[?1049h" || sequence == "\x1b[?1049l" || sequence == "\x1b[?25h" ||
           sequence == "\x1b(B" || sequence == "\x18";
  }
  return false;
}

// Whether the terminal shows the model: every glyph, the cursor, and every
// cell's colours, or in the plain rendering reverse video exactly where the
// model's cells are set apart.
bool showsModel(const PtyTerminal& terminal, const TextScreen& model, bool plain) {
  if (terminal.cursor().row != model.cursorRow() || terminal.cursor().col != model.cursorColumn())
    return false;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const Cell& cell = model.cell(row, column);
      if (terminal.code(row, column) != (cell.code == 0 ? ' ' : cell.code)) return false;
      if (plain ? terminal.reverse(row, column) != codec::shownInReverse(cell.attribute)
                : terminal.attribute(row, column) != cell.attribute)
        return false;
    }
  }
  return true;
}

// The first cell where two pictures differ, or "" where none does.
std::string firstDifference(const ScreenCells& a, const ScreenCells& b) {
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      if (!(a.cells[r][c] == b.cells[r][c]))
        return "row " + std::to_string(r) + " column " + std::to_string(c) + ": " +
               std::to_string(a.cells[r][c].code) + " in " + std::to_string(a.cells[r][c].attribute) +
               ", not " + std::to_string(b.cells[r][c].code) + " in " +
               std::to_string(b.cells[r][c].attribute);
    }
  }
  if (a.cursorRow != b.cursorRow || a.cursorColumn != b.cursorColumn) return "the cursor";
  return "";
}

class TerminfoConformance : public ::testing::TestWithParam<ConformanceCase> {};

TEST_P(TerminfoConformance, EverySequenceSentIsDeclaredByTheEntry) {
  const ConformanceCase& c = GetParam();
  const DeclaredSequences declared(c.term);
  ASSERT_TRUE(declared.found()) << "no terminfo entry for " << c.term << " (ncurses-term)";

  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment = {std::string("TERM=") + c.term, "LANG=C.UTF-8"};
  options.environment.insert(options.environment.end(), c.environment.begin(), c.environment.end());
  PtyTerminal terminal(options);
  // A terminal of the entry's flags where they differ from libvterm's
  // (which waits at the last column and erases in the current background):
  // no wait on a wrap, no bottom right cell written so that the screen
  // scrolls, no erase that counts on the colour.
  testing::TerminalModel flags;
  flags.wrapsAtOnce = declared.hasFlag("am") && !declared.hasFlag("xenl");
  // (tmux erases in colour though its entries say not: measured, as its
  // exception says.)
  flags.erasesInDefault = !declared.hasFlag("bce") && c.exceptions.count("tmux repeat") == 0;
  testing::EmulatedTerminal asLibvterm(kScreenRows, kScreenColumns, testing::RepeatModel::kAnything);
  testing::EmulatedTerminal asEntry(kScreenRows, kScreenColumns, flags);
  std::size_t seen = 0;
  for (std::size_t step = 0; step < std::size(kEveryScreen); ++step) {
    // The model of the steps so far shows once the program has drawn this
    // one and waits for the next.
    testing::HeadlessTolvari model;
    model.withDrillProgram();
    testing::playEveryScreen(model.keys, step);
    if (model.run().has_value()) break;  // the steps so far ended the program
    ASSERT_TRUE(terminal.waitFor([&] { return showsModel(terminal, model.screen, c.plain); }))
        << "the terminal never showed the model before step " << step;
    const std::string news = terminal.output().substr(seen);
    seen = terminal.output().size();
    asLibvterm.feed(news);
    asEntry.feed(news);
    // The terminal's own colours apart from the PC's: a cell left erased
    // where another was written shows.
    EXPECT_EQ(firstDifference(asEntry.picture(true), asLibvterm.picture(true)), "")
        << "before step " << step << (flags.wrapsAtOnce ? ", wrapping at once" : "")
        << (flags.erasesInDefault ? ", erasing in the default colours" : "");
    terminal.send(kEveryScreen[step].bytes);
  }
  ASSERT_EQ(terminal.waitForExit(), 0);

  const std::string undeclared = declared.undeclared(terminal.output(), [&](const std::string& sequence) {
    if (isException("everywhere", sequence)) return true;
    for (const std::string& name : c.exceptions) {
      if (isException(name, sequence)) return true;
    }
    return false;
  });
  EXPECT_EQ(undeclared, "") << c.term;
}

INSTANTIATE_TEST_SUITE_P(
    Terms, TerminfoConformance,
    ::testing::Values(ConformanceCase{"xterm-256color", {}}, ConformanceCase{"xterm", {"256 colours"}},
                      ConformanceCase{"xterm-direct", {"24-bit semicolons"}},
                      ConformanceCase{"tmux-256color", {"tmux repeat"}},
                      ConformanceCase{"tmux", {"tmux repeat", "256 colours"}},
                      ConformanceCase{"tmux-direct", {"tmux repeat", "24-bit semicolons"}},
                      ConformanceCase{"screen", {"256 colours"}}, ConformanceCase{"screen-256color", {}},
                      ConformanceCase{"linux", {"bright colours"}},
                      // A TMUX left over from a shell inside tmux: the
                      // console's own rules, no repeat.
                      ConformanceCase{"linux", {"bright colours"}, {"TMUX=/tmp/tmux-0/default,1234,0"}},
                      ConformanceCase{"vt100", {}, {}, true}, ConformanceCase{"vt220", {}, {}, true},
                      ConformanceCase{"rxvt-unicode-256color", {}}, ConformanceCase{"alacritty", {}},
                      ConformanceCase{"kitty", {}}, ConformanceCase{"mintty", {}},
                      ConformanceCase{"ms-terminal", {}}, ConformanceCase{"iTerm2.app", {}},
                      ConformanceCase{"konsole-256color", {}}, ConformanceCase{"vte-256color", {}},
                      ConformanceCase{"st-256color", {}}, ConformanceCase{"putty-256color", {}},
                      // Terminals that wrap at once at the last column and
                      // erase in their default colours, of 8 colours: the
                      // bright ones in bold.
                      ConformanceCase{"ansi", {}}, ConformanceCase{"cygwin", {}},
                      // Moves by one step only (ti_ansi: no counts; 8
                      // colours), or by the cursor address, backspace and
                      // steps (tvi970: no carriage return or line feed, the
                      // address by HVP).
                      ConformanceCase{"ti_ansi", {}}, ConformanceCase{"tvi970", {}, {}, true}),
    [](const ::testing::TestParamInfo<ConformanceCase>& entry) {
      std::string name;
      for (const char ch : std::string(entry.param.term))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      for (const std::string& variable : entry.param.environment)
        name += "_" + variable.substr(0, variable.find('='));
      return name;
    });

}  // namespace
}  // namespace tolvari
