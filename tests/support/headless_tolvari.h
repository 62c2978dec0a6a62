#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "drill_start/program_runner.h"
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
  // Run the program's screens, skipping the title, from the main menu or from
  // the screen of the main-menu item of that number, until the script runs
  // out or a screen quits. True when a screen quit.
  bool runFromMainMenu();
  bool runFromItem(int item);
  // Runs as run() does and gives the screen the keys leave.
  const TextScreen& screenAfterRunning();

  ScreenCells cells;
  TextScreen screen{cells};
  ScriptedDevice keys;
  Console console;
  FakeProgramRunner programs;
};

}  // namespace tolvari::testing
