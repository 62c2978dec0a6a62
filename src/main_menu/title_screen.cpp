#include "main_menu/title_screen.h"

#include <array>
#include <string_view>

#include "console/cp437.h"
#include "console/painter.h"

namespace tolvari {

namespace {

// Rows 0-23, columns 0-78: a full row of blocks at the top and the bottom,
// two blocks at each side between them.
constexpr auto kFull =
    "███████████████████████████████████████████████████████████████████████████████"_cp437;
constexpr auto kSide =
    "██                                                                           ██"_cp437;
constexpr Box kFrame(0, 0, 79, [] {
  std::array<std::string_view, 24> rows;
  rows.fill(kSide);
  rows.front() = rows.back() = kFull;
  return rows;
}());

// The product name in block letters, four rows of 57 columns: T O L V A R I,
// one blank column between letters.
constexpr std::array kLetters = {
    "█████████ ▄█▀▀▀█▄ ██      ██     ██  ▄███▄  ██████▄ █████"_cp437,
    "   ▐█▌    █     █ ██      ▐█▌   ▐█▌ ██   ██ ██   ██  ▐█▌ "_cp437,
    "   ▐█▌    █     █ ██       ▀█▄ ▄█▀  ███████ ██████▀  ▐█▌ "_cp437,
    "   ▐█▌    ▀█▄▄▄█▀ ███████    ▀█▀    ██   ██ ██  ▀█▄ █████"_cp437,
};
constexpr Box kBanner(2, 10, 57, kLetters);
// The version right after the letters, and a descender under the last one.
constexpr auto kDescender = "▀▄"_cp437;
constexpr std::array kBannerEnds = {
    Panel(5, 67, " Ver. 1.0", 9),
    Panel(6, 10, 56, kDescender, 0, 58),
};

constexpr std::array kTexts = {
    Panel(8, 23, "And all kinds of other neat stuff.", 34),
    Panel(20, 23, "Every result is truncated, never rounded.", 41),
    Panel(19, 23, "Built by the tolvari team for the workshop.", 43),
    Panel(15, 23, "         Any key to begin", 25),
};

}  // namespace

void showTitleScreen(Console& console) {
  console.clearScreen();
  console.setColor(kMagenta, kBlue);
  paint(console, kFrame);
  console.setColor(kLightBlue, kBlue);
  paint(console, kBanner);
  paint(console, kBannerEnds);
  console.setColor(kYellow, kBlue);
  paint(console, kTexts);
  console.waitForKey();
}

}  // namespace tolvari
