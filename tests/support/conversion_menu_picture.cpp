/*
 * Builds expected pictures in layers: conversionMenuPicture starts from the main menu's frame, and
 * addEntryRow then paints one conversion's traces onto the picture it is given.
 */
#include "support/conversion_menu_picture.h"

namespace tolvari::testing {

ScreenPicture conversionMenuPicture(const ConversionMenu& menu) {
  ScreenPicture p = mainMenuFramePicture(ScreenPicture().screen());
  p.write(4, 5, kMainMenuSubtitle, kMenuText);
  p.write(2, menu.titleColumn, menu.title, kMenuText);
  for (std::size_t i = 0; i < menu.optionLines.size(); ++i) {
    p.write(6 + static_cast<int>(i), 5, menu.optionLines[i], kMenuText);
  }
  p.write(19, 23, "Number of choice or (M)Main Menu", kMenuText);
  p.write(19, 55, "?", kMenuFrame);
  return p;
}

ScreenPicture& addEntryRow(ScreenPicture& picture, std::string_view promptAndNumber,
                           std::string_view labelAndField) {
  // The fills come before the writes, so an earlier conversion's longer text on row 21 does not
  // show beside this one.
  picture.fill(19, 56, 12, ' ', kMenuText).fill(21, 5, 73, ' ', kMenuText);
  picture.write(21, 5, promptAndNumber, kMenuText);
  if (!labelAndField.empty()) picture.write(21, 40, labelAndField, kMenuText);
  return picture;
}

}  // namespace tolvari::testing
