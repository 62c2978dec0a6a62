// The screen the two programs share is a page of memory any program holding
// it can change. Whatever another program does to it, neither program writes
// outside it or loses it: a cursor changed on the page does not move the
// drill program's writing, and a drill program that shrinks or grows the
// page leaves the main program whole (the sealed page of the Linux path
// refuses the change; the portable path's page takes it, and the main
// program, which never maps its page, reads it without a fault). The drill
// program on its own joins only a page a parent offers, never a file that
// looks like one, and leaves that page with the colours reset.
#include "host/shared_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "faults/fault_terminal.h"
#include "host/parent_link.h"
#include "support/host_path.h"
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
    // A memory file (the Linux path) or a deleted temporary file (the
    // portable path) of that name.
    if (target.find("tolvari-screen") == std::string::npos) continue;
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

// A drill program that changes the size of the page it was given to so many
// bytes, then ends well; the next drill program still gets a whole page.
class ADrillProgramThatResizesThePage : public LoneTolvari,
                                        public ::testing::WithParamInterface<const char*> {};

TEST_P(ADrillProgramThatResizesThePage, LeavesTheMainMenuAndThePageWhole) {
  const std::filesystem::path before = folder_.path() / "before";
  const std::filesystem::path after = folder_.path() / "after";
  const std::string page = "/proc/self/fd/$TOLVARI_SCREEN_FD";
  writeDrillScript("stat -L -c %s " + page + " >'" + before.string() + "'\ntruncate -s " + GetParam() + " " +
                   page + " 2>/dev/null\nstat -L -c %s " + page + " >'" + after.string() + "'\nexit 0");
  ScreenScript script(options(), false);
  script.type("x").type("12").type("\r");
  EXPECT_EQ(script.terminal().waitForScreen(script.model()), "");
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  ASSERT_FALSE(read(before).empty()) << "the drill script did not run";
  EXPECT_EQ(read(after), kPortablePath ? std::string(GetParam()) + "\n" : read(before))
      << (kPortablePath ? "the page's size did not change" : "the sealed page changed its size");

  // The real drill program now, on the page as it is offered again.
  std::filesystem::remove(folder_.path() / kDrlsize);
  std::filesystem::copy_file(programFolder() + "/" + kDrlsize, folder_.path() / kDrlsize);
  PtyTerminal& terminal = script.terminal();
  terminal.send("12\r");
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  const std::vector<pid_t> children = childrenOf(terminal.pid());
  ASSERT_EQ(children.size(), 1U);
  EXPECT_NE(pageOf(children.front()), nullptr) << "the drill program holds no whole page";
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  expectMainMenuBack(terminal);
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ADrillProgramThatResizesThePage, ::testing::Values("0", "2000", "1048576"),
                         [](const ::testing::TestParamInfo<const char*>& test) {
                           return std::string("To") + test.param + "Bytes";
                         });

// The real drill program, but one that does not join the page (the page's
// variable taken from it, as when it cannot map the page or the page keeps
// a name): it owns the terminal, draws on a screen of its own and leaves the
// alternate screen at its end, with status 0. tolvari takes the terminal
// back and repaints the main menu in full, and goes on.
TEST_F(LoneTolvari, ADrillProgramThatDidNotJoinThePageGivesTheMainMenuBack) {
  writeDrillScript("exec /usr/bin/env -u " + std::string(SharedScreen::kVariable) + " '" + programFolder() +
                   "/" + kDrlsize + "'");
  PtyTerminal terminal(options());
  ASSERT_TRUE(reach(terminal, Waiting::kMainMenu));
  for (int lookup = 0; lookup < 2; ++lookup) {
    ASSERT_NO_FATAL_FAILURE(lookUpThroughItem12(terminal));
    EXPECT_TRUE(terminal.alternateScreen()) << "tolvari draws on the shell's screen";
  }
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

// A temporary folder on a file system that cannot share the page: one that
// cannot map it shared (FUSE with direct_io), one that keeps a name for it
// once deleted (NFS), planted in tolvari (faults/preload/). tolvari refuses
// at the start, in one line, before it touches the terminal, rather than
// start drill programs that could not join its page. The Linux path's page
// is a memory file: one that cannot be mapped is refused as ever, and it
// keeps no name.
class UnshareablePage : public ::testing::TestWithParam<std::string> {};

TEST_P(UnshareablePage, TolvariRefusesAtTheStart) {
  const bool map = GetParam() == "map";
  if (!map && !kPortablePath) GTEST_SKIP() << "the Linux path's page has no name to keep";
  TemporaryFolder folder;
  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment.push_back(std::string("LD_PRELOAD=") + TOLVARI_UNSHAREABLE_PAGE);
  options.environment.push_back("UNSHAREABLE_PAGE=" + GetParam());
  options.environment.push_back("ASAN_OPTIONS=verify_asan_link_order=0");
  options.environment.push_back("TMPDIR=" + folder.path().string());
  PtyTerminal terminal(options);
  EXPECT_EQ(terminal.waitForExit(), 1);
  const std::string reason = !kPortablePath ? "No such device"
                             : map          ? "its file in " + folder.path().string() +
                                         " cannot be mapped (No such device); set TMPDIR to a local folder"
                                   : "its file in " + folder.path().string() +
                                         " keeps a name once deleted; set TMPDIR to a local folder";
  EXPECT_EQ(terminal.output(), "tolvari: cannot set up its shared screen: " + reason + "\r\n");
  expectHandedBack(terminal);
}

INSTANTIATE_TEST_SUITE_P(FileSystems, UnshareablePage, ::testing::Values("map", "name"),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                           return test.param == "map" ? std::string("CannotMap") : std::string("KeepsAName");
                         });

