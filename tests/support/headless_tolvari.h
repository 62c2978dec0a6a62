#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "kernel/destination.h"
#include "kernel/program_runner.h"
#include "support/scripted_device.h"

namespace tolvari::testing {

// Stands in for starting the drill program: records each start and answers
// with a chosen status; can also draw on the screen as the program would.
class FakeProgramRunner : public ProgramRunner {
 public:
  int run(std::string_view fileName) override;

  int status = kCannotStart;
  std::function<void()> whileRunning;
  std::vector<std::string> started;
  // The stack position of each start: equal positions mean the screens do
  // not nest, however often control goes round.
  std::vector<const void*> stackPositions;
};

// The main program on the screen model with a scripted keyboard.
class HeadlessTolvari {
 public:
  HeadlessTolvari() : console(screen, keys) {}

  // Item 12 runs the real drill program on the same screen cells and keys,
  // with a colour of its own, as the child does on a terminal; it ends with
  // its own status.
  HeadlessTolvari& withDrillProgram();

  // Runs the whole program until it ends or the script runs out. Returns the
  // exit status, or nothing when the script ran out first.
  std::optional<int> run();
  // Runs from one screen (skipping the title) until the script runs out or
  // the program would end; returns the destination that ended it, if any.
  std::optional<Destination> runFrom(Destination first);
  // Runs as run() does and gives the screen the keys leave.
  const TextScreen& screenAfterRunning();

  ScreenCells cells;
  TextScreen screen{cells};
  ScriptedDevice keys;
  Console console;
  FakeProgramRunner programs;
};

}  // namespace tolvari::testing
