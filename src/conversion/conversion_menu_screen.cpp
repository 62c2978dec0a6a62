#include "conversion/conversion_menu_screen.h"

#include "conversion/conversion_result.h"
#include "conversion/number_entry.h"
#include "kernel/entry_area.h"

namespace tolvari {

namespace {

namespace layout = conversion_layout;

// Rewrites rows 2, 6-17 and 19 only: the last conversion on row 21 stays in
// view while the next choice is read.
void drawMenu(Console& console, const ConversionMenu& menu) {
  // Every way here leaves yellow on light grey in force for the title.
  console.moveCursor(layout::kTitleRow, menu.titleColumn);
  console.writeString(menu.title);
  console.setColor(kYellow, kLightGrey);
  for (std::size_t i = 0; i < menu.optionLines.size(); ++i) {
    console.moveCursor(layout::kFirstOptionRow + static_cast<int>(i), layout::kOptionColumn);
    console.writeString(menu.optionLines[i]);
  }
  console.moveCursor(layout::kChoicePromptRow, layout::kChoicePromptColumn);
  console.writeString("Number of choice or (M)Main Menu");
}

const Conversion* findRow(const ConversionMenu& menu, const Text& choice) {
  for (const Conversion& row : menu.rows) {
    if (choice == row.choice) return &row;
  }
  return nullptr;
}

}  // namespace

Destination runConversionMenu(Console& console, const ConversionMenu& menu) {
  for (;;) {
    drawMenu(console, menu);
    const Text choice = console.readLine(true);
    const Conversion* row = findRow(menu, choice);
    if (row == nullptr) {
      if (choice == "m" || choice == "M") return Destination::kMainMenu;
      continue;  // no message: the typed choice stays until the next one is echoed over it
    }
    clearEntryArea(console);
    console.moveCursor(layout::kEntryRow, layout::kPromptColumn);
    console.writeString(row->prompt);
    const NumberEntryResult entry = numberEntry(console);
    if (const Destination* leave = std::get_if<Destination>(&entry)) return *leave;
    console.moveCursor(layout::kEntryRow, layout::kResultColumn);
    console.writeString(row->resultLabel);
    console.writeString(resultField(row->computation, std::get<Decimal>(entry)));
  }
}

}  // namespace tolvari
