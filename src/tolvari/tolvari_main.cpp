/*
 * Turns the command line into one of two runs: an answer to a request, or the interactive screens.
 * The line is parsed first, and a request other than a plain run returns its exit status before
 * the path is noted or the screens are set up. Otherwise the path is noted, then the terminal run
 * lends a console and a child starter to a callback. That callback wraps the starter in the
 * interface the screens know, so they need nothing from the host code.
 */
#include "command_line/command_line.h"
#include "drill_start/program_runner.h"
#include "host/child_program.h"
#include "host/child_program_path.h"
#include "host/command_line_answer.h"
#include "host/run_on_terminal.h"
#include "queries/tolvari_answers.h"
#include "tolvari/tolvari_program.h"

namespace {

// What the program is and its keys; the options and the manual follow.
constexpr tolvari::command_line::Program kProgram{
    "tolvari",
    "Usage: tolvari [-C | --no-color] [--help | --version]\n"
    "  or:  tolvari [--tsv] QUERY...\n"
    "A keyboard-driven reference calculator for an 80x25 colour text screen:\n"
    "units, temperatures, Roman numerals, screw threads with their tap drills,\n"
    "wire gauges and twist drill sizes. It needs a terminal of at least 80x25.\n"
    "A QUERY option answers from the same tables on standard output instead,\n"
    "one answer a line, with no terminal needed.\n"
    "\n"
    "Keys:\n"
    "  any key               leave the title screen\n"
    "  a number, Enter       choose that item of the menu\n"
    "  q, Enter              quit, from the main menu\n"
    "  m, Enter              back to the main menu, from a conversion or Roman menu\n"
    "  Up, Down              move the bar in the thread and wire gauge tables\n"
    "  Space                 show the highlighted wire gauge's diameters\n"
    "  Enter                 leave a table for the main menu\n"
    "  q or m                in the number error box: quit, or the main menu\n"
    "  Ctrl-C                end the program (in the drill lookup: the lookup only)\n"
    "  Ctrl-Z                suspend it\n",
    "man tolvari",
    "  tolvari --convert 3.3 1             1 inch in millimetres: 25.40000\n"
    "  tolvari --convert inch-mill 1       the same, the conversion by its label\n"
    "  tolvari --convert 13.1 -40          -40 Fahrenheit in Celsius: -40.00000\n"
    "  tolvari --thread 1/4-20             the thread's diameters and tap drill\n"
    "  tolvari --gauge 12                  wire gauge 12 under the six standards\n"
    "  tolvari --drill .257                Exact Match! 0.25700 F\n"
    "  tolvari --roman MCMXCIV             1994 (--roman 1994: MCMXCIV)\n"
    "  tolvari --tsv --list conversions    every conversion, its factor and accuracy\n"};

// The screens start child programs through the terminal's child start.
class TerminalProgramRunner : public tolvari::ProgramRunner {
 public:
  explicit TerminalProgramRunner(tolvari::host::ChildProgram& children) : children_(children) {}
  // An empty result becomes kCannotStart, so the screens get a plain int either way; a value that
  // is present passes through unchanged, 0 included.
  int run(std::string_view fileName) override { return children_.run(fileName).value_or(kCannotStart); }

 private:
  // Borrowed, not owned: it must outlive this object.
  tolvari::host::ChildProgram& children_;
};

}  // namespace

int main(int argc, char** argv) {
  const tolvari::command_line::Options options =
      tolvari::command_line::readCommandLine(argc, argv, tolvari::command_line::kTolvariOptions);
  // With --roman 1994 the program ends in this branch; with no arguments it goes on to the
  // screens.
  if (options.request != tolvari::command_line::Request::kRun) {
    return tolvari::host::answerCommandLine(options, kProgram, tolvari::command_line::kTolvariOptions,
                                            tolvari::kTolvariAnswerers);
  }
  // Before the screens can change what the path is resolved against; an
  // answer needs no child program.
  tolvari::host::noteExecutable(argc > 0 ? argv[0] : nullptr);
  // data() hands over a pointer without a length, which works because the name is a string literal
  // and so ends in a null character.
  return tolvari::host::runOnTerminal(kProgram.name.data(), tolvari::host::ScreenRole::kOwner, options,
                                      [](tolvari::Console& console, tolvari::host::ChildProgram& children) {
                                        // The runner lives on the stack for this one call, so no
                                        // screen may keep a reference to it after runTolvari
                                        // returns.
                                        TerminalProgramRunner runner(children);
                                        // Of the main-menu items only 12, the drill lookup, uses
                                        // the runner; the others ignore it. Quitting clears the
                                        // screen and gives 0.
                                        return tolvari::runTolvari(console, runner);
                                      });
}
