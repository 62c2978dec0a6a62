#include "terminal/program_main.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "terminal/child_program.h"
#include "terminal/interruption.h"
#include "terminal/shared_screen.h"
#include "terminal/signals.h"
#include "terminal/terminal.h"
#include "terminal/terminal_session.h"

namespace tolvari::terminal {

int runOnTerminal(const char* programName, ScreenSharing sharing,
                  const std::function<int(Console&, ChildPrograms&)>& body) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "%s: standard input and output must be a terminal\n", programName);
    return 1;
  }
  // A terminal that cannot address the cursor gets nothing written to it.
  if (const char* problem = terminalTypeProblem(std::getenv("TERM"))) {
    std::fprintf(stderr, "%s: %s\n", programName, problem);
    return 1;
  }
  const TerminalTraits traits = traitsFor(environmentOfTerminal());

  int status = 0;
  int endingSignal = 0;
  try {
    std::unique_ptr<SharedScreen> shared =
        sharing == ScreenSharing::kOffer ? SharedScreen::create() : SharedScreen::attach();
    const bool joined = sharing == ScreenSharing::kJoin && shared != nullptr;
    auto screen =
        shared != nullptr ? std::make_unique<TextScreen>(shared->cells()) : std::make_unique<TextScreen>();
    TerminalSession session(!joined);
    Terminal terminal(*screen, session, traits, programName, joined);
    ChildPrograms children(terminal, shared.get());
    Console console(*screen, terminal);
    status = body(console, children);
    // The terminal shows the screens' last picture before it is left: a
    // cleared screen keeps its cursor at the top left; any other picture (a
    // program on its own) is left with the cursor below it.
    terminal.present();
    if (isCleared(screen->contents())) session.leaveCursorInPlace();
  } catch (const ProgramInterrupted& interruption) {
    // The session has put the terminal back by now.
    endingSignal = interruption.signal;
  }
  if (endingSignal != 0) signals::dieBy(endingSignal);
  return status;
}

}  // namespace tolvari::terminal
