#include "drill_start/drill_start.h"

#include "numbers/error_flag.h"

namespace tolvari {

Leave runDrillLookup(ProgramRunner& runner) {
  // errorFlag is tolvari's one status word, and the drill program's exit
  // status is what it holds after item 12. Nothing reads it before the next
  // number entry resets it; it is kept so the word says, as after every
  // other step, how the last one ended.
  errorFlag = static_cast<std::int16_t>(runner.run(kDrillProgramFile) & 0xFF);
  // The cursor is where the drill program left it: both programs keep it in
  // the one screen.
  return Leave::kMainMenu;
}

}  // namespace tolvari
