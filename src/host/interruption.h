#pragma once

namespace tolvari::host {

// Thrown out of the screens when a signal ends the program (Ctrl-C, SIGTERM,
// SIGHUP, ...) or the terminal goes away; caught where the program started,
// after the terminal has been restored.
struct ProgramInterrupted {
  int signal;
};

}  // namespace tolvari::host
