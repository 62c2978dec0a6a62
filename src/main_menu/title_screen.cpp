#include "main_menu/title_screen.h"

#include <array>
#include <string_view>

#include "console/cp437.h"

namespace tolvari {

namespace {

// The product name in block letters, four rows of 57 columns: T O L V A R I,
// one blank column between letters.
constexpr std::array kBanner = {
    "█████████ ▄█▀▀▀█▄ ██      ██     ██  ▄███▄  ██████▄ █████"_cp437,
    "   ▐█▌    █     █ ██      ▐█▌   ▐█▌ ██   ██ ██   ██  ▐█▌ "_cp437,
    "   ▐█▌    █     █ ██       ▀█▄ ▄█▀  ███████ ██████▀  ▐█▌ "_cp437,
    "   ▐█▌    ▀█▄▄▄█▀ ███████    ▀█▀    ██   ██ ██  ▀█▄ █████"_cp437,
};

void drawFrame(Console& console) {
  const char block = "█"_cp437.codes[0];
  const Text full(79, block);
  Text side(79, ' ');
  side[0] = side[1] = side[77] = side[78] = block;
  for (int row = 0; row < 24; ++row) {
    console.writeString(row == 0 || row == 23 ? full : side);
    console.newLine();
  }
}

}  // namespace

void showTitleScreen(Console& console) {
  console.clearScreen();
  console.setColor(kMagenta, kBlue);
  drawFrame(console);

  console.setColor(kLightBlue, kBlue);
  for (std::size_t i = 0; i < kBanner.size(); ++i) {
    console.moveCursor(2 + static_cast<int>(i), 10);
    console.writeString(kBanner[i]);
  }
  console.writeString(" Ver. 1.0");
  console.moveCursor(6, 10);
  console.writeString(Text(56, ' '));
  console.writeString("▀▄"_cp437);

  console.setColor(kYellow, kBlue);
  console.moveCursor(8, 23);
  console.writeString("And all kinds of other neat stuff.");
  console.moveCursor(20, 23);
  console.writeString("Every result is truncated, never rounded.");
  console.moveCursor(19, 23);
  console.writeString("Built by the tolvari team for the workshop.");
  console.moveCursor(15, 23);
  console.writeString("         Any key to begin");

  console.waitForKey();
}

}  // namespace tolvari
