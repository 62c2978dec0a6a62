#pragma once

namespace tolvari::host {

// Standard input, output and error as a program on the terminal needs them.

// Opens /dev/null on each of them that is closed, so that no descriptor the
// program opens later (the shared screen, a pipe) takes one's place and gets
// written or read as one. Called before anything else.
void openClosedStandardDescriptors();
// What keeps the program from running on them, as one line for standard
// error ("standard input and output must be a terminal", ...), or null when
// input is a terminal open for reading and output one open for writing.
const char* terminalProblem();

}  // namespace tolvari::host
