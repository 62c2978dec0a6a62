#pragma once

#include <time.h>

#include <cstdint>

namespace tolvari::host {

// Now, in milliseconds on the system's monotonic clock, which no change of
// the date moves: what every wait of the host counts on. Safe in a signal
// handler (the crash handler's way out counts its patience on it).
inline std::int64_t monotonicMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace tolvari::host
