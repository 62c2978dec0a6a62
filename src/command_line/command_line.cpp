/*
 * Reads a program's arguments against its table of options and builds the help, version and
 * refusal texts. readCommandLine drops the program's name and parseArguments walks the rest,
 * handing long options to takeLong and grouped letters to takeLetters. These report through one
 * shared Options: as soon as its request is no longer kRun, parsing ends, so the first help,
 * version or refusal decides. Queries only pile up on the way and become kAnswer once the reading
 * is over.
 */
#include "command_line/command_line.h"

#include <algorithm>
#include <array>

namespace tolvari::command_line {

namespace {

constexpr std::string_view kPackage = "tolvari";
constexpr std::string_view kVersion = TOLVARI_VERSION;

constexpr Option kNoColor{'C', "no-color", "draw without colour (as NO_COLOR does)",
                          [](Options& o) { o.noColor = true; }};
constexpr Option kHelp{'h', "help", "show this text and exit",
                       [](Options& o) { o.request = Request::kHelp; }};
constexpr Option kVersionOption{'\0', "version", "show the version and exit",
                                [](Options& o) { o.request = Request::kVersion; }};
constexpr Option kTabSeparated{'\0', "tsv", "answer in tab-separated columns under a header line",
                               [](Options& o) { o.tabSeparated = true; }};

// An option that asks a query. It has no letter and no apply function, so count must be at least
// 1: takeLong calls apply when the count is 0.
constexpr Option query(std::string_view name, std::string_view argumentNames, std::size_t count,
                       QueryKind kind, std::string_view help) {
  return {'\0', name, help, nullptr, argumentNames, count, kind};
}
constexpr Option kDrill =
    query("drill", "SIZE", 1, QueryKind::kDrill, "the drill of SIZE inches, or the closest two");

constexpr std::array<Option, 3> kTable{{kNoColor, kHelp, kVersionOption}};
// The order here is the order in --help. A new name can make an abbreviation ambiguous: --t begins
// both tsv and thread and is refused, while --th still names thread.
constexpr std::array<Option, 10> kTolvariTable{{
    kNoColor,
    kHelp,
    kVersionOption,
    kTabSeparated,
    query("convert", "CONVERSION NUMBER", 2, QueryKind::kConvert,
          "NUMBER by CONVERSION, 3.3 (item.choice) or a label"),
    query("thread", "THREAD", 1, QueryKind::kThread, "a thread's diameters and tap drill (1/4-20, 10-32)"),
    query("gauge", "GAUGE", 1, QueryKind::kGauge, "a wire gauge's diameters under the six standards"),
    kDrill,
    query("roman", "VALUE", 1, QueryKind::kRoman, "Roman numerals as a number, or a number as numerals"),
    query("list", "TABLE", 1, QueryKind::kList, "every row of threads, gauges, drills or conversions"),
}};
constexpr std::array<Option, 6> kDrillProgramTable{{
    kNoColor,
    kHelp,
    kVersionOption,
    kTabSeparated,
    kDrill,
    query("list", "TABLE", 1, QueryKind::kList, "every row of a table (drills)"),
}};

// Where the options' descriptions start in --help, after "  -C, --no-color".
constexpr std::size_t kHelpColumn = 24;

void refuse(Options& options, std::string reason) {
  options.request = Request::kRefuse;
  options.refusal = std::move(reason);
}

// The option a long name given whole or abbreviated names: the one of that
// name, else the only one it begins; refused when none or several begin so.
const Option* findLong(std::string_view argument, std::string_view name, std::span<const Option> table,
                       Options& options) {
  const Option* found = nullptr;
  int matches = 0;
  std::string candidates;
  for (const Option& option : table) {
    // An equal name wins at once, even where it also begins a longer one or an earlier option has
    // matched.
    if (option.name == name) return &option;
    // An argument such as --=5 has an empty name, which begins every option; the test makes it
    // unrecognized rather than ambiguous.
    if (name.empty() || !option.name.starts_with(name)) continue;
    found = &option;
    ++matches;
    candidates += " '--" + std::string(option.name) + "'";
  }
  if (matches == 1) return found;
  refuse(options, matches == 0
                      ? "unrecognized option '" + std::string(argument) + "'"
                      : "option '" + std::string(argument) + "' is ambiguous; possibilities:" + candidates);
  return nullptr;
}

// "--name", "--name=value" or an abbreviation of the name, and for an option
// with arguments the arguments that follow it: the first after "=" or next,
// the others next. The arguments read are passed over in `rest`.
void takeLong(std::string_view argument, std::span<const char* const>& rest, std::span<const Option> table,
              Options& options) {
  const std::string_view given = argument.substr(2);
  const std::size_t equals = given.find('=');
  const std::string_view name = given.substr(0, equals);
  const Option* option = findLong(argument, name, table, options);
  if (option == nullptr) return;
  // Messages from here on give the name in full: --dr with nothing after it is answered with
  // "option '--drill' requires an argument".
  const std::string full = "'--" + std::string(option->name) + "'";
  if (option->argumentCount == 0) {
    if (equals != std::string_view::npos) {
      refuse(options, "option " + full + " doesn't allow an argument");
      return;
    }
    option->apply(options);
    return;
  }
  Query query{option->query, {}};
  // An empty value after = still counts as an argument: --drill= asks with an empty string.
  // --convert=3.3 25 gives 3.3 and 25.
  if (equals != std::string_view::npos) query.arguments.emplace_back(given.substr(equals + 1));
  // What follows is taken whatever it looks like, so a number such as -40 can be an argument, but
  // so is --help after --roman. rest is the caller's own span, so moving it on keeps these words
  // from being parsed as options.
  while (query.arguments.size() < option->argumentCount && !rest.empty()) {
    query.arguments.emplace_back(rest.front());
    rest = rest.subspan(1);
  }
  if (query.arguments.size() < option->argumentCount) {
    refuse(options, "option " + full +
                        (option->argumentCount == 1
                             ? " requires an argument"
                             : " requires two arguments: " + std::string(option->argumentNames)));
    return;
  }
  options.queries.push_back(std::move(query));
}

// "-abc": each letter an option, up to the first that answers.
void takeLetters(std::string_view letters, std::span<const Option> table, Options& options) {
  for (const char letter : letters) {
    const auto found = std::ranges::find(table, letter, &Option::letter);
    if (found == table.end()) {
      refuse(options, std::string("invalid option -- '") + letter + "'");
      return;
    }
    found->apply(options);
    // -Ch sets noColor and then asks for help; in -hx the x is not looked at.
    if (options.request != Request::kRun) return;
  }
}

}  // namespace

const std::span<const Option> kOptions = kTable;
const std::span<const Option> kTolvariOptions = kTolvariTable;
const std::span<const Option> kDrillProgramOptions = kDrillProgramTable;

Options parseArguments(std::span<const char* const> arguments, std::span<const Option> table) {
  Options options;
  while (!arguments.empty()) {
    const std::string_view argument = arguments.front();
    arguments = arguments.subspan(1);
    if (argument == "--") break;
    if (argument.starts_with("--")) {
      takeLong(argument, arguments, table, options);
    } else if (argument.size() > 1 && argument[0] == '-') {
      takeLetters(argument.substr(1), table, options);
    }
    if (options.request != Request::kRun) return options;
  }
  // Reached only when no request was set on the way, so --drill 1 --version shows the version and
  // the query goes unanswered.
  if (!options.queries.empty()) {
    options.request = Request::kAnswer;
  } else if (options.tabSeparated) {
    refuse(options, "option '--tsv' needs a query, such as '--list conversions'");
  }
  return options;
}

Options readCommandLine(int argc, const char* const* argv, std::span<const Option> table) {
  // Without a program name, argv + 1 would point past the arguments and argc - 1 would turn into a
  // huge size.
  if (argc < 1) return {};
  return parseArguments(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)), table);
}

