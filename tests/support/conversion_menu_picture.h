#pragma once

#include <string_view>

#include "catalogue/conversion_menu.h"
#include "support/main_menu_picture.h"

namespace tolvari::testing {

// A conversion menu entered from a freshly drawn main menu on a blank screen,
// waiting for the choice: the main menu's frame and subtitle, the menu's
// title, option lines and choice prompt, and the "?" in the frame's colour.
ScreenPicture conversionMenuPicture(const ConversionMenu& menu);

// Adds what a conversion leaves: the typed choice blanked (row 19, columns
// 56-67), then row 21 blank from column 5 to 77 with the prompt and the typed
// number from column 5 and the result label and field from column 40. All in
// yellow on light grey; an empty labelAndField leaves column 40 on blank.
ScreenPicture& addEntryRow(ScreenPicture& picture, std::string_view promptAndNumber,
                           std::string_view labelAndField);

}  // namespace tolvari::testing
