// The whole main program on the screen model, keys from the fuzz input, with
// the drill program run as its child on the same screen and keyboard (or
// missing). After every key: the cursor is on the screen and the stack is no
// deeper than a bound, so no screen nests inside another however often
// control goes round. The program either keeps running or ends with status
// 0, only through "q" or "Q" (typed as the main menu's choice, or pressed in
// the number entry's error box, where Page Down reads as "Q"), with the
// screen cleared.
//
// Input: one byte whose low bit says whether the drill program can be
// started, then keys (see FuzzKeyboard).
#include <cstdint>
#include <memory>
#include <string_view>

#include "console/console.h"
#include "drill_screen/drill_screen.h"
#include "fuzz_check.h"
#include "fuzz_keyboard.h"
#include "numbers/error_flag.h"
#include "screen_checks.h"
#include "tolvari/tolvari_program.h"

namespace {

using namespace tolvari;

const char* runFrame = nullptr;

bool isKey(const std::optional<Key>& key, char a, char b) {
  return key && (key->code == a || key->code == b);
}

// The drill program as the child: a console of its own (attribute 7, the
// cursor as the screen has it) on the same cells and keyboard. It ends only
// through "m" or "M" after a result (the Right arrow reads as "M").
class DrillChild : public ProgramRunner {
 public:
  DrillChild(TextScreen& parent, ScreenCells& cells, fuzzing::FuzzKeyboard& keys, bool present)
      : parent_(parent), cells_(cells), keys_(keys), present_(present) {}

  int run(std::string_view fileName) override {
    FUZZ_CHECK(fileName == "drlsize.ovl");
    if (!present_) return kCannotStart;
    TextScreen screen(cells_);
    Console console(screen, keys_);
    const int status = runDrillProgram(console);
    FUZZ_CHECK(status == 0);
    FUZZ_CHECK(!keys_.lastKeyEndedLine() && isKey(keys_.lastKey(), 'm', 'M'));
    // The main program takes the cursor where the drill program left it.
    parent_.takeCursor();
    return status;
  }

 private:
  TextScreen& parent_;
  ScreenCells& cells_;
  fuzzing::FuzzKeyboard& keys_;
  bool present_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  fuzzing::FuzzKeyboard keys(data + 1, size - 1);
  auto cells = std::make_unique<ScreenCells>();
  TextScreen screen(*cells);
  Console console(screen, keys);
  DrillChild drill(screen, *cells, keys, (data[0] & 1) != 0);
  keys.beforeKey = [&screen] { fuzzing::checkWaiting(screen, runFrame); };
  runFrame = static_cast<const char*>(__builtin_frame_address(0));
  errorFlag = 0;
  try {
    const int status = runTolvari(console, drill);
    FUZZ_CHECK(status == 0);
    const bool quitChoice = keys.lastKeyEndedLine() && (keys.lastLine() == "q" || keys.lastLine() == "Q");
    const bool quitFromBox = !keys.lastKeyEndedLine() && isKey(keys.lastKey(), 'q', 'Q');
    FUZZ_CHECK(quitChoice || quitFromBox);
    for (const auto& row : cells->cells) {
      for (const Cell& cell : row) FUZZ_CHECK(cell == Cell{});
    }
    FUZZ_CHECK(screen.cursorRow() == 0 && screen.cursorColumn() == 0);
  } catch (const fuzzing::InputEnded&) {
    // Still running when the keys ran out.
  }
  return 0;
}
