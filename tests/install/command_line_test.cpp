// Both programs answer --help, -h and --version on standard output, and refuse
// an option that is none on standard error, without a terminal and without
// touching the one there is; every other argument is ignored and the screens
// start as ever.
#include <gtest/gtest.h>
#include <signal.h>
#include <termios.h>

#include <ostream>
#include <sstream>

#include "install/install_support.h"

namespace tolvari::testing {
namespace {

struct Program {
  const char* file;
  const char* name;
  std::string version;
};

std::vector<Program> programs() {
  return {{"tolvari", "tolvari", std::string("tolvari ") + kVersion},
          {"drlsize.ovl", "drlsize", std::string("drlsize (tolvari) ") + kVersion}};
}

TEST(CommandLine, VersionAndHelpWithoutATerminal) {
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.name);
    const std::string path = programFolder() + "/" + program.file;
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--version"}, {"ignored", "--version", "--help"}}) {
      const Ran ran = runWithoutTerminal(path, arguments);
      EXPECT_EQ(ran.status, 0);
      EXPECT_EQ(ran.out, program.version + "\n");
      EXPECT_EQ(ran.err, "");
    }
    for (const char* option : {"--help", "-h"}) {
      const Ran ran = runWithoutTerminal(path, {option});
      EXPECT_EQ(ran.status, 0);
      EXPECT_EQ(ran.err, "");
      EXPECT_EQ(ran.out.rfind(
                    std::string("Usage: ") + program.name + " [-C | --no-color] [--help | --version]\n", 0),
                0u);
      EXPECT_NE(ran.out.find("Keys:"), std::string::npos);
      EXPECT_NE(ran.out.find(std::string("man ") + program.name), std::string::npos);
      // Every line fits an 80-column terminal.
      std::istringstream lines(ran.out);
      for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    }
  }
}

// What the program shows when it starts, each cell in the colours it
// shows: the title screen (tolvari) or the lookup panel (drlsize), and for
// tolvari the drill program's panel too, started through item 12.
enum class Shows { kHelp, kVersion, kColour, kPlain };

struct EffectCase {
  std::vector<std::string> arguments;
  Shows shows;
};

void PrintTo(const EffectCase& c, std::ostream* out) {
  for (const std::string& argument : c.arguments) *out << "'" << argument << "' ";
}

// Whether any cell of the picture shows a colour of its own: the plain
// rendering shows every cell in the terminal's default colours (reverse
// video aside).
bool anyCellInColour(const PtyTerminal& terminal) {
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      if (terminal.attribute(row, column) != makeAttribute(kLightGrey, kBlack)) return true;
    }
  }
  return false;
}

// Every option the programs accept, as given whole, abbreviated or grouped,
// and what it does. The arguments are read in order, GNU's way: the first
// that answers decides, and options after "--" are none.
TEST(CommandLine, EachAcceptedOptionDoesWhatItSays) {
  const std::vector<EffectCase> cases = {
      {{"--help"}, Shows::kHelp},
      {{"-h"}, Shows::kHelp},
      {{"--he"}, Shows::kHelp},
      {{"-Ch"}, Shows::kHelp},
      {{"-hx"}, Shows::kHelp},
      {{"--version"}, Shows::kVersion},
      {{"--vers"}, Shows::kVersion},
      {{"--v"}, Shows::kVersion},
      {{"-", "-C", "--no-color", "--version"}, Shows::kVersion},
      {{"--version", "--bogus"}, Shows::kVersion},
      {{"-C"}, Shows::kPlain},
      {{"--no-color"}, Shows::kPlain},
      {{"--no-c"}, Shows::kPlain},
      {{"--no"}, Shows::kPlain},
      {{"--n"}, Shows::kPlain},
      {{"-CC"}, Shows::kPlain},
      {{"plain", "-C", "--"}, Shows::kPlain},
      {{}, Shows::kColour},
      {{"--", "-C"}, Shows::kColour},
  };
  for (const Program& program : programs()) {
    const std::string path = programFolder() + "/" + program.file;
    const bool isTolvari = std::string(program.name) == "tolvari";
    for (const EffectCase& c : cases) {
      SCOPED_TRACE(std::string(program.name) + " " + ::testing::PrintToString(c));
      if (c.shows == Shows::kHelp || c.shows == Shows::kVersion) {
        const Ran ran = runWithoutTerminal(path, c.arguments);
        EXPECT_EQ(ran.status, 0);
        EXPECT_EQ(ran.err, "");
        if (c.shows == Shows::kVersion) {
          EXPECT_EQ(ran.out, program.version + "\n");
        } else {
          EXPECT_EQ(ran.out.rfind(std::string("Usage: ") + program.name + " ", 0), 0u);
        }
        continue;
      }
      PtyTerminal::Options options;
      options.program = path;
      options.arguments = c.arguments;
      PtyTerminal terminal(options);
      const bool colour = c.shows == Shows::kColour;
      if (isTolvari) {
        ASSERT_TRUE(terminal.waitForText(15, 32, "Any key to begin"));
        terminal.settle();
        EXPECT_EQ(anyCellInColour(terminal), colour) << "the title screen";
        terminal.send("x");
        ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
        ASSERT_NE(chooseDrillLookup(terminal), "");
      } else {
        ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
      }
      terminal.settle();
      EXPECT_EQ(anyCellInColour(terminal), colour) << "the drill program's panel";
      kill(terminal.pid(), SIGTERM);
      EXPECT_EQ(terminal.waitForExit(), 128 + SIGTERM);
    }
  }
}

