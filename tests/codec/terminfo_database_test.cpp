// Every terminal type of the system's terminfo database (Debian's
// ncurses-base and ncurses-term), decided by its own entry: refused where
// the entry cannot address the cursor in the ANSI form, and otherwise sent
// nothing the entry does not declare (or a measured rule allow) through a
// session of every screen.
#include "support/terminfo_database.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "codec/control_sequences.h"
#include "codec/renderer.h"
#include "codec/terminal_traits.h"
#include "codec/terminfo_entry.h"
#include "codec/too_small_notice.h"
#include "drill_screen/drill_screen.h"
#include "support/every_screen.h"
#include "support/headless_tolvari.h"
#include "support/regular_expression.h"
#include "tolvari/tolvari_program.h"

namespace tolvari::codec {
namespace {

using testing::compiledEntry;
using testing::DeclaredSequences;

// The keyboard of a session that shows the screen through the renderer each
// time the program waits for a key, as the real program's presenter does.
class RenderingKeyboard : public ConsoleDevice {
 public:
  RenderingKeyboard(const TerminalTraits& traits, const ScreenCells& cells, std::string& out)
      : renderer_(traits), cells_(cells), out_(out) {}

  Key waitKey() override {
    present();
    return keys.waitKey();
  }
  void discardTypeAhead() override { keys.discardTypeAhead(); }
  void bell() override { bell_ = true; }
  void present() {
    renderer_.render(cells_, out_);
    if (bell_) out_ += control::kBell;
    bell_ = false;
  }

  testing::ScriptedDevice keys;