std::string helpText(const Program& program, std::span<const Option> table) {
  std::string text(program.usage);
  text += "\nOptions:\n";
  for (const Option& option : table) {
    std::string line = option.letter != '\0' ? std::string("  -") + option.letter + ", --" : "      --";
    line += option.name;
    if (!option.argumentNames.empty()) line += " " + std::string(option.argumentNames);
    // An option too long for the column has its description on the next line.
    if (line.size() + 2 > kHelpColumn) {
      text += line;
      text += '\n';
      line.clear();
    }
    // Pads a short line and, after the clear above, makes a blank one of 24 spaces. The thread
    // option's line has 21 characters and gets three more; the convert option's has 33 and stands
    // alone, its description below.
    line.resize(kHelpColumn, ' ');
    text += line;
    text += option.help;
    text += '\n';
  }
  text += "Any other option is refused; an argument that is no option is ignored.\n";
  if (!program.examples.empty()) {
    text += "\nExamples:\n";
    text += program.examples;
  }
  text += "\nThe manual: ";
  text += program.manual;
  text += '\n';
  return text;
}

std::string versionText(std::string_view programName) {
  std::string text(programName);
  if (programName != kPackage) {
    text += " (";
    text += kPackage;
    text += ')';
  }
  text += ' ';
  text += kVersion;
  text += '\n';
  return text;
}

// The reason may run over several lines, as answerList's list of valid arguments does; the hint
// then follows the last.
std::string refusalText(std::string_view programName, std::string_view reason) {
  const std::string name(programName);
  return name + ": " + std::string(reason) + "\nTry '" + name + " --help' for more information.\n";
}

}  // namespace tolvari::command_line