// An argument that begins with "-" and is no option: the reason and where to
// read more, as GNU programs word them, status 2, before the terminal is
// looked at.
TEST(CommandLine, AnUnknownOptionIsRefused) {
  struct Case {
    std::vector<std::string> arguments;
    std::string reason;
  };
  const std::vector<Case> cases = {
      {{"--bogus"}, "unrecognized option '--bogus'"},
      {{"-x"}, "invalid option -- 'x'"},
      {{"--versoin"}, "unrecognized option '--versoin'"},
      {{"--versions"}, "unrecognized option '--versions'"},
      {{"-v"}, "invalid option -- 'v'"},
      {{"-Cx"}, "invalid option -- 'x'"},
      {{"--bogus=1"}, "unrecognized option '--bogus=1'"},
      {{"--help=yes"}, "option '--help' doesn't allow an argument"},
      {{"--=x"}, "unrecognized option '--=x'"},
      {{"plain", "-", "--bogus", "--version"}, "unrecognized option '--bogus'"},
  };
  for (const Program& program : programs()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(program.name) + " " + c.arguments.front());
      const Ran ran = runWithoutTerminal(programFolder() + "/" + program.file, c.arguments);
      EXPECT_EQ(ran.status, 2);
      EXPECT_EQ(ran.out, "");
      EXPECT_EQ(ran.err, std::string(program.name) + ": " + c.reason + "\nTry '" + program.name +
                             " --help' for more information.\n");
    }
  }
}

// Anything else leaves the program to its screens, which refuse to run
// without a terminal: arguments that are no options, "-" alone (an operand),
// all that follows "--", and the colour option.
TEST(CommandLine, OtherArgumentsAreIgnored) {
  for (const Program& program : programs()) {
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {}, {"plain"}, {"-"}, {"--"}, {"--", "--bogus", "--version"}, {"-C"}, {"--no-color"}}) {
      const Ran ran = runWithoutTerminal(programFolder() + "/" + program.file, arguments);
      EXPECT_EQ(ran.status, 1) << program.name;
      EXPECT_EQ(ran.out, "");
      EXPECT_EQ(ran.err, std::string(program.name) + ": standard input and output must be a terminal\n");
    }
  }
}

TEST(CommandLine, AnOutputThatCannotBeWrittenFails) {
  for (const Program& program : programs()) {
    const std::string command = programFolder() + "/" + program.file + " --help >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << program.name;
  }
}

// On a terminal: the line and nothing else, the terminal's settings as
// they were (no raw mode, no alternate screen, no colours).
TEST(CommandLine, OnATerminalOnlyTheTextIsWritten) {
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.name);
    PtyTerminal::Options options;
    options.program = programFolder() + "/" + program.file;
    options.arguments = {"--version"};
    PtyTerminal terminal(options);
    ASSERT_EQ(terminal.waitForExit(), 0);
    EXPECT_EQ(terminal.output(), program.version + "\r\n");
    EXPECT_EQ(terminal.text(0, 0, static_cast<int>(program.version.size())), program.version);
    EXPECT_FALSE(terminal.alternateScreen());
    const termios settings = terminal.settings();
    EXPECT_TRUE(settings.c_lflag & ICANON);
    EXPECT_TRUE(settings.c_lflag & ECHO);
  }
  // A refused option: the two lines on the terminal and nothing else.
  for (const Program& program : programs()) {
    for (const char* argument : {"--bogus", "-x"}) {
      SCOPED_TRACE(std::string(program.name) + " " + argument);
      PtyTerminal::Options options;
      options.program = programFolder() + "/" + program.file;
      options.arguments = {argument};
      PtyTerminal terminal(options);
      ASSERT_EQ(terminal.waitForExit(), 2);
      const std::string reason = std::string(argument) == "-x"
                                     ? "invalid option -- 'x'"
                                     : std::string("unrecognized option '") + argument + "'";
      EXPECT_EQ(terminal.output(), std::string(program.name) + ": " + reason + "\r\nTry '" + program.name +
                                       " --help' for more information.\r\n");
      EXPECT_FALSE(terminal.alternateScreen());
      const termios settings = terminal.settings();
      EXPECT_TRUE(settings.c_lflag & ICANON);
      EXPECT_TRUE(settings.c_lflag & ECHO);
    }
  }
  // Other arguments: the title screen as ever.
  PtyTerminal::Options options;
  options.program = programFolder() + "/tolvari";
  options.arguments = {"plain", "-", "--", "--help", "-x"};
  PtyTerminal terminal(options);
  ASSERT_TRUE(reachMainMenu(terminal));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

}  // namespace
}  // namespace tolvari::testing
