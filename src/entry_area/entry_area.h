#pragma once

#include <string_view>

#include "console/console.h"
#include "console/painter.h"

namespace tolvari {

// The entry row the conversion menus and the Roman menu share, inside the
// main menu's frame: a prompt from column 5 with the entry typed after it, a
// result label from column 40 with its 19-character result after it. A menu
// choice is asked for on row 19 and typed from column 56, after the prompt
// and the "?" of the choice input.
namespace entry_area {
inline constexpr int kEntryRow = 21;
inline constexpr int kPromptColumn = 5;
inline constexpr int kResultColumn = 40;
inline constexpr int kResultWidth = 19;
inline constexpr int kChoiceRow = 19;
inline constexpr int kChoiceColumn = 56;  // the typed choice's columns 56-67 are blanked
inline constexpr int kChoiceWidth = 12;
inline constexpr int kFrameRightColumn = 78;  // the main menu frame's right border

// The menus' choice prompt: the "?" of the choice input follows it, and the
// choice is typed after that.
inline constexpr int kChoicePromptColumn = 23;
inline constexpr std::string_view kChoicePromptText = "Number of choice or (M)Main Menu";
inline constexpr int kChoicePromptLength = static_cast<int>(kChoicePromptText.size());
inline constexpr Panel kChoicePrompt(kChoiceRow, kChoicePromptColumn, kChoicePromptText, kChoicePromptLength);
static_assert(kChoicePromptColumn + kChoicePromptLength + 1 == kChoiceColumn);
}  // namespace entry_area

// Blanks, in yellow on light grey, where a menu choice was typed (row 19,
// columns 56-67) and the entry row (row 21, columns 5-77). Leaves that colour
// set and the cursor at row 21, column 78.
void clearEntryArea(Console& console);

}  // namespace tolvari
