#include "support/headless_tolvari.h"

#include "shell/tolvari_program.h"

namespace tolvari::testing {

int FakeProgramRunner::run(std::string_view fileName) {
  const int marker = 0;
  stackPositions.push_back(&marker);
  started.emplace_back(fileName);
  if (whileRunning) whileRunning();
  return status;
}

std::optional<int> HeadlessTolvari::run() {
  try {
    return runTolvari(console, programs);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

std::optional<Destination> HeadlessTolvari::runFrom(Destination first) {
  try {
    Destination next = first;
    while (next != Destination::kQuit) next = runScreen(next, console, programs);
    return next;
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

}  // namespace tolvari::testing
