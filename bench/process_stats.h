#pragma once

#include <sys/types.h>

#include <optional>
#include <vector>

namespace tolvari::bench {

// What /proc tells about a running process. Each reading is nothing when the
// process is gone.
struct ProcessReading {
  char state = '?';          // R running, S sleeping, D disk wait, Z zombie, ...
  long cpuTicks = 0;         // user + system time, in clock ticks
  long contextSwitches = 0;  // voluntary + involuntary: each wake-up adds one
  long peakKilobytes = 0;    // VmHWM, the peak resident set
};

std::optional<ProcessReading> readProcess(pid_t pid);

// The process's children, from /proc/<pid>/task/<pid>/children.
std::vector<pid_t> childrenOf(pid_t pid);

// Clock ticks per second (for printing ticks as time).
long ticksPerSecond();

}  // namespace tolvari::bench
