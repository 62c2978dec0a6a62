#include "command_line/command_line.h"
#include "drill_lookup/program_runner.h"
#include "host/child_program.h"
#include "host/command_line_answer.h"
#include "host/companion_program.h"
#include "host/program_main.h"
#include "tolvari/tolvari_program.h"

namespace {

// What the program is and its keys; the options and the manual follow.
constexpr tolvari::command_line::Program kProgram{
    "tolvari",
    "Usage: tolvari [-C | --no-color] [--help | --version]\n"
    "A keyboard-driven reference calculator for an 80x25 colour text screen:\n"
    "units, temperatures, Roman numerals, screw threads with their tap drills,\n"
    "wire gauges and twist drill sizes. It needs a terminal of at least 80x25.\n"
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
    "man tolvari"};

// The screens start companion programs through the terminal's child start.
class TerminalProgramRunner : public tolvari::ProgramRunner {
 public:
  explicit TerminalProgramRunner(tolvari::host::ChildProgram& children) : children_(children) {}
  int run(std::string_view fileName) override { return children_.run(fileName).value_or(kCannotStart); }

 private:
  tolvari::host::ChildProgram& children_;
};

}  // namespace

int main(int argc, char** argv) {
  tolvari::host::noteExecutable(argc > 0 ? argv[0] : nullptr);
  const tolvari::command_line::Options options = tolvari::command_line::readCommandLine(argc, argv);
  if (options.request != tolvari::command_line::Request::kRun) {
    return tolvari::host::answerCommandLine(options, kProgram);
  }
  return tolvari::host::runOnTerminal(kProgram.name.data(), tolvari::host::ScreenRole::kOwner, options,
                                      [](tolvari::Console& console, tolvari::host::ChildProgram& children) {
                                        TerminalProgramRunner runner(children);
                                        return tolvari::runTolvari(console, runner);
                                      });
}
