#include "conversion/conversion_menu_screen.h"

#include "console/painter.h"
#include "conversion/conversion_result.h"
#include "conversion/number_entry.h"
#include "entry_area/entry_area.h"

namespace tolvari {

namespace {

namespace layout = conversion_layout;
using namespace entry_area;

// Rewrites rows 2, 6-17 and 19 only: the last conversion on row 21 stays in
// view while the next choice is read.
void drawMenu(Console& console, const ConversionMenu& menu) {
  // Every way here leaves yellow on light grey in force for the title.
  paint(console, layout::kTitleRow, menu.titleColumn, menu.title);
  console.setColor(kYellow, kLightGrey);
  paint(console, layout::kFirstOptionRow, layout::kOptionColumn, menu.optionLines);
  paint(console, kChoicePrompt);
}

const Conversion* findRow(const ConversionMenu& menu, const Text& choice) {
  for (const Conversion& row : menu.rows) {
    if (choice == row.choice) return &row;
  }
  return nullptr;
}

}  // namespace

Leave runConversionMenu(Console& console, const ConversionMenu& menu) {
  for (;;) {
    drawMenu(console, menu);
    const Text choice = console.readLine(true);
    const Conversion* row = findRow(menu, choice);
    if (row == nullptr) {
      if (choice == "m" || choice == "M") return Leave::kMainMenu;
      continue;  // no message: the typed choice stays until the next one is echoed over it
    }
    clearEntryArea(console);
    console.moveCursor(kEntryRow, kPromptColumn);
    console.writeString(row->prompt);
    const NumberEntryResult entry = numberEntry(console);
    if (const Leave* leave = std::get_if<Leave>(&entry)) return *leave;
    console.moveCursor(kEntryRow, kResultColumn);
    console.writeString(row->resultLabel);
    console.writeString(resultField(row->computation, std::get<Decimal>(entry)));
  }
}

}  // namespace tolvari
