#include "kernel/program_runner.h"
#include "terminal/child_program.h"
#include "terminal/program_main.h"
#include "tolvari/tolvari_program.h"

namespace {

// The screens start companion programs through the terminal's child start.
class TerminalProgramRunner : public tolvari::ProgramRunner {
 public:
  explicit TerminalProgramRunner(tolvari::terminal::ChildPrograms& children) : children_(children) {}
  int run(std::string_view fileName) override { return children_.run(fileName).value_or(kCannotStart); }

 private:
  tolvari::terminal::ChildPrograms& children_;
};

}  // namespace

int main() {
  return tolvari::terminal::runOnTerminal(
      "tolvari", tolvari::terminal::ScreenRole::kOwner,
      [](tolvari::Console& console, tolvari::terminal::ChildPrograms& children) {
        TerminalProgramRunner runner(children);
        return tolvari::runTolvari(console, runner);
      });
}
