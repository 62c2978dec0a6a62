#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"

namespace tolvari::bench {

// One step of the session: the keys of one line (typed and ended with
// Enter at once) or one key, and the screen the terminal settled on after
// them. Every program of the session is waiting again by then, so the screen
// is what our last flush of the step put there.
struct SessionStep {
  std::string part;  // the screen the step works on ("thread viewer", ...)
  std::string keys;  // what was typed, for the record
  ScreenCells screen;
  std::size_t bytes = 0;  // written to the terminal during the step
  // From the keys written to the last byte the step brought; whether the
  // programs were the same before and after (no drill program started or
  // ended, tolvari still running).
  std::chrono::microseconds time{0};
  bool samePrograms = false;
};

// CPU time and wake-ups of one program while it waited, untouched, in one
// state.
struct IdleReading {
  std::string state;
  std::string program;
  long ticks = 0;
  long wakeUps = 0;
};

struct SessionRecord {
  ScreenCells before;  // the terminal before tolvari starts: blank
  // The start (up to the title screen) and then one entry per step; the last
  // step, the "q" that ends the program, has the cleared screen it draws
  // before it leaves the terminal.
  std::vector<SessionStep> steps;
  std::size_t totalBytes = 0;  // everything written, start to exit
  std::vector<IdleReading> idle;
  long tolvariPeakKilobytes = 0;
  long tolvariPeakBeforeDrillKilobytes = 0;  // before item 12 starts drlsize
  long drlsizePeakKilobytes = 0;
  int exitStatus = -1;
};

// The fixed session: title, main menu, a not-an-option choice, one conversion
// in each of the ten menus, the number-entry error box, 120 Downs and 120
// Ups in the thread viewer, 50 Downs with spaces in the wire gauge viewer,
// both Roman directions and the Roman error box, drill lookups through item
// 12, and out with "q". In each waiting state it sits still for idleWait and
// reads the CPU time the programs used meanwhile. tolvari runs with the given
// TERM, in a terminal of 80 x 25 or of the size given.
SessionRecord runScriptedSession(std::chrono::milliseconds idleWait, std::string_view term,
                                 int rows = kScreenRows, int columns = kScreenColumns);

}  // namespace tolvari::bench
