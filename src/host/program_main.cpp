#include "host/program_main.h"

#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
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
#include "host/terminal_output.h"
#include "host/terminal_session.h"
#include "host/terminfo_file.h"

namespace tolvari::host {

namespace {

// The program cannot run safely without what: says so, with the system's
// reason, and gives the exit status.
int cannotSetUp(const char* programName, const char* what) {
  std::fprintf(stderr, "%s: cannot set up %s: %s\n", programName, what, std::strerror(errno));
  return 1;
}

// The owner's shared screen. A file-size limit below the page's size would
// end the program by SIGXFSZ as the page is sized, before its handlers exist:
// the signal is ignored meanwhile, so the sizing fails with EFBIG instead.
std::unique_ptr<SharedScreen> createSharedScreen() {
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &before);
  std::unique_ptr<SharedScreen> shared = SharedScreen::create();
  const int error = errno;
  sigaction(SIGXFSZ, &before, nullptr);
  errno = error;
  return shared;
}

}  // namespace

int runOnTerminal(const char* programName, ScreenRole wanted,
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
  codec::TerminalEnvironment environment = codec::environmentOfTerminal();
  const char* term = std::getenv("TERM");
  const std::optional<codec::TerminfoEntry> entry =
      term != nullptr && *term != '\0' ? readTerminfoEntry(term) : std::nullopt;
  environment.entry = entry ? &*entry : nullptr;
  if (const std::string problem = codec::terminalTypeProblem(environment, term != nullptr);
      !problem.empty()) {
    std::fprintf(stderr, "%s: %s\n", programName, problem.c_str());
    return 1;
  }
  const codec::TerminalTraits traits = codec::traitsFor(environment);

  // What the program needs to run safely, all before the terminal is touched.
  if (!signals::setUp()) return cannotSetUp(programName, "its signals");
  watchParent();
  std::unique_ptr<SharedScreen> shared =
      wanted == ScreenRole::kOwner ? createSharedScreen() : SharedScreen::attach();
  if (wanted == ScreenRole::kOwner && shared == nullptr) return cannotSetUp(programName, "its shared screen");
  terminal_output::setUp();
  const ScreenRole role = shared != nullptr ? wanted : ScreenRole::kOwner;

  int status = 0;
  int endingSignal = 0;
  try {
    auto screen =
        shared != nullptr ? std::make_unique<TextScreen>(shared->cells()) : std::make_unique<TextScreen>();
    TerminalSession session(role);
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

}  // namespace tolvari::host
