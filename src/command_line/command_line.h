#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tolvari::command_line {

// What a command line asks the program for.
enum class Request : std::uint8_t {
  kRun,      // the screens, with the settings read
  kHelp,     // the usage text on standard output
  kVersion,  // the version line on standard output
  kRefuse,   // an option that is none: the reason on standard error, status 2
  kAnswer,   // the queries' answers on standard output, and no screens
};

// What a query option asks for: one answer from the program's tables.
enum class QueryKind : std::uint8_t {
  kConvert,  // a conversion of a number, by menu and choice or by label
  kThread,   // a thread's row of the thread table
  kGauge,    // a gauge's diameters under the six standards
  kDrill,    // the drill of a size, or the closest smaller and larger
  kRoman,    // Roman numerals to a number, or a number to numerals
  kList,     // every row of one table
};
inline constexpr std::size_t kQueryKinds = 6;

// One query, with its arguments as given.
struct Query {
  QueryKind kind;
  std::vector<std::string> arguments;
};

// The command line, read once: what it asks for and the settings the
// program runs with. Nothing else reads the arguments.
struct Options {
  Request request = Request::kRun;
  bool noColor = false;        // the plain rendering, here and in the programs this one starts
  bool tabSeparated = false;   // kAnswer: the answers as tab-separated columns
  std::vector<Query> queries;  // kAnswer: in the order given
  std::string refusal;         // kRefuse: why, worded as GNU programs word it
};

// One option: its letter ('\0' for none) and long name, its line in --help,
// and what it asks for: an option without arguments applies itself to the
// options; one with arguments (argumentCount of them, named in --help by
// argumentNames) adds a query of its kind.
struct Option {
  char letter;
  std::string_view name;
  std::string_view help;
  void (*apply)(Options&);
  std::string_view argumentNames = {};
  std::size_t argumentCount = 0;
  QueryKind query = QueryKind::kConvert;
};

// The options every program has, in the order --help lists them:
//   -C, --no-color   no colour on the screens;
//   -h, --help       the usage text, the options and where the manual is;
//       --version    one line: the program's name (with the package's, when
//                    they differ) and the version, as in "tolvari 1.0.0".
extern const std::span<const Option> kOptions;
// tolvari's: those, then --tsv and a query option for each of its tables
// (--convert, --thread, --gauge, --drill, --roman, --list).
extern const std::span<const Option> kTolvariOptions;
// The drill program's: those, then --tsv, --drill and --list.
extern const std::span<const Option> kDrillProgramOptions;

// Reads the arguments that follow the program's name, as GNU programs read
// theirs: short options alone or grouped ("-Ch"), long ones whole or
// abbreviated while the abbreviation names one option ("--vers", "--no"), and
// "--" ends the options. An option's arguments follow it ("--thread 1/4-20"),
// the first also after "=" ("--thread=1/4-20"), whatever they begin with.
// Read in order, the first argument that answers decides: --help, --version,
// or one that begins with "-" and is no option (refused with the reason).
// Every other argument ("-" alone included, an operand as GNU programs take
// it) is ignored: the screens never depend on the command line. Query
// options make the request kAnswer; --tsv without one is refused.
Options parseArguments(std::span<const char* const> arguments, std::span<const Option> table = kOptions);
// The same of main's arguments, the program's name left out.
Options readCommandLine(int argc, const char* const* argv, std::span<const Option> table = kOptions);

// What --help, --version and a refusal write, for the program named.
struct Program {
  std::string_view name;           // as the user runs it: "tolvari", "drlsize"
  std::string_view usage;          // what it is and its keys; the options follow
  std::string_view manual;         // where its manual is
  std::string_view examples = {};  // after the options: a few command lines and what they answer
};
std::string helpText(const Program& program, std::span<const Option> table = kOptions);
std::string versionText(std::string_view programName);
// The reason and where to read more, as GNU programs word them.
std::string refusalText(std::string_view programName, std::string_view reason);

}  // namespace tolvari::command_line
