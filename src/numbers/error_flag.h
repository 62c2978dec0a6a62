#pragma once

#include <cstdint>

namespace tolvari {

// The process-wide status word. 0 means no error. Every number entry sets it
// to 0 first and to 1 when the entry is malformed; a division by zero sets it
// to 1; the main program also stores the drill program's exit status in it.
inline std::int16_t errorFlag = 0;

}  // namespace tolvari
