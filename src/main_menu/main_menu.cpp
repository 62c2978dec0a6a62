#include "main_menu/main_menu.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/painter.h"

namespace tolvari {

namespace {

struct MenuChoice {
  std::string_view text;
  Destination destination;
};

constexpr std::array<MenuChoice, 16> kChoices = {{
    {"1", Destination::kStandardMath},
    {"2", Destination::kMetric},
    {"3", Destination::kStandardMetric},
    {"4", Destination::kAvoirdupois},
    {"5", Destination::kLiquidMeasure},
    {"6", Destination::kDryMeasure},
    {"7", Destination::kApothecariesWeight},
    {"8", Destination::kApothecariesLiquid},
    {"9", Destination::kTroyWeight},
    {"10", Destination::kThreadTable},
    {"11", Destination::kWireGauges},
    {"12", Destination::kDrillLookup},
    {"13", Destination::kTemperature},
    {"14", Destination::kRomanNumerals},
    {"q", Destination::kQuit},
    {"Q", Destination::kQuit},
}};

// Rows 0-23, columns 0-78: a double line round the menu, ruled across under
// the title rows and above the entry rows.
constexpr auto kTop = "╔═════════════════════════════════════════════════════════════════════════════╗"_cp437;
constexpr auto kSide =
    "║                                                                             ║"_cp437;
constexpr auto kRule =
    "╠═════════════════════════════════════════════════════════════════════════════╣"_cp437;
constexpr auto kBottom =
    "╚═════════════════════════════════════════════════════════════════════════════╝"_cp437;
constexpr Box kFrame(0, 0, 79, [] {
  std::array<std::string_view, 24> rows;
  rows.fill(kSide);
  rows[0] = kTop;
  rows[5] = rows[20] = kRule;
  rows[23] = kBottom;
  return rows;
}());

constexpr std::array<std::string_view, 7> kItemLines = {
    "1.Standard Math                     8.Apothecaries Liquid Measure",
    "2.Metric                            9.Troy Weight",
    "3.Standard-Metric conversions      10.Basic Thread & Tap Drill sizes",
    "4.Aviordupois Weights & Measures   11.Standards for wire gauges",
    "5.Liquid Measure-standard          12.Decimal & Drill size crossref.",
    "6.Dry Measure-standard             13.Fahrenheit,Celsius,Kelvin conv.",
    "7.Apothecaries Weight              14.Roman numerals to standard conv.",
};

void drawMenu(Console& console) {
  console.setColor(kMagenta, kLightGrey);
  paint(console, kFrame);
  console.setColor(kYellow, kLightGrey);
  console.moveCursor(2, 35);
  console.writeString("Main Menu");
  console.moveCursor(4, 5);
  console.writeString("Weird, Wild, and Neat stuff you never thought you'd know about numbers");
  for (std::size_t i = 0; i < kItemLines.size(); ++i) {
    console.moveCursor(7 + static_cast<int>(i), 5);
    console.writeString(kItemLines[i]);
  }
  console.moveCursor(14, 5);
  console.writeString(Text(33, ' '));
  console.moveCursor(15, 23);
  console.writeString("Number of choice or (Q) to quit");
}

}  // namespace

Destination mainMenu(Console& console) {
  for (;;) {
    drawMenu(console);
    const Text choice = console.readLine(true);
    for (const MenuChoice& c : kChoices) {
      if (choice == c.text) return c.destination;
    }
    // Shown only while the next redraw paints the frame over it.
    console.writeString("That is not an option here!");
  }
}

}  // namespace tolvari
