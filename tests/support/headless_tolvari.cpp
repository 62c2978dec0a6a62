#include "support/headless_tolvari.h"

#include "drill_screen/drill_screen.h"
#include "tolvari/tolvari_program.h"

namespace tolvari::testing {

int FakeProgramRunner::run(std::string_view fileName) {
  const int marker = 0;
  stackPositions.push_back(&marker);
  started.emplace_back(fileName);
  if (whileRunning) whileRunning();
  return status;
}

HeadlessTolvari& HeadlessTolvari::withDrillProgram() {
  programs.whileRunning = [this] {
    TextScreen child(cells);
    Console childConsole(child, keys);
    // The main program takes the cursor where the drill program left it;
    // so does the model when the script ends while the drill program waits,
    // so its screen's cursor is the one the terminal shows.
    try {
      programs.status = runDrillProgram(childConsole);
    } catch (const ScriptEnded&) {
      screen.takeCursor();
      throw;
    }
    screen.takeCursor();
  };
  return *this;
}

const TextScreen& HeadlessTolvari::screenAfterRunning() {
  run();
  return screen;
}

std::optional<int> HeadlessTolvari::run() {
  try {
    return runTolvari(console, programs);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

bool HeadlessTolvari::runFromMainMenu() {
  try {
    runScreens(console, programs);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

bool HeadlessTolvari::runFromItem(int item) {
  try {
    runScreens(console, programs, item);
    return true;
  } catch (const ScriptEnded&) {
    return false;
  }
}

}  // namespace tolvari::testing
