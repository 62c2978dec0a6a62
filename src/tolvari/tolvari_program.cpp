#include "tolvari/tolvari_program.h"

#include "catalogue/apothecaries_troy_menus.h"
#include "catalogue/avoirdupois_liquid_dry_menus.h"
#include "catalogue/metric_menus.h"
#include "catalogue/standard_math_menu.h"
#include "catalogue/temperature_menu.h"
#include "conversion/conversion_menu_screen.h"
#include "main_menu/drill_lookup.h"
#include "main_menu/main_menu.h"
#include "main_menu/title_screen.h"
#include "roman/roman_converter.h"
#include "tables/thread_viewer.h"
#include "tables/wire_gauge_viewer.h"

namespace tolvari {

Destination runScreen(Destination screen, Console& console, ProgramRunner& runner) {
  switch (screen) {
    case Destination::kMainMenu:
      return mainMenu(console);
    case Destination::kStandardMath:
      return runConversionMenu(console, kStandardMathMenu);
    case Destination::kMetric:
      return runConversionMenu(console, kMetricMathMenu);
    case Destination::kStandardMetric:
      return runConversionMenu(console, kStandardMetricMenu);
    case Destination::kAvoirdupois:
      return runConversionMenu(console, kAvoirdupoisMenu);
    case Destination::kLiquidMeasure:
      return runConversionMenu(console, kLiquidMeasureMenu);
    case Destination::kDryMeasure:
      return runConversionMenu(console, kDryMeasureMenu);
    case Destination::kApothecariesWeight:
      return runConversionMenu(console, kApothecariesWeightMenu);
    case Destination::kApothecariesLiquid:
      return runConversionMenu(console, kApothecariesLiquidMenu);
    case Destination::kTroyWeight:
      return runConversionMenu(console, kTroyWeightMenu);
    case Destination::kTemperature:
      return runConversionMenu(console, kTemperatureMenu);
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
  }
  return Destination::kMainMenu;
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
