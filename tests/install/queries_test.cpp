// The queries answered by the real programs: with no terminal at all, with
// standard output a pipe or a file and TERM unset or dumb; on a terminal
// only the answers are written and the terminal's modes are left alone.
#include <gtest/gtest.h>
#include <termios.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "install/install_support.h"
#include "support/command_output.h"

namespace tolvari::testing {
namespace {

// The drill program's file is named drlsize.ovl, yet it calls itself drlsize in its messages, so
// the tests below keep path and shown name apart.
std::string tolvari() { return programFolder() + "/tolvari"; }
std::string drillProgram() { return programFolder() + "/drlsize.ovl"; }

// One line for each query, in the order the options are given: 25.40000 answers --convert 3.3 1,
// and the exact match answers --drill .25.
constexpr const char* kAnswers = "25.40000\nExact Match! 0.25000 E&1/4\n";

// The same two queries go through separate pipes, then through a shell with both streams merged,
// then into a file; all must give identical answers.
TEST(Queries, AnswerWithoutATerminalWhateverTermSays) {
  const Ran ran = runWithoutTerminal(tolvari(), {"--convert", "3.3", "1", "--drill", ".25"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_EQ(ran.out, kAnswers);
  EXPECT_EQ(ran.err, "");
  const TemporaryFolder folder;
  const std::string file = folder.path() / "answers";
  // Unset and empty are separate cases, since getenv returns null for the first and "" for the
  // second.
  for (const char* environment : {"env -u TERM", "env TERM=dumb", "env TERM="}) {
    SCOPED_TRACE(environment);
    // Merging standard error and echoing the status lets one comparison check the answers, the
    // absence of messages and the exit status, which appears as the final "0" line.
    EXPECT_EQ(printed(std::string(environment) + " " + tolvari() +
                      " --convert 3.3 1 --drill .25 </dev/null 2>&1; echo $?"),
              std::string(kAnswers) + "0\n");
    // The shell's > truncates the file on each round, so answers from the previous environment
    // cannot satisfy the check. std::system returns only after the command has ended, so the file
    // is complete when read.
    EXPECT_EQ(
        std::system(
            (std::string(environment) + " " + tolvari() + " --convert 3.3 1 --drill .25 >" + file).c_str()),
        0);
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), kAnswers);
  }
}

TEST(Queries, RefusedValuesAndUsageErrors) {
  struct Case {
    std::string program;
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string err;
  };
  const std::string tryHelp = "Try 'tolvari --help' for more information.\n";
  // A refused value gives status 1 and a usage error 2. A refusal does not stop later queries: 3
  // is refused, .25 is still answered, and the status stays 1. A usage error stops them all: with
  // the thread 0-30 invalid, even the valid --drill .25 before it prints nothing. A result too
  // large counts as an answer, on standard output with status 0.
  const std::vector<Case> cases = {
      {tolvari(), {"--convert", "3.3", "abc"}, 1, "", "tolvari: 'abc': You must enter a number here\n"},
      {tolvari(),
       {"--roman", "IIIIIIIIIIIIIIIIIIIII"},
       1,
       "",
       "tolvari: 'IIIIIIIIIIIIIIIIIIIII': You used more than 20 Roman numerals or entered an invalid "
       "character-valid='MDCLXVI' or a number greater than 10000.\n"},
      {tolvari(),
       {"--drill", "3", "--drill", ".25"},
       1,
       "Exact Match! 0.25000 E&1/4\n",
       "tolvari: '3': Outside acceptable range.\n"},
      {tolvari(), {"--convert", "1.2", "1000000000"}, 0, "Result too large\n", ""},
      {tolvari(),
       {"--convert", "3.3"},
       2,
       "",
       "tolvari: option '--convert' requires two arguments: CONVERSION NUMBER\n" + tryHelp},
      {tolvari(),
       {"--drill", ".25", "--thread", "0-30"},
       2,
       "",
       "tolvari: invalid argument '0-30' for '--thread'\nThe threads are listed by 'tolvari --list "
       "threads'.\n" +
           tryHelp},
      {drillProgram(), {"--drill", "abc"}, 1, "", "drlsize: 'abc': Outside acceptable range.\n"},
      {drillProgram(),
       {"--tsv", "--drill", ".006"},
       0,
       "entered\tmatch\tsize\tdrill\n.006\tsmaller\t0.00590\tN.97\n.006\tlarger\t0.00630\tN.96\n",
       ""},
      {drillProgram(),
       {"--list", "threads"},
       2,
       "",
       "drlsize: invalid argument 'threads' for '--list'\nValid arguments are:\n  - 'drills'\n"
       "Try 'drlsize --help' for more information.\n"},
  };
  for (const Case& c : cases) {
    // front() and back() need at least one argument in every case.
    SCOPED_TRACE(c.program + " " + c.arguments.front() + " " + c.arguments.back());
    const Ran ran = runWithoutTerminal(c.program, c.arguments);
    EXPECT_EQ(ran.status, c.status);
    EXPECT_EQ(ran.out, c.out);
    EXPECT_EQ(ran.err, c.err);
  }
}

// On a terminal, with TERM unset too: the answers and nothing else (no
// escape sequence, no alternate screen), the terminal's settings as they
// were.
TEST(Queries, OnATerminalOnlyTheAnswersAreWritten) {
  // The expected lines end in \r\n because the terminal's output processing turns each \n into
  // that pair.
  const struct {
    std::string program;
    std::vector<std::string> arguments;
    std::string shown;
  } cases[] = {
      {tolvari(), {"--thread", "1/4-20"}, "  1/4-20     .2500       .1850      No.7\r\n"},
      {drillProgram(),
       {"--drill", ".26"},
       "Closest smaller size: 0.25700 F\r\nClosest Larger size: 0.26100 G\r\n"},
  };
  for (const auto& c : cases) {
    for (const bool withTerm : {true, false}) {
      SCOPED_TRACE(c.program + (withTerm ? "" : " without TERM"));
      PtyTerminal::Options options;
      options.program = c.program;
      options.arguments = c.arguments;
      // This environment has LANG but no TERM.
      if (!withTerm) options.environment = {"LANG=C.UTF-8"};
      PtyTerminal terminal(options);
      // Waiting for the exit first means the output and settings checked below are the ones the
      // program left behind.
      ASSERT_EQ(terminal.waitForExit(), 0);
      EXPECT_EQ(terminal.output(), c.shown);
      EXPECT_FALSE(terminal.alternateScreen());
      const termios settings = terminal.settings();
      // Line input and echo are what a full-screen program usually switches off, so both must
      // still be on.
      EXPECT_TRUE(settings.c_lflag & ICANON);
      EXPECT_TRUE(settings.c_lflag & ECHO);
    }
  }
}

TEST(Queries, AnOutputThatCannotBeWrittenFails) {
  for (const std::string& program : {tolvari(), drillProgram()}) {
    // Every write to /dev/full fails with "No space left on device". The order of redirections
    // matters: 2>&1 first ties standard error to the captured output, and only then does standard
    // output go to /dev/full. Reversed, the message would be lost as well.
    EXPECT_EQ(printed(program + " --list drills 2>&1 >/dev/full; echo $?"),
              std::string(program == tolvari() ? "tolvari" : "drlsize") +
                  ": cannot write to standard output: No space left on device\n1\n");
  }
}

// --help lists each query option with its arguments, and its examples run.
TEST(Queries, HelpShowsThemWithExamplesThatRun) {
  const struct {
    std::string program;
    std::string name;
    std::vector<std::string> options;
  } programs[] = {
      {tolvari(),
       "tolvari",
       {"--tsv", "--convert CONVERSION NUMBER", "--thread THREAD", "--gauge GAUGE", "--drill SIZE",
        "--roman VALUE", "--list TABLE"}},
      {drillProgram(), "drlsize", {"--tsv", "--drill SIZE", "--list TABLE"}},
  };
  for (const auto& p : programs) {
    SCOPED_TRACE(p.name);
    const std::string help = runWithoutTerminal(p.program, {"--help"}).out;
    // The six leading spaces match the option's own entry in the list, so a mention in running
    // text or in an example does not count.
    for (const std::string& option : p.options)
      EXPECT_NE(help.find("      " + option), std::string::npos) << option;
    const std::size_t examples = help.find("\nExamples:\n");
    ASSERT_NE(examples, std::string::npos);
    // "\nExamples:\n" is 11 characters long, so the text starts at the first example and runs to
    // the next blank line, or to the end of the help if there is none.
    std::istringstream lines(help.substr(examples + 11, help.find("\n\n", examples + 1) - examples - 11));
    int ran = 0;
    for (std::string line; std::getline(lines, line); ++ran) {
      // This also guards the offsets below: for tolvari the command is cut from position 9, the
      // space after the name, so it can be appended directly to the program's path.
      ASSERT_TRUE(line.starts_with("  " + p.name + " ")) << line;
      // The command ends where its description starts, after two spaces.
      const std::string command = line.substr(2 + p.name.size(), line.find("  ", 2) - 2 - p.name.size());
      EXPECT_EQ(printed(p.program + command + " >/dev/null 2>&1; echo $?"), "0\n") << line;
    }
    // Without a minimum, an empty examples section would pass, as the loop would check nothing.
    EXPECT_GE(ran, 3);
  }
}

}  // namespace
}  // namespace tolvari::testing
