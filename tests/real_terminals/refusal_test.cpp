// Both programs refuse a terminal type that cannot address the cursor: one
// line on standard error (the terminal, here) naming the problem and what to
// do, status 1, and nothing else written: no alternate screen, no colours,
// the terminal's settings untouched.
#include <gtest/gtest.h>

#include "support/tmux_terminal.h"

namespace tolvari {
namespace {

using testing::TmuxTerminal;

TEST(TerminalTypeRefused, UnsetEmptyOrDumbTerm) {
  const struct {
    const char* name;
    TmuxTerminal::TermSetting setting;
    const char* term;
    const char* problem;
  } cases[] = {
      {"unset", TmuxTerminal::TermSetting::kUnset, "tmux-256color", "TERM is not set"},
      {"empty", TmuxTerminal::TermSetting::kEmpty, "tmux-256color", "TERM is empty"},
      {"dumb", TmuxTerminal::TermSetting::kSet, "dumb", "TERM is dumb"},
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
