#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tolvari::command_line {

// What a command line asks the program for.
enum class Request : std::uint8_t {
  kRun,      // the screens, with the settings read
  kHelp,     // the usage text on standard output
  kVersion,  // the version line on standard output
  kRefuse,   // an option that is none: the reason on standard error, status 2
};

// The command line, read once: what it asks for and the settings the
// program runs with. Nothing else reads the arguments.
struct Options {
  Request request = Request::kRun;
  bool noColor = false;  // the plain rendering, here and in the programs this one starts
  std::string refusal;   // kRefuse: why, worded as GNU programs word it
};

// One option: its letter ('\0' for none) and long name, its line in --help,
// and what it asks for.
struct Option {
  char letter;
  std::string_view name;
  std::string_view help;
  void (*apply)(Options&);
};

// The options of both programs, in the order --help lists them:
//   -C, --no-color   no colour on the screens;
//   -h, --help       the usage text, the options and where the manual is;
//       --version    one line: the program's name (with the package's, when
//                    they differ) and the version, as in "tolvari 1.0.0".
extern const std::span<const Option> kOptions;

// Reads the arguments that follow the program's name, as GNU programs read
// theirs: short options alone or grouped ("-Ch"), long ones whole or
// abbreviated while the abbreviation names one option ("--vers", "--no"), and
// "--" ends the options. Read in order, the first argument that answers
// decides: --help, --version, or one that begins with "-" and is no option
// (refused with the reason). Every other argument ("-" alone included, an
// operand as GNU programs take it) is ignored: the screens never depend on
// the command line. The table is the programs' own but for tests.
Options parseArguments(std::span<const char* const> arguments, std::span<const Option> table = kOptions);
// The same of main's arguments, the program's name left out.
Options readCommandLine(int argc, const char* const* argv);

// What --help, --version and a refusal write, for the program named.
struct Program {
  std::string_view name;    // as the user runs it: "tolvari", "drlsize"
  std::string_view usage;   // what it is and its keys; the options follow
  std::string_view manual;  // where its manual is
};
std::string helpText(const Program& program, std::span<const Option> table = kOptions);
std::string versionText(std::string_view programName);
// The reason and where to read more, as GNU programs word them.
std::string refusalText(std::string_view programName, std::string_view reason);

}  // namespace tolvari::command_line