// The drill program on its own, given a page as a parent would give it.
TEST(DrillProgramOnAPage, JoinsItAndLeavesTheColoursReset) {
  const auto page = SharedScreen::create();
  ASSERT_NE(page, nullptr);
  PtyTerminal::Options options = programOptions(kDrlsize);
  options.environment.push_back(page->environmentEntry());
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  ASSERT_TRUE(page->takeBack());
  EXPECT_EQ(page->cells().cells[9][25].code, 'I') << "the page was not joined";
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

// The drill program on a page, tied to its parent through a pipe that
// carries data: tolvari writes nothing to its end, but another program may
// hold one. The data ends the watch, and the drill program waits asleep as
// ever.
TEST(DrillProgramOnAPage, DataOnItsTieEndsTheWatch) {
  const auto page = SharedScreen::create();
  ASSERT_NE(page, nullptr);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    dup2(ends[1], STDOUT_FILENO);
    execl("/usr/bin/yes", "yes", nullptr);
    _exit(127);
  }
  close(ends[1]);
  PtyTerminal::Options options = programOptions(kDrlsize);
  options.environment.push_back(page->environmentEntry());
  options.environment.push_back(std::string(host::ParentLink::kVariable) + "=" + std::to_string(ends[0]));
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  expectIdle(terminal.pid());
  terminal.send("2\r");
  EXPECT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  close(ends[0]);
}

// A regular file with a page's size and contents, named as the page would
// be: one with a name in a folder (Linked), and one whose name is gone, as
// the portable path's page has none. Neither is sealed: on the Linux path
// the drill program joins neither; on the portable path it joins only the
// nameless one, which is all a page there is.
class DrillProgramOnAFileLikeAPage : public ::testing::TestWithParam<bool> {};

TEST_P(DrillProgramOnAFileLikeAPage, JoinsItOnlyWhereSuchAFileIsAPage) {
  const bool linked = GetParam();
  const auto page = SharedScreen::create();
  ASSERT_NE(page, nullptr);
  const std::string entry = page->environmentEntry();
  const auto contents = [](const std::string& fdText) {
    std::ifstream in("/proc/self/fd/" + fdText, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string bytes = contents(entry.substr(entry.find('=') + 1));
  ASSERT_FALSE(bytes.empty());
  TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "page";
  std::ofstream(file, std::ios::binary) << bytes;
  const int fd = open(file.c_str(), O_RDWR);  // inherited by the drill program
  ASSERT_GT(fd, 2);
  if (!linked) std::filesystem::remove(file);
  const bool joins = !linked && kPortablePath;

  PtyTerminal::Options options = programOptions(kDrlsize);
  options.environment.push_back(std::string(SharedScreen::kVariable) + "=" + std::to_string(fd));
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  EXPECT_EQ(terminal.alternateScreen(), !joins)
      << (joins ? "the page was not joined" : "the file was joined");
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
  const std::string left = contents(std::to_string(fd));
  close(fd);
  if (joins) {
    EXPECT_NE(left, bytes) << "the drill program did not draw on the page";
  } else {
    EXPECT_EQ(left, bytes) << "the drill program wrote into the file";
  }
}

INSTANTIATE_TEST_SUITE_P(Names, DrillProgramOnAFileLikeAPage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& test) {
                           return std::string(test.param ? "Linked" : "Unlinked");
                         });

}  // namespace
}  // namespace tolvari::testing
