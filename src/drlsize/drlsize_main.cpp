#include "drill/drill_program.h"
#include "terminal/program_main.h"

int main() {
  return tolvari::terminal::runOnTerminal("drlsize", tolvari::terminal::ScreenRole::kGuest,
                                          [](tolvari::Console& console, tolvari::terminal::ChildPrograms&) {
                                            return tolvari::runDrillProgram(console);
                                          });
}
