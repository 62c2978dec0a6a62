#pragma once

#include <string_view>

namespace tolvari {

// Starts a child program on the same screen and keyboard and waits for it.
class ProgramRunner {
 public:
  // Status returned when the program cannot be started at all.
  static constexpr int kCannotStart = 255;

  virtual ~ProgramRunner() = default;
  // Runs the program file of that name, found beside this program's own
  // executable or in the folder it keeps its child programs in (never in the
  // current directory or on the search path), with no arguments and the
  // inherited environment. Returns its exit status (0-255), or kCannotStart.
  virtual int run(std::string_view fileName) = 0;
};

}  // namespace tolvari
