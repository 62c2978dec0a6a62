// make pictures: the README's pictures of the main screens, taken in xterm
// through the session of the real-X tests (every step checked against the
// model on the way), and the figures of how fonts join the screens' block
// and line characters.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/font_joins.h"
#include "support/x_script.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using testing::XScript;
using testing::XTerminal;

constexpr const char* kFolder = TOLVARI_PICTURES_FOLDER;
// Bigger than the tests' 6 x 13, as a reader's xterm may have it.
constexpr const char* kPictureFont = "-misc-fixed-medium-r-normal--20-200-75-75-c-100-iso10646-1";

// The window as an 8-bit palette PNG, without the time it was made, so the
// same screen gives the same file.
void save(const testing::Image& image, const std::string& name) {
  const std::string base = std::string(kFolder) + "/" + name;
  testing::writeFile(base + ".ppm", testing::toPpm(image));
  testing::run({testing::findProgram("convert"), base + ".ppm", "-strip", "-define",
                "png:compression-level=9", "PNG8:" + base + ".png"},
               {"PATH=/usr/bin:/bin"});
  std::filesystem::remove(base + ".ppm");
}

// xterm as it comes but for a larger bitmap font, and a dark cursor (one
// no screen shows, as the checks on the way want).
XTerminal::Options inXterm(std::string term, std::string terminalId = "") {
  XTerminal::Options options =
      testing::tolvariInX(XTerminal::Kind::kXterm, std::move(term), std::move(terminalId));
  options.font = kPictureFont;
  options.cursor = 0x303030;
  return options;
}

TEST(Pictures, OfTheMainScreens) {
  std::filesystem::create_directories(kFolder);
  XScript script(inXterm("xterm-256color"), ColorMode::kPalette256);
  testing::throughEveryScreen(script, [&](const char* name) { save(script.terminal().shot(), name); });

  // The plain rendering, on the terminal's own colours.
  XScript plain(inXterm("vt100", "vt100"), ColorMode::kPlain);
  testing::throughEveryScreen(plain, [&](const char* name) {
    if (std::string(name) == "thread-table") save(plain.terminal().shot(), "thread-table-plain");
  });
}

struct Font {
  const char* name;
  const char* font;  // an X font, or "" for a TrueType face
  const char* face;
  int size;
};

TEST(Pictures, HowFontsJoinTheBlocksAndLines) {
  const Font fonts[] = {
      {"fixed 6x13 (xterm's own)", testing::kFixedFont, "", 0},
      {"fixed 10x20", kPictureFont, "", 0},
      {"DejaVu Sans Mono 10", "", "DejaVu Sans Mono", 10},
      {"DejaVu Sans Mono 12", "", "DejaVu Sans Mono", 12},
      {"DejaVu Sans Mono 14", "", "DejaVu Sans Mono", 14},
      {"Noto Sans Mono 10", "", "Noto Sans Mono", 10},
      {"Noto Sans Mono 12", "", "Noto Sans Mono", 12},
      {"Noto Sans Mono 14", "", "Noto Sans Mono", 14},
  };
  std::printf(
      "| Font (xterm) | Cell | Blocks solid | Gap pixels | Seam pixels | Breaks in the double lines |\n");
  std::printf("|---|---|---:|---:|---:|---:|\n");
  for (const Font& font : fonts) {
    XTerminal::Options options = testing::tolvariInX(XTerminal::Kind::kXterm, "xterm-256color");
    options.font = font.font;
    options.face = font.face;
    options.faceSize = font.size;
    const testing::FontJoins joins = testing::measureJoins(options);
    std::printf("| %s | %s |\n", font.name, joins.describe().c_str());
  }
}

}  // namespace
}  // namespace tolvari
