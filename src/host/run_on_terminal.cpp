#include "host/run_on_terminal.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "codec/terminal_traits.h"
#include "host/child_program.h"
#include "host/event_loop.h"
#include "host/interruption.h"
#include "host/job_control.h"
#include "host/parent_link.h"
#include "host/presenter.h"
#include "host/shared_screen.h"
#include "host/signals.h"
#include "host/standard_descriptors.h"
#include "host/terminal_description.h"
#include "host/terminal_output.h"
#include "host/terminal_session.h"

namespace tolvari::host {

namespace {

// The program cannot run safely without what: says so, with the system's
// reason, and gives the exit status.
int cannotSetUp(const char* programName, const char* what) {
  std::fprintf(stderr, "%s: cannot set up %s: %s\n", programName, what, std::strerror(errno));
  return 1;
}

// The owner's shared screen; problem says why when there is none. A
// file-size limit below the page's size would end the program by SIGXFSZ as
// the page is sized, before its handlers exist: the signal is ignored
// meanwhile, so the sizing fails with EFBIG instead.
std::unique_ptr<SharedScreen> createSharedScreen(std::string& problem) {
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &before);
  std::unique_ptr<SharedScreen> shared = SharedScreen::create(&problem);
  sigaction(SIGXFSZ, &before, nullptr);
  return shared;
}

int setUpAndRun(const char* programName, ScreenRole wanted, const command_line::Options& options,
                const std::function<int(Console&, ChildProgram&)>& body) {
  // Before anything else opens a descriptor.
  openClosedStandardDescriptors();
  // The signal mask is kept across exec: a parent may have left any signal
  // blocked (the end of a child program, a resize). The program starts from
  // none blocked, as it starts from known descriptors.
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (const char* problem = terminalProblem()) {
    std::fprintf(stderr, "%s: %s\n", programName, problem);
    return 1;
  }
  // What the terminal is: its environment and its terminfo entry, where one
  // is found. A terminal that cannot address the cursor gets nothing written
  // to it.
  const TerminalDescription terminal;
  codec::TerminalEnvironment environment = terminal.environment();
  if (options.noColor) {
    // No colour here, nor in the programs this one starts: they follow
    // NO_COLOR.
    environment.noColor = true;
    setenv("NO_COLOR", "1", 1);
  }
  if (const std::string problem = codec::terminalTypeProblem(environment, terminal.termSet());
      !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", programName, problem.c_str());
    return 1;
  }
  const codec::TerminalTraits traits = codec::traitsFor(environment);

  // What the program needs to run safely, all before the terminal is touched.
  if (!signals::setUp()) return cannotSetUp(programName, "its signals");
  std::string pageProblem;
  std::unique_ptr<SharedScreen> shared =
      wanted == ScreenRole::kOwner ? createSharedScreen(pageProblem) : SharedScreen::attach();
  if (wanted == ScreenRole::kOwner && shared == nullptr) {
    std::fprintf(stderr, "%s: cannot set up its shared screen: %s\n", programName, pageProblem.c_str());
    return 1;
  }
  // Only a guest on its parent's page was started by tolvari, and so tied to
  // it: to any other program the tie's variable is a leftover of the user's.
  if (wanted == ScreenRole::kGuest && shared != nullptr) watchParent();
  terminal_output::setUp();
  const ScreenRole role = shared != nullptr ? wanted : ScreenRole::kOwner;

  int status = 0;
  int endingSignal = 0;
  try {
    auto screen =
        shared != nullptr ? std::make_unique<TextScreen>(shared->cells()) : std::make_unique<TextScreen>();
    TerminalSession session(role, traits);
    JobControl jobs(session);
    Presenter presenter(*screen, traits, programName, role);
    EventLoop events(presenter, jobs);
    ChildProgram child(*screen, shared.get(), presenter, session, jobs);
    Console console(*screen, events);
    status = body(console, child);
    // The terminal shows the screens' last picture before it is left: a
    // cleared screen is the way out's own clear (one clear, in the
    // terminal's default colours, the cursor at the top left); any other
    // picture (a program on its own) is drawn and left with the cursor below
    // it; a guest leaves it for its parent to go on.
    if (role == ScreenRole::kOwner && isCleared(screen->contents())) {
      session.leaveCursorInPlace();
    } else {
      presenter.present();
    }
  } catch (const ProgramInterrupted& interruption) {
    // The session has put the terminal back by now.
    endingSignal = interruption.signal;
  }
  if (endingSignal != 0) signals::dieBy(endingSignal);
  return status;
}

}  // namespace

int runOnTerminal(const char* programName, ScreenRole wanted, const command_line::Options& options,
                  const std::function<int(Console&, ChildProgram&)>& body) {
  // Memory running out is one line and status 1, as any failure to set up,
  // never an abort; the terminal, if it was taken, is handed back first.
  try {
    return setUpAndRun(programName, wanted, options, body);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "%s: out of memory\n", programName);
    return 1;
  }
}

}  // namespace tolvari::host
