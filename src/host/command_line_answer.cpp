#include "host/command_line_answer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace tolvari::host {

namespace {

// The exit status of a command line with an option that is none.
constexpr int kBadOption = 2;

// Writes the text to the stream; false when it could not be written.
bool writeAll(std::FILE* stream, const std::string& text) {
  errno = 0;
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

}  // namespace

int answerCommandLine(const command_line::Options& options, const command_line::Program& program) {
  using command_line::Request;
  if (options.request == Request::kRefuse) {
    writeAll(stderr, command_line::refusalText(program.name, options.refusal));
    return kBadOption;
  }
  const std::string text = options.request == Request::kHelp ? command_line::helpText(program)
                                                             : command_line::versionText(program.name);
  if (writeAll(stdout, text)) return 0;
  const int error = errno;
  std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(program.name.size()),
               program.name.data(), error != 0 ? std::strerror(error) : "write error");
  return 1;
}

}  // namespace tolvari::host
