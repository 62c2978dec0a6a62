#include "main_menu/main_menu.h"

#include <array>
#include <string_view>

#include "console/cp437.h"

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

// One 79-character frame line: a left edge, 77 fill characters, a right edge.
struct FrameLine {
  char left;
  char fill;
  char right;
};

constexpr auto kFrameGlyphs = "╔═╗║ ╠╣╚╝"_cp437;
constexpr char glyph(std::size_t i) { return kFrameGlyphs.codes[i]; }
constexpr FrameLine kTop{glyph(0), glyph(1), glyph(2)};
constexpr FrameLine kSide{glyph(3), glyph(4), glyph(3)};
constexpr FrameLine kDivider{glyph(5), glyph(1), glyph(6)};
constexpr FrameLine kBottom{glyph(7), glyph(1), glyph(8)};

constexpr FrameLine frameLine(int row) {
  if (row == 0) return kTop;
  if (row == 5 || row == 20) return kDivider;
  if (row == 23) return kBottom;
  return kSide;
}

constexpr std::array<std::string_view, 7> kItemLines = {
    "1.Standard Math                     8.Apothecaries Liquid Measure",
    "2.Metric                            9.Troy Weight",
    "3.Standard-Metric conversions      10.Basic Thread & Tap Drill sizes",
    "4.Aviordupois Weights & Measures   11.Standards for wire gauges",
    "5.Liquid Measure-standard          12.Decimal & Drill size crossref.",
    "6.Dry Measure-standard             13.Fahrenheit,Celsius,Kelvin conv.",
    "7.Apothecaries Weight              14.Roman numerals to standard conv.",
};

void drawFrame(Console& console) {
  for (int row = 0; row < 24; ++row) {
    const FrameLine line = frameLine(row);
    Text text(79, line.fill);
    text.front() = line.left;
    text.back() = line.right;
    console.writeString(text);
    console.newLine();
  }
}

void drawMenu(Console& console) {
  console.moveCursor(0, 0);
  console.setColor(kMagenta, kLightGrey);
  drawFrame(console);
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
