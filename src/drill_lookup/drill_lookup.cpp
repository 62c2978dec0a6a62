#include "drill_lookup/drill_lookup.h"

#include "numbers/error_flag.h"

namespace tolvari {

Leave runDrillLookup(ProgramRunner& runner) {
  errorFlag = static_cast<std::int16_t>(runner.run(kDrillProgramFile) & 0xFF);
  // The cursor is where the drill program left it: both programs keep it in
  // the one screen.
  return Leave::kMainMenu;
}

}  // namespace tolvari
