// How readable the screens stay in each rendering: every text and background
// pair a screen shows must keep its WCAG contrast, under the rendering's
// reference palette, within 5 % of what it is on the PC's own palette (or
// above it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "codec/terminal_traits.h"
#include "support/conversion_steps.h"
#include "support/headless_tolvari.h"

namespace tolvari::codec {
namespace {

using testing::HeadlessTolvari;

// The WCAG relative luminance of a 24-bit colour.
double luminance(std::uint32_t rgb) {
  auto channel = [](std::uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) +
         0.0722 * channel(rgb & 0xFF);
}

double contrast(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour of an entry of the 256-colour palette as every such terminal
// has it: the 6 x 6 x 6 cube from 16, the grey ramp from 232 (the first 16,
// the ANSI colours, are the theme's).
std::uint32_t palette256(int index) {
  if (index >= 232) {
    const auto grey = static_cast<std::uint32_t>(8 + 10 * (index - 232));
    return grey << 16 | grey << 8 | grey;
  }
  constexpr std::uint32_t kLevels[] = {0, 95, 135, 175, 215, 255};
  const int cube = index - 16;
  return kLevels[cube / 36] << 16 | kLevels[cube / 6 % 6] << 8 | kLevels[cube % 6];
}

// xterm's default colours for the 16 ANSI colour numbers.
constexpr std::uint32_t kXterm16[16] = {0x000000, 0xcd0000, 0x00cd00, 0xcdcd00, 0x0000ee, 0xcd00cd,
                                        0x00cdcd, 0xe5e5e5, 0x7f7f7f, 0xff0000, 0x00ff00, 0xffff00,
                                        0x5c5cff, 0xff00ff, 0x00ffff, 0xffffff};

// Every foreground and background pair of a cell showing a character, on
// any screen of a session through every screen (the model, which is what
// each rendering draws).
std::set<std::pair<int, int>> pairsShown() {
  std::vector<std::function<void(testing::ScriptedDevice&)>> steps;
  auto line = [&](const char* text) {
    steps.emplace_back([=](testing::ScriptedDevice& keys) { keys.line(text); });
  };
  auto press = [&](Key key) {
    steps.emplace_back([=](testing::ScriptedDevice& keys) { keys.press({key}); });
  };
  press(testing::kEscape);
  for (const testing::ConversionStep& step : testing::kOneConversionInEachMenu) {
    line(step.menu);
    line(step.choice);
    line(step.number);
    line("M");
  }
  line("1");
  line("1");
  line("abc");
  press(Key{'M', false});
  line("10");
  press(testing::kDown);
  press(testing::kEnter);
  line("11");
  press(testing::kDown);
  press(Key{' ', false});
  press(testing::kEnter);
  line("14");
  line("2");
  line("10001");
  press(testing::kF1);
  line("m");
  line("12");
  line(".25");
  std::set<std::pair<int, int>> pairs;
  for (std::size_t shown = 0; shown <= steps.size(); ++shown) {
    HeadlessTolvari app;
    app.withDrillProgram();
    for (std::size_t i = 0; i < shown; ++i) steps[i](app.keys);
    app.run();
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) {
        const Cell& cell = app.screen.cell(r, c);
        if (cell.code != ' ' && cell.code != 0)
          pairs.emplace(foregroundOf(cell.attribute), backgroundOf(cell.attribute));
      }
    }
  }
  return pairs;
}

TEST(Contrast, EveryPairShownStaysAsReadableAsOnThePc) {
  const std::set<std::pair<int, int>> pairs = pairsShown();
  ASSERT_GE(pairs.size(), 5u);
  std::string report;
  for (const auto& [foreground, background] : pairs) {
    const PcColor& fg = kPcColors[static_cast<std::size_t>(foreground)];
    const PcColor& bg = kPcColors[static_cast<std::size_t>(background)];
    const double pc = contrast(fg.vga, bg.vga);
    const double rgb = pc;  // 24-bit colour: the VGA values themselves
    const double entries = contrast(palette256(fg.palette256), palette256(bg.palette256));
    const double xterm16 = contrast(kXterm16[fg.ansi], kXterm16[bg.ansi]);
    char line[160];
    std::snprintf(line, sizeof line, "%2d on %2d: PC %.2f, 24-bit %.2f, 256 %.2f, xterm's 16 %.2f\n",
                  foreground, background, pc, rgb, entries, xterm16);
    report += line;
    // 24-bit colour and the Linux console's 16 colours are the VGA values;
    // the 256-colour entries must keep the contrast. xterm's 16 colours are
    // the user's theme's: shown, not held (the README says what to do).
    EXPECT_GE(entries, 0.95 * pc) << line;
  }
  std::printf("%s", report.c_str());
}

}  // namespace
}  // namespace tolvari::codec
