// What each conversion menu shows when entered from the main menu.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "catalogue/apothecaries_troy_menus.h"
#include "catalogue/avoirdupois_liquid_dry_menus.h"
#include "catalogue/metric_menus.h"
#include "catalogue/standard_math_menu.h"
#include "catalogue/temperature_menu.h"
#include "support/headless_tolvari.h"
#include "support/main_menu_picture.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::cellsText;
using testing::describeDifferences;
using testing::kMenuFrame;
using testing::kMenuText;
using testing::ScreenPicture;

// The texts expected on one conversion menu just after it is entered. Trailing spaces belong to a
// line, as the picture writes them in kMenuText like the letters; trimming them would change the
// expected cells.
struct MenuScreen {
  const char* mainChoice;
  // Where the string starts, not its first letter: "  Metric Math Menu" is placed at 28, so its M
  // stands at column 30.
  int titleColumn;
  std::string title;
  // Index i is row 6 + i, and offset n in a line is column 5 + n. A line of spaces is a row
  // without an option, as in the menus that use every other row.
  std::array<std::string, 12> lines;  // rows 6-17 from column 5
};

// Each menu's screen as the user sees it.
const std::vector<MenuScreen>& menuScreens() {
  // Built on the first call and kept until the program ends, so the reference returned stays
  // valid. The padding places the options: in menu 8 the 38 spaces before "5.Fluid Ounces-Pints"
  // put it at column 43, and the 25 spaces in menu 13 put its options at column 30.
  static const std::vector<MenuScreen> screens = {
      {"1",
       30,
       "Standard Math Menu",
       {
           "1.Yards-Miles             13.Sq.Rods-Sq.Yards  25.Cu.Yard-Cu.Feet",
           "2.Miles-Yards             14.Sq.Rods-Rood(R)   26.Cu.Feet-Cord Foot",
           "3.Yards-Rods              15.Rood-Sq.Rods      27.Cord Foot-Cord",
           "4.Rods-Yards              16.Rood-Acre         28.Cu.Foot-Perch      ",
           "5.Feet-Rods               17.Acre-Rood         29.Sq.Yards-Acre",
           "6.Rods-Feet               18.Acre-Quarter Sctn 30.Lbs.-Hundredweight",
           "7.Rods-Furlongs           19.Acre-Sq.Mile      31.Hundredweight-Ton  ",
           "8.Rods-Miles              20.Sq.Mile-Acre      32.Gallon-Cu.Inch      ",
           "9.Furlongs-Miles          21.Sq.Mile-Township  33.Cu.Inch-Gallon",
           "10.Miles-Nautical Miles   22.Cu.Inch-Cu.Foot   34.Cu.Foot-Gallon",
           "11.Nautical Miles-League  23.Cu.Foot-Cu.Inch   35.Gallon-Cu.Foot",
           "12.Sq.Yards-Sq.Rods       24.Cu.Foot-Cu.Yard   36.Gallon-Pint",
       }},
      {"2",
       28,
       "  Metric Math Menu",
       {
           "1.Millimetres-Centimetres            6.Grammes-Kilogrammes       ",
           std::string(67, ' '),
           "2.Centimetres-Millimetres            7.Centilitres-Litres       ",
           std::string(69, ' '),
           "3.Centimetres-Metres                 8.Litres-Centilitres      ",
           std::string(68, ' '),
           "4.Metres-Centimetres                 9.Litres-Cubic Centimetres      ",
           std::string(70, ' '),
           "5.Metres-Kilometres                 10.Cubic Centimetres-Litres ",
           std::string(66, ' '),
           std::string(66, ' '),
           std::string(66, ' '),
       }},
      {"3",
       25,
       "Standard-Metric Conversions Menu",
       {
           "1.Inch-Centimetres  11.Pounds-Grammes          20.Cu.Inch-Cu.Cent.",
           "2.Centimetres-Inchs 12.Grammes-Pounds          21.Cu.Inch-Litres   ",
           "3.Inch-Millimetres  13.Kilograms-Pounds        22.Litres-Cu.Inch",
           "4.Millimetres-Inchs 14.Pounds-Kilograms        23.Grammes-Grains     ",
           "5.Metres-Yards      15.Litres-Gallons          24.Grains-Grammes",
           "6.Yards-Metres      16.Gallons-Litres          25.Grams-Ounces      ",
           "7.Metres-Feet       17.Sq.Centimetres-Sq.Inch          Av'dupois     ",
           "8.Feet-Metres       18.Sq.Inch-Sq.Centimetres  26.Ounces Av'-grams    ",
           "9.Kilometres-Miles  19.Cu.Centimetres-Cu.Inch  27.Barleycorn-Inch",
           "10.Miles-Kilometres                            28.Inch-Barleycorn",
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"4",
       22,
       "Avoirdupois Weights & Measures Menu",
       {
           "1.Grains-Ounces                  11.Bushel-Litres                 ",
           "2.Ounces-Grains                  12.Gallons-Litres                 ",
           "3.Ounces-Pounds                  13.Grain Av.-Grammes           ",
           "4.Pounds-Ounces                  14.Grammes-Grains av.               ",
           "5.Pounds-Hundredweight(CWT)      15.Litres-Dry Quarts           ",
           "6.Pounds-Barrels(BBL)            16.Dry Quarts-Litres               ",
           "7.Hundredweight-Tons             17.Litres-Liquid Quarts             ",
           "8.Pounds-Long Tons               18.Liquid Quarts-Litres              ",
           "9.Acre-Hectare                   19.Ounces Av.-Grammes           ",
           "10.Hectare-Acre                  20.Grammes-Ounces Av.           ",
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"5",
       25,
       "Liquid Measure - Standard Menu",
       {
           "1.Gills(Gi.)-Pints                    7.Gallons-Barrels(BBL.)    ",
           "2.Pints-Gills                         8.Barrels-Gallons            ",
           "3.Pints-Quarts                        9.Barrels-Hogheads(HHD.)  ",
           "4.Quarts-Pints                       10.Hogheads-Barrels             ",
           "5.Quarts-Gallons                     11.Hogheads-Butts          ",
           "6.Gallons-Quarts                     12.Butts-Hogheads              ",
           std::string(69, ' '),
           std::string(70, ' '),
           std::string(65, ' '),
           std::string(65, ' '),
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"6",
       25,
       "  Dry Measure - Standard Menu",
       {
           "1.Pints-Quarts                        6.Peck-Gallons             ",
           std::string(67, ' '),
           "2.Quarts-Pints                        7.Peck-Bushel(Bu.)        ",
           std::string(69, ' '),
           "3.Quarts-Gallons                      8.Bushel-Peck             ",
           std::string(68, ' '),
           "4.Gallons-Quarts                      9.Bushel-Cubic Inchs           ",
           std::string(70, ' '),
           "5.Gallons-Peck(Pk.)                  10.Cubic Inchs-Bushel       ",
           std::string(65, ' '),
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"7",
       27,
       "Apothecaries Weight Menu",
       {
           "1.Grain-Scruple                       5.Dram-Ounce               ",
           std::string(67, ' '),
           "2.Scruple-Grain                       6.Ounce-Dram              ",
           std::string(69, ' '),
           "3.Scruple-Dram                        7.Ounce-Pound             ",
           std::string(68, ' '),
           "4.Dram-Scruple                        8.Pound-Ounce                  ",
           std::string(70, ' '),
           std::string(65, ' '),
           std::string(65, ' '),
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"8",
       23,
       "Apothecaries Liquid Measure Menu",
       {
           "1.Minims-Drachms                      3.Drachms-Fluid Ounces      ",
           std::string(67, ' '),
           std::string(64, ' '),
           std::string(69, ' '),
           "2.Drachms-Minims                      4.Fluid Ounces-Drachms    ",
           std::string(68, ' '),
           std::string(69, ' '),
           std::string(70, ' '),
           std::string(38, ' ') + "5.Fluid Ounces-Pints" + std::string(7, ' '),
           std::string(65, ' '),
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"9",
       30,
       "Troy Weight Menu",
       {
           "1.Grains-Pennyweight(DWT.)            5.Ounces-Pounds            ",
           std::string(67, ' '),
           "2.Pennyweight-Grains                  6.Pounds-Ounces           ",
           std::string(69, ' '),
           "3.Pennyweight-Ounces                  7.Grains-Ounces           ",
           std::string(68, ' '),
           "4.Ounces-Pennyweight                  8.Ounces-Grains                ",
           std::string(70, ' '),
           std::string(65, ' '),
           std::string(65, ' '),
           std::string(64, ' '),
           std::string(64, ' '),
       }},
      {"13",
       10,
       "Fahrenheit, Celsius, Kelvin Temperature Conversions Menu",
       {
           std::string(25, ' ') + "1.Fahrenheit - Celsius" + std::string(19, ' '),
           std::string(67, ' '),
           std::string(25, ' ') + "2.Celsius - Fahrenheit" + std::string(18, ' '),
           std::string(69, ' '),
           std::string(25, ' ') + "3.Fahrenheit - Kelvin" + std::string(19, ' '),
           std::string(68, ' '),
           std::string(25, ' ') + "4.Kelvin - Fahrenheit" + std::string(23, ' '),
           std::string(70, ' '),
           std::string(25, ' ') + "5.Celsius - Kelvin" + std::string(23, ' '),
           std::string(65, ' '),
           std::string(25, ' ') + "6.Kelvin - Celsius" + std::string(23, ' '),
           std::string(64, ' '),
       }},
  };
  return screens;
}

// The menu entered from a freshly drawn main menu on a blank screen: of the
// main menu only its frame and its subtitle on row 4 remain.
TEST(MenuScreens, EachMenuCoversTheMainMenuButItsFrameAndSubtitle) {
  // Compares the whole screen with a picture built up in layers, so text of the main menu that a
  // conversion menu failed to cover is found as well as a mistake in the menu's own text.
  for (const MenuScreen& menu : menuScreens()) {
    testing::HeadlessTolvari app;
    // The script holds the main-menu choice and nothing more, so the run stops while the
    // conversion menu waits for its first choice, before any entry or result is drawn.
    app.keys.line(menu.mainChoice);
    ASSERT_FALSE(app.runFromMainMenu());
    // The picture starts from the frame alone, not the full main menu. What is written next is
    // therefore all the text that may be on the screen.
    ScreenPicture expected = testing::mainMenuFramePicture(ScreenPicture().screen());
    expected.write(4, 5, testing::kMainMenuSubtitle, kMenuText);
    expected.write(2, menu.titleColumn, menu.title, kMenuText);
    for (int i = 0; i < 12; ++i) expected.write(6 + i, 5, menu.lines[static_cast<std::size_t>(i)], kMenuText);
    expected.write(19, 23, "Number of choice or (M)Main Menu", kMenuText);
    // The question mark has the frame's attribute, unlike the text before it, so it needs a write
    // of its own. That text is 32 characters long from column 23, which puts the mark at 55.
    expected.write(19, 55, "?", kMenuFrame);
    // An empty description means that the screens are equal. Comparing texts makes a failure print
    // the differences, and EXPECT lets the loop go on to the other menus.
    EXPECT_EQ(describeDifferences(app.screen, expected.screen()), "") << "menu " << menu.mainChoice;
    EXPECT_EQ(app.screen.cursorRow(), 19);
    // Directly after the question mark, where the typed choice will appear.
    EXPECT_EQ(app.screen.cursorColumn(), 56);
  }
}

// Where the options stand: a column of count items from firstItem, one every
// rowStep rows from firstRow, each at column.
struct OptionColumn {
  // The option's number as shown, counted from 1.
  int firstItem;
  int count;
  int firstRow;
  // Has no effect when count is 1, as in {10, 1, 14, 2, 41}, which places option 10 on row 14
  // alone.
  int rowStep;
  // The column of the number's first digit. A two-digit number starts one column further left
  // where the dots are to line up: in menu 2, "6." at 42 and "10." at 41 both have their dot at
  // 43.
  int column;
};

// Ties a main-menu choice to the catalogue table behind it and to the places where that table's
// options must appear.
struct MenuOptions {
  const char* mainChoice;
  const ConversionMenu* menu;
  std::vector<OptionColumn> columns;
};

// Checks that the drawn text and the table agree: the number printed at each place must be the
// choice text of the table row at the same position. A table row moved or renumbered without its
// screen text fails here.
TEST(MenuScreens, EveryOptionStandsInItsColumnWithItsRowsChoice) {
  // {1, 12, 6, 1, 5} reads as options 1 to 12 on rows 6 to 17 at column 5. Menu 3 needs two
  // entries for its right-hand column: options 20 to 25 take rows 6 to 11, the second line of
  // option 25 takes row 12, and options 26 to 28 go on from row 13.
  const MenuOptions menus[] = {
      {"1", &kStandardMathMenu, {{1, 12, 6, 1, 5}, {13, 12, 6, 1, 31}, {25, 12, 6, 1, 52}}},
      {"2", &kMetricMathMenu, {{1, 5, 6, 2, 5}, {6, 4, 6, 2, 42}, {10, 1, 14, 2, 41}}},
      {"3",
       &kStandardMetricMenu,
       {{1, 10, 6, 1, 5}, {11, 9, 6, 1, 25}, {20, 6, 6, 1, 52}, {26, 3, 13, 1, 52}}},
      {"4", &kAvoirdupoisMenu, {{1, 10, 6, 1, 5}, {11, 10, 6, 1, 38}}},
      {"5", &kLiquidMeasureMenu, {{1, 6, 6, 1, 5}, {7, 3, 6, 1, 43}, {10, 3, 9, 1, 42}}},
      {"6", &kDryMeasureMenu, {{1, 5, 6, 2, 5}, {6, 4, 6, 2, 43}, {10, 1, 14, 2, 42}}},
      {"7", &kApothecariesWeightMenu, {{1, 4, 6, 2, 5}, {5, 4, 6, 2, 43}}},
      {"8", &kApothecariesLiquidMenu, {{1, 2, 6, 4, 5}, {3, 3, 6, 4, 43}}},
      {"9", &kTroyWeightMenu, {{1, 4, 6, 2, 5}, {5, 4, 6, 2, 43}}},
      {"13", &kTemperatureMenu, {{1, 6, 6, 2, 30}}},
  };
  for (const MenuOptions& m : menus) {
    testing::HeadlessTolvari app;
    app.keys.line(m.mainChoice);
    ASSERT_FALSE(app.runFromMainMenu());
    std::size_t placed = 0;
    for (const OptionColumn& c : m.columns) {
      for (int k = 0; k < c.count; ++k) {
        // Options count from 1 and rows from 0: the column that begins with option 13 starts at
        // rows[12].
        const Conversion& row = m.menu->rows[static_cast<std::size_t>(c.firstItem + k - 1)];
        // The dot closes the number. Without it, the choice "1" would also match the start of
        // "10.".
        const std::string item = std::string(row.choice) + ".";
        // For {5, 4, 6, 2, 43}, k = 2 is option 7 on row 10.
        const int screenRow = c.firstRow + k * c.rowStep;
        EXPECT_EQ(cellsText(app.screen, screenRow, c.column, static_cast<int>(item.size())), item)
            << "menu " << m.mainChoice << " row " << screenRow;
        ++placed;
      }
    }
    // The loop looks only where the columns point, so an option missing from them would go
    // unnoticed. The count catches that: menu 1 places 3 x 12 = 36, and menu 3 places 10 + 9 + 6 +
    // 3 = 28.
    EXPECT_EQ(placed, m.menu->rows.size()) << "menu " << m.mainChoice;
  }
  // The one option over two lines.
  testing::HeadlessTolvari app;
  app.keys.line("3");
  app.runFromMainMenu();
  // The continuation has no number, so the loop above cannot find it. It belongs to option 25 on
  // row 11 and is set in to column 60, which leaves column 52 of row 12 blank.
  EXPECT_EQ(cellsText(app.screen, 12, 60, 9), "Av'dupois");
}

}  // namespace
}  // namespace tolvari
