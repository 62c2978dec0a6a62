#pragma once

#include <span>
#include <string_view>

#include "command_line/answers.h"
#include "command_line/command_line.h"

namespace tolvari::host {

// Answers a command line that asks for no screens (options.request is not
// kRun): --help (listing the table's options) and --version on standard
// output, a refusal on standard error, and the queries' answers through the
// program's answerers (see writeReply). Returns the exit status: 0; 1 when
// standard output could not be written (a closed pipe, a full disk), said on
// standard error, or a query's value was refused; 2 for a refusal of the
// command line. The terminal is not touched, so this works with no terminal
// at all.
int answerCommandLine(const command_line::Options& options, const command_line::Program& program,
                      std::span<const command_line::Option> table, const command_line::Answerers& answerers);

// Writes a reply: its text on standard output, then its lines on standard
// error. Returns the reply's status, or 1 when standard output could not be
// written (said on standard error). Neither the terminal nor its modes are
// touched.
int writeReply(const command_line::Reply& reply, std::string_view programName);

}  // namespace tolvari::host
