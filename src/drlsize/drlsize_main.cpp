/*
 * Answers the command line first and, when that leaves the program to run, starts the drill lookup
 * on the terminal as a guest of the screen.
 */
#include "drill/drill_program.h"
#include "host/command_line.h"
#include "host/program_main.h"

namespace {

// What the program is and its keys; the options and the manual follow.
constexpr std::string_view kUsage =
    "Usage: drlsize [-C | --no-color] [--help | --version]\n"
    "The drill size cross reference of tolvari (its main menu's item 12), on its\n"
    "own: for a decimal size in inches from .0059 to 2.0000, the American standard\n"
    "twist drill of exactly that size, or the closest smaller and larger ones.\n"
    "It needs a terminal of at least 80x25.\n"
    "\n"
    "Keys:\n"
    "  a size, Enter         look it up (out of range: type another)\n"
    "  m                     after a result: end the program (so does Right)\n"
    "  any other key         after a result: look up another size\n"
    "  Ctrl-C, Ctrl-Z        end the program, suspend it\n";

}  // namespace

int main(int argc, char** argv) {
  // Tests whether there is a status, not its value: --help gives 0, which still ends the program
  // here, before the terminal is touched.
  if (const auto answered = tolvari::host::answerCommandLine(
          argc, argv, "drlsize", kUsage, "man drlsize (the drill lookup in tolvari's manual)"))
    return *answered;
  // Sets NO_COLOR in the environment, so it has to come before the screen starts.
  tolvari::host::applyNoColorOption(argc, argv);
  return tolvari::host::runOnTerminal("drlsize", tolvari::host::ScreenRole::kGuest,
                                      [](tolvari::Console& console, tolvari::host::ChildProgram&) {
                                        // The child runner goes unused, as the lookup needs only
                                        // the console.
                                        return tolvari::runDrillProgram(console);
                                      });
}