 private:
  Renderer renderer_;
  const ScreenCells& cells_;
  std::string& out_;
  bool bell_ = false;
};

// What tolvari sends a terminal of these traits through every screen
// (kEveryScreen), the ways it takes the terminal and leaves it, and the
// notice of a terminal too small.
std::string sessionOutput(const TerminalTraits& traits) {
  std::string out(control::kOwnerEnters);
  ScreenCells cells;
  TextScreen screen(cells);
  RenderingKeyboard keyboard(traits, cells, out);
  testing::playEveryScreen(keyboard.keys);
  Console console(screen, keyboard);
  testing::FakeProgramRunner programs;
  programs.whileRunning = [&] {
    TextScreen child(cells);
    Console childConsole(child, keyboard);
    programs.status = runDrillProgram(childConsole);
    screen.takeCursor();
  };
  EXPECT_EQ(runTolvari(console, programs), 0);
  keyboard.present();
  out += control::ownerLeavesCleared(traits);
  out += control::ownerLeaves(traits);
  out += control::guestLeaves(traits);
  out += control::kCancelSequence;
  out += tooSmallNotice("tolvari", kScreenColumns, kScreenRows, 60, 20, traits);
  return out;
}

// What is sent although the entry does not declare it, each for its reason:
// what was measured where an entry says less, what a terminal's own manual
// gives, and the few sequences of entering and leaving sent to every
// terminal. Nothing else: every move, erase, colour and rendition sent
// elsewhere is one the entry declares.
bool measuredOrFixed(const std::string& sequence, const std::string& term, const TerminalTraits& traits) {
  static const testing::RegularExpression kRepeat("\x1b\\[[0-9]*b");
  static const testing::RegularExpression kErase("\x1b\\[[0-9]*X");
  static const testing::RegularExpression kColumn("\x1b\\[[0-9]*G");
  static const testing::RegularExpression kPalette("\x1b\\[[34]8;5;[0-9]+");
  static const testing::RegularExpression kTrue("\x1b\\[[34]8;2;[0-9;]+");
  static const testing::RegularExpression kBright("\x1b\\[9[0-7]");
  const auto is = [&](const testing::RegularExpression& pattern) { return pattern.matches(sequence); };
  // Measured in real tmux and GNU screen (tests/real_terminals), whose
  // entries declare less: tmux repeats after an ASCII character (REP) and
  // blanks with ECH; both move to a column (CHA) and pass the 256-colour
  // entries on, as xterm shows them under its plain name (tests/real_x),
  // where the entries say 8 colours.
  const bool tmux = term.starts_with("tmux");
  const bool gnuScreen = term.starts_with("screen");
  if (tmux && (is(kRepeat) || is(kErase))) return true;
  if ((tmux || gnuScreen) && is(kColumn)) return true;
  if ((tmux || gnuScreen || term == "xterm") && is(kPalette)) return true;
  // 24-bit colour in the semicolon form, which xterm and tmux were seen to
  // show: the direct-colour entries give the colon form (a byte more a
  // colour), some the values below 8 as ANSI colours.
  if (traits.colors == ColorMode::kTrueColor && is(kTrue)) return true;
  // The Linux console's bright foregrounds 90-97, which its manual
  // (console_codes(4)) gives and its entry, of 8 colours, does not.
  if (term == "linux" && is(kBright)) return true;
  // Everywhere: the alternate screen and the shown cursor are DEC private
  // modes, ignored by a terminal that lacks them; ESC ( B hands back the
  // ASCII set however the terminal's sets were left; CAN ends a sequence the
  // drill program may have left half written.
  return sequence == "\x1b[?1049h" || sequence == "\x1b[?1049l" || sequence == "\x1b[?25h" ||
         sequence == "\x1b(B" || sequence == "\x18";
}

// The types the name rules once refused though their entries address the
// cursor in the ANSI form (a zero-padded one, or HVP's), and types their
// entries refuse.
TEST(TerminfoDatabase, EachTypeIsDecidedByItsEntry) {
  const struct {
    const char* term;
    const char* problem;  // a part of the message; null for none
  } cases[] = {
      {"vt520", nullptr},
      {"vt520ansi", nullptr},
      {"vt525", nullptr},
      {"adm36", nullptr},
      {"tvi970", nullptr},
      {"tvi970-2p", nullptr},
      {"tvi970-vb", nullptr},
      {"cs10", nullptr},
      {"xterm-256color", nullptr},
      {"vt100", nullptr},
      {"dumb", "cannot move the cursor;"},
      {"lpr", "cannot move the cursor;"},
      {"tty33", "cannot move the cursor;"},
      {"vt52", "as ANSI terminals do"},
      {"adm3a", "as ANSI terminals do"},
      {"wy50", "as ANSI terminals do"},
      {"hp2621", "as ANSI terminals do"},
      // Entries whose only clearing is a form of their own (ANSI.SYS: all of
      // the screen, no erasing below the cursor).
      {"ansi.sys", "cannot clear its screen as ANSI terminals do"},
      {"pccons", "cannot clear its screen as ANSI terminals do"},
  };
  for (const auto& c : cases) {
    const std::optional<TerminfoEntry> entry = parseTerminfo(compiledEntry(c.term));
    ASSERT_TRUE(entry.has_value()) << c.term << " is not in the database";
    TerminalEnvironment environment{c.term, "", "", "", true};
    environment.entry = &*entry;
    const std::string problem = terminalTypeProblem(environment, true);
    if (c.problem == nullptr) {
      EXPECT_EQ(problem, "") << c.term;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.term << ": " << problem;
    }
  }
}

TEST(TerminfoDatabase, EveryAcceptedTypeIsSentOnlyWhatItsEntryDeclares) {
  const std::vector<std::string> names = testing::terminfoNames();
  ASSERT_GT(names.size(), 1000U) << "the database is not installed (ncurses-term)";
  std::map<TerminalTraits, std::string> sessions;
  std::string failures;
  int accepted = 0;
  int failed = 0;
  for (const std::string& term : names) {
    const std::optional<TerminfoEntry> entry = parseTerminfo(compiledEntry(term));
    if (!entry) continue;
    TerminalEnvironment environment{term, "", "", "", true};
    environment.entry = &*entry;
    if (!terminalTypeProblem(environment, true).empty()) continue;
    ++accepted;
    const TerminalTraits traits = traitsFor(environment);
    const DeclaredSequences declared(term);
    ASSERT_TRUE(declared.found()) << term;
    // The same traits are sent the same: each session is drawn once.
    auto [session, added] = sessions.try_emplace(traits);
    if (added) session->second = sessionOutput(traits);
    const std::string undeclared = declared.undeclared(session->second, [&](const std::string& sequence) {
      return measuredOrFixed(sequence, term, traits);
    });
    if (!undeclared.empty()) {
      ++failed;
      failures += term + ":\n" + undeclared;
    }
  }
  EXPECT_GT(accepted, 500);
  EXPECT_EQ(failures, "") << failed << " of " << accepted << " accepted types";
}

}  // namespace
}  // namespace tolvari::codec
