#include "main_menu/main_menu.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "console/cp437.h"
#include "console/painter.h"

namespace tolvari {

namespace {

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

// The title, the items in two columns and the choice prompt, each line as
// long as its text: the rest of each row keeps what the frame drew.
constexpr std::array kTexts = {
    Panel(2, 35, "Main Menu", 9),
    Panel(4, 5, "Weird, Wild, and Neat stuff you never thought you'd know about numbers", 70),
    Panel(7, 5, "1.Standard Math                     8.Apothecaries Liquid Measure", 65),
    Panel(8, 5, "2.Metric                            9.Troy Weight", 49),
    Panel(9, 5, "3.Standard-Metric conversions      10.Basic Thread & Tap Drill sizes", 68),
    Panel(10, 5, "4.Aviordupois Weights & Measures   11.Standards for wire gauges", 63),
    Panel(11, 5, "5.Liquid Measure-standard          12.Decimal & Drill size crossref.", 68),
    Panel(12, 5, "6.Dry Measure-standard             13.Fahrenheit,Celsius,Kelvin conv.", 69),
    Panel(13, 5, "7.Apothecaries Weight              14.Roman numerals to standard conv.", 70),
    Panel(14, 5, blankLine(33)),
    Panel(15, 23, "Number of choice or (Q) to quit", 31),
};

// Written where the choice's line left the cursor.
constexpr FixedLine kNotAnOption("That is not an option here!", 27);

void drawMenu(Console& console) {
  console.setColor(kMagenta, kLightGrey);
  paint(console, kFrame);
  console.setColor(kYellow, kLightGrey);
  paint(console, kTexts);
}

// An item's number exactly as shown ("1" to "14", no sign, no leading zero),
// or "q" or "Q"; nothing else.
std::optional<MainMenuChoice> choiceOf(std::string_view typed) {
  if (typed == "q" || typed == "Q") return MainMenuChoice{MainMenuChoice::kQuit};
  for (int item = 1; item <= kMainMenuItems; ++item) {
    if (typed == std::to_string(item)) return MainMenuChoice{item};
  }
  return std::nullopt;
}

}  // namespace

MainMenuChoice mainMenu(Console& console) {
  for (;;) {
    drawMenu(console);
    const std::optional<MainMenuChoice> choice = choiceOf(console.readLine(true));
    if (choice) return *choice;
    // Shown only while the next redraw paints the frame over it.
    paintAtCursor(console, kNotAnOption);
  }
}

}  // namespace tolvari
