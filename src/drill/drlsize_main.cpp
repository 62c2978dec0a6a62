#include "platform/program_main.h"

int main() {
  // The drill program's screens come later; for now it ends at once.
  return tolvari::platform::runOnTerminal("drlsize", tolvari::platform::ScreenSharing::kJoin,
                                          [](tolvari::Console&, tolvari::ProgramRunner&) { return 0; });
}
