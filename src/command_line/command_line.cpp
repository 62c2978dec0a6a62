#include "command_line/command_line.h"

#include <algorithm>
#include <array>

namespace tolvari::command_line {

namespace {

constexpr std::string_view kPackage = "tolvari";
constexpr std::string_view kVersion = TOLVARI_VERSION;

constexpr std::array<Option, 3> kTable{{
    {'C', "no-color", "draw without colour (as NO_COLOR does)", [](Options& o) { o.noColor = true; }},
    {'h', "help", "show this text and exit", [](Options& o) { o.request = Request::kHelp; }},
    {'\0', "version", "show the version and exit", [](Options& o) { o.request = Request::kVersion; }},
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
    if (option.name == name) return &option;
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

// "--name", "--name=value" or an abbreviation of the name; no option takes a
// value.
void takeLong(std::string_view argument, std::span<const Option> table, Options& options) {
  const std::string_view given = argument.substr(2);
  const std::string_view name = given.substr(0, given.find('='));
  const Option* option = findLong(argument, name, table, options);
  if (option == nullptr) return;
  if (name.size() != given.size()) {
    refuse(options, "option '--" + std::string(option->name) + "' doesn't allow an argument");
    return;
  }
  option->apply(options);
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
    if (options.request != Request::kRun) return;
  }
}

}  // namespace

const std::span<const Option> kOptions = kTable;

Options parseArguments(std::span<const char* const> arguments, std::span<const Option> table) {
  Options options;
  for (const std::string_view argument : arguments) {
    if (argument == "--") break;
    if (argument.starts_with("--")) {
      takeLong(argument, table, options);
    } else if (argument.size() > 1 && argument[0] == '-') {
      takeLetters(argument.substr(1), table, options);
    }
    if (options.request != Request::kRun) break;
  }
  return options;
}

Options readCommandLine(int argc, const char* const* argv) {
  if (argc < 1) return {};
  return parseArguments(std::span<const char* const>(argv + 1, static_cast<std::size_t>(argc - 1)));
}

std::string helpText(const Program& program, std::span<const Option> table) {
  std::string text(program.usage);
  text += "\nOptions:\n";
  for (const Option& option : table) {
    std::string line = option.letter != '\0' ? std::string("  -") + option.letter + ", --" : "      --";
    line += option.name;
    line.resize(std::max(line.size() + 2, kHelpColumn), ' ');
    text += line;
    text += option.help;
    text += '\n';
  }
  text += "Any other option is refused; an argument that is no option is ignored.\n\nThe manual: ";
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

std::string refusalText(std::string_view programName, std::string_view reason) {
  const std::string name(programName);
  return name + ": " + std::string(reason) + "\nTry '" + name + " --help' for more information.\n";
}

}  // namespace tolvari::command_line
