// The screen the two programs share is a page of memory any program holding
// it can change. Whatever another program does to it, neither program writes
// outside it or loses it: a cursor changed on the page does not move the
// drill program's writing, and a drill program cannot shrink the page under
// the main program. The drill program on its own joins only a page a parent
// offers, never a file that looks like one, and leaves that page with the
// colours reset.
#include "host/shared_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

using host::SharedScreen;

// The page a running program holds, joined by this test as the drill
// program joins it.
std::unique_ptr<SharedScreen> pageOf(pid_t pid) {
  const std::filesystem::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(descriptors)) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (target.rfind("/memfd:tolvari-screen", 0) != 0) continue;
    const int fd = open(entry.path().c_str(), O_RDWR);
    if (fd < 0) return nullptr;
    setenv(SharedScreen::kVariable, std::to_string(fd).c_str(), 1);
    auto page = SharedScreen::attach();
    unsetenv(SharedScreen::kVariable);
    if (page == nullptr) close(fd);
    return page;
  }
  return nullptr;
}

struct Cursor {
  int row;
  int column;
};

void PrintTo(const Cursor& cursor, std::ostream* out) { *out << cursor.row << "," << cursor.column; }

class CursorChangedOnThePage : public ::testing::TestWithParam<Cursor> {};

TEST_P(CursorChangedOnThePage, TheDrillProgramWritesWhereItWas) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("12");
  const std::vector<pid_t> children = childrenOf(script.terminal().pid());
  ASSERT_EQ(children.size(), 1U);
  {
    const auto page = pageOf(children.front());
    ASSERT_NE(page, nullptr);
    page->cells().cursorRow = static_cast<std::int16_t>(GetParam().row);
    page->cells().cursorColumn = static_cast<std::int16_t>(GetParam().column);
  }
  script.line(".25").type("x").line(".006").type("m");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

INSTANTIATE_TEST_SUITE_P(Places, CursorChangedOnThePage,
                         ::testing::Values(Cursor{26, 0}, Cursor{-2, 5}, Cursor{9, 300},
                                           Cursor{32767, -32768}),
                         [](const ::testing::TestParamInfo<Cursor>& test) {
                           const auto number = [](int n) {
                             return n < 0 ? "minus" + std::to_string(-n) : std::to_string(n);
                           };
                           return "Row" + number(test.param.row) + "Column" + number(test.param.column);
                         });

// A drill program that truncates the page it was given, then ends well.
TEST_F(LoneTolvari, ADrillProgramThatTruncatesThePageLeavesTheMainMenuWhole) {
  writeDrillScript("truncate -s 0 /proc/self/fd/$TOLVARI_SCREEN_FD 2>/dev/null\nexit 0");
  expectMainMenuAfterItem12(options());
}

// The drill program on its own, given a page as a parent would give it.
TEST(DrillProgramOnAPage, JoinsItAndLeavesTheColoursReset) {
  const auto page = SharedScreen::create();
  ASSERT_NE(page, nullptr);
  PtyTerminal::Options options = programOptions(kDrlsize);
  options.environment.push_back(page->environmentEntry());
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  EXPECT_EQ(page->cells().cells[9][25].code, 'I') << "the page was not joined";
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

// A regular file with a page's size and contents, named as the page would be.
TEST(DrillProgramOnAFileLikeAPage, OwnsItsScreenAndLeavesTheFileAlone) {
  const auto page = SharedScreen::create();
  ASSERT_NE(page, nullptr);
  const std::string entry = page->environmentEntry();
  std::ifstream pageBytes("/proc/self/fd/" + entry.substr(entry.find('=') + 1), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(pageBytes)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "page";
  std::ofstream(file, std::ios::binary) << bytes;
  const int fd = open(file.c_str(), O_RDWR);  // inherited by the drill program
  ASSERT_GT(fd, 2);

  PtyTerminal::Options options = programOptions(kDrlsize);
  options.environment.push_back(std::string(SharedScreen::kVariable) + "=" + std::to_string(fd));
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  EXPECT_TRUE(terminal.alternateScreen()) << "the file was taken for a page";
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
  close(fd);
  std::ifstream after(file, std::ios::binary);
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()) == bytes)
      << "the drill program wrote into the file";
}

}  // namespace
}  // namespace tolvari::testing
