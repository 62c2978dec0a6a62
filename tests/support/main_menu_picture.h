#pragma once

#include <string_view>

#include "console/attribute.h"
#include "console/text_screen.h"
#include "support/screen_text.h"

namespace tolvari::testing {

// The main menu's colours: the frame, and every text written in it.
inline constexpr Attribute kMenuFrame = makeAttribute(kMagenta, kLightGrey);
inline constexpr Attribute kMenuText = makeAttribute(kYellow, kLightGrey);

inline constexpr std::string_view kMainMenuSubtitle =
    "Weird, Wild, and Neat stuff you never thought you'd know about numbers";

// The main menu's frame alone over rows 0-23, columns 0-78, on top of
// whatever `under` shows (column 79 and row 24 are the menu's to leave alone).
ScreenPicture mainMenuFramePicture(const TextScreen& under);
// The whole main menu, its frame, titles and items, on top of `under`.
ScreenPicture mainMenuPicture(const TextScreen& under);

}  // namespace tolvari::testing
