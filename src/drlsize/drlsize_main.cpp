/*
 * Runs the drill size lookup as a program of its own. The command line is read first and decides
 * between two paths: a plain run hands the interactive loop to the terminal host, while any other
 * request is answered from the options, the program's texts and the drill answerers. Either way
 * the value returned becomes the exit status.
 */
#include "command_line/command_line.h"
#include "drill_answers/drill_answers.h"
#include "drill_screen/drill_screen.h"
#include "host/command_line_answer.h"
#include "host/run_on_terminal.h"

namespace {

// What the program is and its keys; the options and the manual follow.
constexpr tolvari::command_line::Program kProgram{
    "drlsize",
    "Usage: drlsize [-C | --no-color] [--help | --version]\n"
    "  or:  drlsize [--tsv] QUERY...\n"
    "The drill size cross reference of tolvari (its main menu's item 12), on its\n"
    "own: for a decimal size in inches from .0059 to 2.0000, the American standard\n"
    "twist drill of exactly that size, or the closest smaller and larger ones.\n"
    "It needs a terminal of at least 80x25. A QUERY option (--drill SIZE, --list\n"
    "drills) answers on standard output instead, with no terminal needed.\n"
    "\n"
    "Keys:\n"
    "  a size, Enter         look it up (out of range: type another)\n"
    "  m                     after a result: end the program (so does Right)\n"
    "  any other key         after a result: look up another size\n"
    "  Ctrl-C, Ctrl-Z        end the program, suspend it\n",
    "man drlsize (the drill lookup in tolvari's manual)",
    "  drlsize --drill .25                 Exact Match! 0.25000 E&1/4\n"
    "  drlsize --drill .26                 the closest smaller and larger drills\n"
    "  drlsize --tsv --list drills         every drill, smallest first\n"};

}  // namespace

int main(int argc, char** argv) {
  // The same option set is passed here and to answerCommandLine, so reading and answering go by
  // one list.
  const tolvari::command_line::Options options =
      tolvari::command_line::readCommandLine(argc, argv, tolvari::command_line::kDrillProgramOptions);
  if (options.request != tolvari::command_line::Request::kRun) {
    return tolvari::host::answerCommandLine(options, kProgram, tolvari::command_line::kDrillProgramOptions,
                                            tolvari::kDrillProgramAnswerers);
  }
  // data() promises no terminating null by itself; the name has one because it comes from a whole
  // string literal.
  return tolvari::host::runOnTerminal(kProgram.name.data(), tolvari::host::ScreenRole::kGuest, options,
                                      [](tolvari::Console& console, tolvari::host::ChildProgram&) {
                                        // Returns 0 once M is pressed after a result. The child
                                        // program parameter stays unnamed because the lookup
                                        // starts no other program.
                                        return tolvari::runDrillProgram(console);
                                      });
}
