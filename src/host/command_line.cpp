#include "host/command_line.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tolvari::host {

namespace {

constexpr std::string_view kPackage = "tolvari";
constexpr std::string_view kVersion = TOLVARI_VERSION;

// The exit status of a command line with an option that is none.
constexpr int kBadOption = 2;

constexpr std::string_view kOptions =
    "\n"
    "Options:\n"
    "  -C, --no-color        draw without colour (as NO_COLOR does)\n"
    "  -h, --help            show this text and exit\n"
    "      --version         show the version and exit\n"
    "Any other option is refused; an argument that is no option is ignored.\n"
    "\n";

enum class Option { kHelp, kShowVersion, kNoColor };

struct LongOption {
  std::string_view name;
  Option option;
};
// No two begin with the same letter, so every abbreviation is unique.
constexpr std::array<LongOption, 3> kLongOptions{{
    {"help", Option::kHelp},
    {"version", Option::kShowVersion},
    {"no-color", Option::kNoColor},
}};

// Writes the text to standard output; false when it could not be written
// (a closed pipe, a full disk).
bool writeOut(std::string_view text) {
  errno = 0;
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

// Refuses the command line: the reason and where to read more, on standard
// error, as GNU programs word them.
int refuse(std::string_view programName, const std::string& reason) {
  const std::string name(programName);
  std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", name.c_str(), reason.c_str(),
               name.c_str());
  return kBadOption;
}

// What one option asks for: the exit status when it answers the command
// line, nothing when the reading goes on.
std::optional<int> answer(Option option, std::string_view programName, std::string_view usage,
                          std::string_view manual) {
  std::string text;
  if (option == Option::kHelp) {
    text = usage;
    text += kOptions;
    text += "The manual: ";
    text += manual;
    text += '\n';
  } else if (option == Option::kShowVersion) {
    text = programName;
    if (programName != kPackage) {
      text += " (";
      text += kPackage;
      text += ')';
    }
    text += ' ';
    text += kVersion;
    text += '\n';
  } else {
    return std::nullopt;
  }
  if (writeOut(text)) return 0;
  const int error = errno;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(programName.size()),
               programName.data(), error != 0 ? std::strerror(error) : "write error");
  return 1;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view programName,
                                     std::string_view usage, std::string_view manual) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument.size() < 2 || argument[0] != '-') continue;  // an operand
    if (argument[1] == '-') {
      // A long option, given whole or abbreviated; one with a value
      // ("--help=x") takes none.
      const std::string_view given = argument.substr(2);
      const std::string_view name = given.substr(0, given.find('='));
      const LongOption* found = nullptr;
      for (const LongOption& option : kLongOptions) {
        if (!name.empty() && option.name.substr(0, name.size()) == name) found = &option;
      }
      if (found == nullptr) return refuse(programName, "unrecognized option '" + std::string(argument) + "'");
      if (name.size() != given.size()) {
        return refuse(programName, "option '--" + std::string(found->name) + "' doesn't allow an argument");
      }
      if (const auto status = answer(found->option, programName, usage, manual)) return status;
      continue;
    }
    // Short options, one or several in a group.
    for (const char letter : argument.substr(1)) {
      std::optional<Option> option;
      if (letter == 'h') option = Option::kHelp;
      if (letter == 'C') option = Option::kNoColor;
      if (!option) return refuse(programName, std::string("invalid option -- '") + letter + "'");
      if (const auto status = answer(*option, programName, usage, manual)) return status;
    }
  }
  return std::nullopt;
}

void applyNoColorOption(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument == "-C" || argument == "--no-color") {
      setenv("NO_COLOR", "1", 1);
      return;
    }
  }
}

}  // namespace tolvari::host
