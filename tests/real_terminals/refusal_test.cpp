// Both programs refuse a terminal type that cannot address the cursor: one
// line on standard error (the terminal, here) naming the problem and what to
// do, status 1, and nothing else written: no alternate screen, no colours,
// the terminal's settings untouched.
#include <gtest/gtest.h>

#include "support/tmux_terminal.h"

namespace tolvari {
namespace {

using testing::TmuxTerminal;

// Unset, empty, and types whose terminfo entries (Debian's database) say
// they cannot address the cursor: hardcopy (lpr, tty33), no cursor
// addressing (dumb, a line of unknown type, the glass teletype), or not in
// the ANSI form (vt52, adm3a, wy50).
TEST(TerminalTypeRefused, WhereTheCursorCannotBeAddressed) {
  const struct {
    const char* name;
    TmuxTerminal::TermSetting setting;
    const char* term;
    const char* problem;
  } cases[] = {
      {"unset", TmuxTerminal::TermSetting::kUnset, "tmux-256color", "TERM is not set"},
      {"empty", TmuxTerminal::TermSetting::kEmpty, "tmux-256color", "TERM is empty"},
      {"dumb", TmuxTerminal::TermSetting::kSet, "dumb", "TERM is dumb"},
      {"unknown", TmuxTerminal::TermSetting::kSet, "unknown",
       "TERM is unknown, a terminal that cannot move the cursor;"},
      {"lpr", TmuxTerminal::TermSetting::kSet, "lpr", "TERM is lpr, a terminal that cannot move the cursor;"},
      {"tty33", TmuxTerminal::TermSetting::kSet, "tty33",
       "TERM is tty33, a terminal that cannot move the cursor;"},
      {"glasstty", TmuxTerminal::TermSetting::kSet, "glasstty", "TERM is glasstty, a terminal that cannot"},
      {"vt52", TmuxTerminal::TermSetting::kSet, "vt52",
       "TERM is vt52, a terminal that cannot move the cursor as ANSI"},
      {"adm3a", TmuxTerminal::TermSetting::kSet, "adm3a",
       "TERM is adm3a, a terminal that cannot move the cursor as"},
      {"wy50", TmuxTerminal::TermSetting::kSet, "wy50",
       "TERM is wy50, a terminal that cannot move the cursor as"},
  };
  for (const auto& c : cases) {
    for (const char* program : {"tolvari", "drlsize.ovl"}) {
      SCOPED_TRACE(std::string(c.name) + ", " + program);
      TmuxTerminal::Options options;
      options.term = c.term;
      options.termSetting = c.setting;
      options.command = {testing::builtProgramFolder() + "/" + program};
      TmuxTerminal terminal(options);
      EXPECT_EQ(terminal.waitForExit(), 1);
      // The message, then the shell's prompt on the next line.
      const std::string name = std::string(program) == "tolvari" ? "tolvari" : "drlsize";
      const std::string output = terminal.waitForOutput("$ ");
      ASSERT_EQ(output.rfind(name + ": " + c.problem, 0), 0u) << output;
      const std::size_t end = output.find('\n');
      ASSERT_NE(end, std::string::npos);
      EXPECT_EQ(output.substr(end - 1), "\r\n$ ");
      EXPECT_EQ(output.find('\x1b'), std::string::npos);
      EXPECT_NE(output.find("TERM="), std::string::npos);  // what to set
      EXPECT_EQ(terminal.settingsAfter(), terminal.settingsBefore());
      EXPECT_FALSE(terminal.alternateScreen());
      EXPECT_TRUE(terminal.cursorVisible());
    }
  }
}

}  // namespace
}  // namespace tolvari
