#include "tolvari/tolvari_program.h"

#include <array>
#include <cstddef>

#include "catalogue/apothecaries_troy_menus.h"
#include "catalogue/avoirdupois_liquid_dry_menus.h"
#include "catalogue/metric_menus.h"
#include "catalogue/standard_math_menu.h"
#include "catalogue/temperature_menu.h"
#include "conversion/conversion_menu_screen.h"
#include "drill_start/drill_start.h"
#include "main_menu/main_menu.h"
#include "main_menu/title_screen.h"
#include "navigation/leave.h"
#include "roman/roman_converter.h"
#include "tables/thread_viewer.h"
#include "tables/wire_gauge_viewer.h"

namespace tolvari {

namespace {

// The screen of a main-menu item: it runs until it goes back to the main
// menu or quits.
using ItemScreen = Leave (*)(Console&, ProgramRunner&);

template <const ConversionMenu& kMenu>
Leave conversionMenu(Console& console, ProgramRunner&) {
  return runConversionMenu(console, kMenu);
}

template <Leave (*kScreen)(Console&)>
Leave onTheConsole(Console& console, ProgramRunner&) {
  return kScreen(console);
}

Leave drillLookup(Console&, ProgramRunner& runner) { return runDrillLookup(runner); }

struct MainMenuItem {
  int number;
  ItemScreen screen;
};

// Each main-menu item, by its number, and the screen it runs.
constexpr std::array<MainMenuItem, kMainMenuItems> kItems = {{
    {1, conversionMenu<kStandardMathMenu>},
    {2, conversionMenu<kMetricMathMenu>},
    {3, conversionMenu<kStandardMetricMenu>},
    {4, conversionMenu<kAvoirdupoisMenu>},
    {5, conversionMenu<kLiquidMeasureMenu>},
    {6, conversionMenu<kDryMeasureMenu>},
    {7, conversionMenu<kApothecariesWeightMenu>},
    {8, conversionMenu<kApothecariesLiquidMenu>},
    {9, conversionMenu<kTroyWeightMenu>},
    {10, onTheConsole<viewThreadTable>},
    {11, onTheConsole<viewWireGauges>},
    {12, drillLookup},
    {13, conversionMenu<kTemperatureMenu>},
    {14, onTheConsole<romanConverter>},
}};

// The table holds every item once, in the order of their numbers (an item
// left out would leave an entry numbered 0 at the end).
constexpr bool inItemOrder() {
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    if (kItems[i].number != static_cast<int>(i) + 1) return false;
  }
  return true;
}
static_assert(inItemOrder());

Leave runItem(int item, Console& console, ProgramRunner& runner) {
  return kItems.at(static_cast<std::size_t>(item - 1)).screen(console, runner);
}

}  // namespace

void runScreens(Console& console, ProgramRunner& runner, int firstItem) {
  for (int item = firstItem; runItem(item, console, runner) == Leave::kMainMenu;) {
    const MainMenuChoice choice = mainMenu(console);
    if (choice.quits()) return;
    item = choice.item;
  }
}

void runScreens(Console& console, ProgramRunner& runner) {
  const MainMenuChoice choice = mainMenu(console);
  if (!choice.quits()) runScreens(console, runner, choice.item);
}

int runTolvari(Console& console, ProgramRunner& runner) {
  // The reference tables are constant data, complete before the title screen.
  showTitleScreen(console);
  runScreens(console, runner);
  console.clearScreen();
  return 0;
}

}  // namespace tolvari
