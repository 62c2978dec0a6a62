// The drill program on the screen model, keys from the fuzz input, started
// on a screen showing something in every cell with the cursor anywhere.
// After every key: the cursor is on the screen and the stack is no deeper
// than a bound. The program keeps running, or ends with status 0 only
// through "m" or "M" pressed after a result (the Right arrow reads as "M"),
// never through a line typed at the size prompt.
//
// Input: two bytes for the cursor's row and column, then keys (see
// FuzzKeyboard).
#include <cstdint>
#include <memory>

#include "console/console.h"
#include "drill_screen/drill_screen.h"
#include "fuzz_check.h"
#include "fuzz_keyboard.h"
#include "screen_checks.h"

namespace {

using namespace tolvari;

const char* runFrame = nullptr;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  auto cells = std::make_unique<ScreenCells>();
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      cells->cells[r][c] =
          Cell{static_cast<std::uint8_t>(r * kScreenColumns + c), static_cast<Attribute>(r + c)};
    }
  }
  cells->cursorRow = static_cast<std::int16_t>(data[0] % kScreenRows);
  cells->cursorColumn = static_cast<std::int16_t>(data[1] % kScreenColumns);
  fuzzing::FuzzKeyboard keys(data + 2, size - 2);
  TextScreen screen(*cells);
  Console console(screen, keys);
  keys.beforeKey = [&screen] { fuzzing::checkWaiting(screen, runFrame); };
  runFrame = static_cast<const char*>(__builtin_frame_address(0));
  try {
    const int status = runDrillProgram(console);
    FUZZ_CHECK(status == 0);
    const auto last = keys.lastKey();
    FUZZ_CHECK(!keys.lastKeyEndedLine() && last && (last->code == 'm' || last->code == 'M'));
  } catch (const fuzzing::InputEnded&) {
    // Still running when the keys ran out.
  }
  return 0;
}
