#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "support/pty_terminal.h"

namespace tolvari::bench {

// The keys as a terminal in normal cursor key mode sends them.
inline constexpr std::string_view kDown = "\x1b[B";
inline constexpr std::string_view kUp = "\x1b[A";
inline constexpr std::string_view kEnter = "\r";

// The terminal type the benchmarks take unless told otherwise.
inline constexpr std::string_view kDefaultTerm = "xterm-256color";

// The tolvari the sessions run: the one built beside the benchmark, unless
// set to another (the portable path's, for its start-up and memory).
std::string& tolvariProgram();

// Runs tolvari in a pseudo-terminal (80 x 25 unless told otherwise, the given
// TERM, UTF-8; the screen is read at the centre of a larger one) and
// feeds it input one step at a time. After each step it waits until the
// session is waiting: every program of it (tolvari and, while it runs,
// drlsize) asleep after having woken for the input, and no output for a
// moment. So each step ends on one settled screen, whatever the machine's
// load.
class SessionDriver {
 public:
  explicit SessionDriver(std::string_view term = kDefaultTerm, int rows = kScreenRows,
                         int columns = kScreenColumns);

  // Waits until the title screen is complete and the program waits.
  void awaitTitle();
  // Sends the bytes at once and waits until the session waits again (or the
  // program has ended).
  void step(std::string_view bytes);
  // The two halves of a step: send, then wait.
  void send(std::string_view bytes);
  void awaitWaiting();
  // A line typed and ended with Enter, sent at once.
  void line(std::string_view text);

  // How long the last step took: from its input written to the last byte
  // of output it brought (zero when it brought none).
  std::chrono::microseconds lastStepTime() const;

  // The screen the terminal shows, cell for cell, with its cursor.
  ScreenCells screen() const;
  // tolvari, then drlsize while it runs.
  std::vector<pid_t> programs() const;
  testing::PtyTerminal& terminal() { return terminal_; }
  const testing::PtyTerminal& terminal() const { return terminal_; }

 private:
  testing::PtyTerminal terminal_;
  // The program that got the last input, and its context switches before.
  pid_t reader_ = 0;
  long readerSwitches_ = 0;
  std::chrono::steady_clock::time_point sent_;
};

}  // namespace tolvari::bench
