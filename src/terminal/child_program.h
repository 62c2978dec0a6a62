#pragma once

#include <optional>
#include <string_view>

#include "terminal/terminal.h"

namespace tolvari::terminal {

class SharedScreen;

// Starts companion programs, found beside the running executable or in its
// companion folder only (never in the current directory or a search path;
// see findCompanionProgram), on the terminal and the shared screen.
class ChildPrograms {
 public:
  ChildPrograms(Terminal& terminal, SharedScreen* screen) : terminal_(terminal), screen_(screen) {}
  // Runs the program file of that name with no arguments and the inherited
  // environment, and waits for it. Returns its exit status (0-255; 128 + the
  // signal when a signal ended it), or nothing when it could not be started.
  std::optional<int> run(std::string_view fileName);

 private:
  Terminal& terminal_;
  SharedScreen* screen_;
};

}  // namespace tolvari::terminal
