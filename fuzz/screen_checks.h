#pragma once

#include <cstddef>

#include "console/text_screen.h"
#include "fuzz_check.h"

namespace tolvari::fuzzing {

// Far more stack than the deepest screen needs, far less than a few hundred
// trips through screens nested in one another would take.
inline constexpr std::ptrdiff_t kMaxStackDepth = 16 * 1024;

// What must hold whenever a screen waits for a key: the cursor is on the
// screen, and the stack below the run's own frame is within the bound.
inline void checkWaiting(const TextScreen& screen, const char* runFrame) {
  FUZZ_CHECK(screen.cursorRow() >= 0 && screen.cursorRow() < kScreenRows);
  FUZZ_CHECK(screen.cursorColumn() >= 0 && screen.cursorColumn() < kScreenColumns);
  const auto* frame = static_cast<const char*>(__builtin_frame_address(0));
  FUZZ_CHECK(runFrame - frame < kMaxStackDepth);
}

}  // namespace tolvari::fuzzing
