#pragma once

#include "command_line/command_line.h"

namespace tolvari::host {

// Answers a command line that asks for no screens (options.request is not
// kRun): --help and --version on standard output, a refusal on standard
// error. Returns the exit status: 0; 1 when standard output could not be
// written (a closed pipe, a full disk), said on standard error; 2 for a
// refusal. The terminal is not touched, so this works with no terminal at
// all.
int answerCommandLine(const command_line::Options& options, const command_line::Program& program);

}  // namespace tolvari::host
