/*
 * Runs the drill program on the terminal and returns what runOnTerminal gives as exit status.
 */
#include "drill/drill_program.h"
#include "platform/program_main.h"

int main() {
  return tolvari::platform::runOnTerminal(
      "drlsize", tolvari::platform::ScreenSharing::kJoin,
      [](tolvari::Console& console, tolvari::ProgramRunner&) { return tolvari::runDrillProgram(console); });
}
