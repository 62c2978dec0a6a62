/*
 * Starts the program on the terminal: the lambda hands the console and program runner to
 * runTolvari and returns its status.
 */
#include "platform/program_main.h"
#include "shell/tolvari_program.h"

int main() {
  return tolvari::platform::runOnTerminal("tolvari", tolvari::platform::ScreenSharing::kOffer,
                                          [](tolvari::Console& console, tolvari::ProgramRunner& programs) {
                                            return tolvari::runTolvari(console, programs);
                                          });
}
