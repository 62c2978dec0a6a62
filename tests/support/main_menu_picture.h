#pragma once

#include "console/text_screen.h"
#include "support/screen_text.h"

namespace tolvari::testing {

// The main menu as it must look over rows 0-23, columns 0-78, on top of
// whatever `under` shows (column 79 and row 24 are the menu's to leave alone).
ScreenPicture mainMenuPicture(const TextScreen& under);

}  // namespace tolvari::testing
