/*
 * Turns the request of a parsed command line into a reply, then writes the reply's output text
 * before its error text. A failed write to standard output stops there with status 1, and the
 * error text is dropped.
 */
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
  // Cleared so that a failure that sets no errno is told as "write error", not with a stale
  // reason.
  errno = 0;
  // The flush brings out a full disk here, while the status can still change.
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

}  // namespace

int answerCommandLine(const command_line::Options& options, const command_line::Program& program,
                      std::span<const command_line::Option> table, const command_line::Answerers& answerers) {
  using command_line::Request;
  if (options.request == Request::kAnswer) {
    return writeReply(command_line::answerQueries(options, answerers, program.name), program.name);
  }
  if (options.request == Request::kRefuse) {
    return writeReply({"", command_line::refusalText(program.name, options.refusal), kBadOption},
                      program.name);
  }
  // Any request but kHelp gets the version text here, kRun included.
  const std::string text = options.request == Request::kHelp ? command_line::helpText(program, table)
                                                             : command_line::versionText(program.name);
  return writeReply({text, "", 0}, program.name);
}

int writeReply(const command_line::Reply& reply, std::string_view programName) {
  // A refusal has no output text, so it keeps status 2 even with standard output closed.
  if (!reply.out.empty() && !writeAll(stdout, reply.out)) {
    const int error = errno;
    std::fprintf(stderr, "%.*s: cannot write to standard output: %s\n", static_cast<int>(programName.size()),
                 programName.data(), error != 0 ? std::strerror(error) : "write error");
    return 1;
  }
  if (!reply.err.empty()) writeAll(stderr, reply.err);
  return reply.status;
}

}  // namespace tolvari::host
