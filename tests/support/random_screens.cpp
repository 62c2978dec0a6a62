#include "support/random_screens.h"

#include <string>

namespace tolvari::testing {

void changeAtRandom(TextScreen& screen, std::mt19937& random) {
  auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  for (int change = pick(4); change >= 0; --change) {
    const int kind = pick(6);
    screen.setColor(pick(16), pick(8));
    screen.moveCursor(pick(kScreenRows), pick(kScreenColumns));
    if (kind == 0) {  // a text of varied glyphs
      std::string text;
      for (int i = pick(40); i > 0; --i) text.push_back(static_cast<char>(pick(256)));
      screen.writeString(text);
    } else if (kind == 1) {  // a run of one glyph: frames, blocks, blanks, dashes
      constexpr char kRuns[] = {' ', static_cast<char>(205), static_cast<char>(196), static_cast<char>(219),
                                '-'};
      screen.writeString(std::string(static_cast<std::size_t>(pick(100)), kRuns[pick(5)]));
    } else if (kind == 2) {  // the same text again: a change of colour only
      const int row = screen.cursorRow();
      std::string same;
      for (int c = 0; c < 20; ++c) same.push_back(static_cast<char>(screen.cell(row, c).code));
      screen.moveCursor(row, 0);
      screen.writeString(same);
    } else if (kind == 3) {  // scrolling from the bottom row
      screen.moveCursor(kScreenRows - 1, 0);
      screen.newLine();
    } else if (kind == 4) {
      screen.clearScreen();
    }
    // kind 5: only the cursor moved
  }
}

}  // namespace tolvari::testing
