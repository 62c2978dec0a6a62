#pragma once

#include <functional>

#include "command_line/command_line.h"
#include "console/console.h"
#include "host/screen_role.h"

namespace tolvari::host {

class ChildProgram;

// Runs a program's screens on the terminal, as the owner of its screen or as
// a guest on its parent's; a guest started without a parent offering a
// screen (from a shell) owns its screen instead. Refuses to run, in one line
// on standard error and with status 1, before it touches the terminal, unless
// standard input is a terminal open for reading and standard output one open
// for writing, TERM names a type that can move the cursor, and what it needs
// to run safely can be set up (the wake-up of its signals; an owner's shared
// screen). Sets the terminal up, and puts it
// back on every way out: a normal end, a signal (the program then ends by
// that signal, as Ctrl-C ends any program) or the terminal going away.
// options are the command line's settings (noColor: the plain rendering,
// here and in the programs this one starts). body gets the console and the
// starter of child programs; its result is the exit status.
int runOnTerminal(const char* programName, ScreenRole role, const command_line::Options& options,
                  const std::function<int(Console&, ChildProgram&)>& body);

}  // namespace tolvari::host
