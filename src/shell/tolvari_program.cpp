#include "shell/tolvari_program.h"

#include "roman/roman_converter.h"
#include "shell/drill_lookup.h"
#include "shell/main_menu.h"
#include "shell/title_screen.h"
#include "tables/thread_viewer.h"
#include "tables/wire_gauge_viewer.h"

namespace tolvari {

Destination runScreen(Destination screen, Console& console, ProgramRunner& runner) {
  switch (screen) {
    case Destination::kMainMenu:
      return mainMenu(console);
    case Destination::kThreadTable:
      return viewThreadTable(console);
    case Destination::kWireGauges:
      return viewWireGauges(console);
    case Destination::kDrillLookup:
      return runDrillLookup(runner);
    case Destination::kRomanNumerals:
      return romanConverter(console);
    case Destination::kQuit:
      return Destination::kQuit;
    default:
      // Screens still to come lead straight back to the main menu.
      return Destination::kMainMenu;
  }
}

int runTolvari(Console& console, ProgramRunner& runner) {
  // The reference tables are constant data, complete before the title screen.
  showTitleScreen(console);
  Destination next = Destination::kMainMenu;
  while (next != Destination::kQuit) next = runScreen(next, console, runner);
  console.clearScreen();
  return 0;
}

}  // namespace tolvari
