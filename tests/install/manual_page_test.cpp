// What the front page and the manual say of the programs holds: the manual
// the README points at shows the version, and the manual names the palette
// entries the 256-colour rendering gives its two chosen colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "codec/terminal_traits.h"
#include "console/attribute.h"
#include "install/install_support.h"

namespace tolvari::testing {
namespace {

std::string contentsOf(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The README's "man -l PATH", PATH from the source folder; a page under
// build/release/ (which `make` builds) is read from this build instead.
TEST(ManualPage, TheReadmesPageShowsTheVersion) {
  const std::string readme = contentsOf(TOLVARI_SOURCE_FOLDER "/README.md");
  const std::size_t at = readme.find("`man -l ");
  ASSERT_NE(at, std::string::npos) << "the README names no page";
  const std::string path = readme.substr(at + 8, readme.find('`', at + 1) - at - 8);
  const std::string release = "build/release/";
  const std::string page = path.starts_with(release) ? TOLVARI_BUILD_FOLDER "/" + path.substr(release.size())
                                                     : TOLVARI_SOURCE_FOLDER "/" + path;
  const std::string text = contentsOf(page);
  ASSERT_FALSE(text.empty()) << page;
  EXPECT_EQ(text.find("@PROJECT_VERSION@"), std::string::npos) << path;
  EXPECT_NE(text.find(std::string("\"tolvari ") + kVersion + "\""), std::string::npos) << path;
}

// The 256-colour palette's colour cube, as every such terminal has it.
std::string cubeColour(int entry) {
  constexpr int kLevels[] = {0, 95, 135, 175, 215, 255};
  const int cube = entry - 16;
  char hex[7];
  std::snprintf(hex, sizeof hex, "%02x%02x%02x", kLevels[cube / 36], kLevels[cube / 6 % 6],
                kLevels[cube % 6]);
  return hex;
}

TEST(ManualPage, NamesThe256ColourEntriesChosenForContrast) {
  const std::string manual = contentsOf(TOLVARI_SOURCE_FOLDER "/man/tolvari.1");
  for (const int colour : {kLightGrey, kYellow}) {
    const std::string hex = cubeColour(codec::kPcColors[colour].palette256);
    EXPECT_NE(manual.find(hex), std::string::npos) << hex;
  }
}

}  // namespace
}  // namespace tolvari::testing
