#pragma once

#include <string_view>

#include "platform/terminal.h"
#include "shell/program_runner.h"

namespace tolvari::platform {

class SharedScreen;

// Starts companion programs from the folder of the running executable only
// (never from the current directory or a search path), on the terminal and
// the shared screen.
class ChildProgramRunner : public ProgramRunner {
 public:
  ChildProgramRunner(Terminal& terminal, SharedScreen* screen) : terminal_(terminal), screen_(screen) {}
  int run(std::string_view fileName) override;

 private:
  Terminal& terminal_;
  SharedScreen* screen_;
};

}  // namespace tolvari::platform
