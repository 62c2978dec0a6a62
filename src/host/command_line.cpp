#include "host/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace tolvari::host {

namespace {

constexpr std::string_view kPackage = "tolvari";
constexpr std::string_view kVersion = TOLVARI_VERSION;

constexpr std::string_view kOptions =
    "\n"
    "Options:\n"
    "  -C, --no-color        draw without colour (as NO_COLOR does)\n"
    "  -h, --help            show this text and exit\n"
    "      --version         show the version and exit\n"
    "Any other argument is ignored.\n"
    "\n";

// Writes the text to standard output; false when it could not be written
// (a closed pipe, a full disk).
bool writeOut(std::string_view text) {
  errno = 0;
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view programName,
                                     std::string_view usage, std::string_view manual) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    std::string text;
    if (argument == "--help" || argument == "-h") {
      text = std::string(usage) + std::string(kOptions) + "The manual: " + std::string(manual) + "\n";
    } else if (argument == "--version") {
      text = std::string(programName);
      if (programName != kPackage) text += " (" + std::string(kPackage) + ")";
      text += " " + std::string(kVersion) + "\n";
    } else {
      continue;
    }
    if (writeOut(text)) return 0;
    const int error = errno;
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(programName.size()),
                 programName.data(), error != 0 ? std::strerror(error) : "write error");
    return 1;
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
