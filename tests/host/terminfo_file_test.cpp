#include "host/terminfo_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/temporary_folder.h"

namespace tolvari::host {
namespace {

// TERMINFO names a folder of one's own entries, looked in first, under the
// first letter or its code in hexadecimal; a FIFO in a place is passed over
// without waiting for it.
TEST(TerminfoFile, ReadsTheFirstEntryFoundFromTerminfoOn) {
  testing::TemporaryFolder folder;
  namespace fs = std::filesystem;
  const fs::path own = folder.path();
  fs::create_directories(own / "m");
  fs::create_directories(own / "67");
  fs::copy_file("/lib/terminfo/v/vt52", own / "m" / "myterm");
  fs::copy_file("/lib/terminfo/v/vt100", own / "67" / "glassy");
  ASSERT_EQ(mkfifo((own / "m" / "mypipe").c_str(), 0600), 0);
  ASSERT_EQ(setenv("TERMINFO", own.c_str(), 1), 0);

  const auto mine = readTerminfoEntry("myterm");
  ASSERT_TRUE(mine.has_value());
  EXPECT_EQ(mine->cursorAddress, "\x1bY%p1%' '%+%c%p2%' '%+%c");  // the vt52's, not an ANSI one
  const auto hex = readTerminfoEntry("glassy");
  ASSERT_TRUE(hex.has_value());
  EXPECT_EQ(hex->colors, -1);
  // Not in the folder: the system's database still answers.
  const auto system = readTerminfoEntry("xterm-256color");
  ASSERT_TRUE(system.has_value());
  EXPECT_EQ(system->colors, 256);
  EXPECT_FALSE(readTerminfoEntry("mypipe").has_value());
  EXPECT_FALSE(readTerminfoEntry("no-such-terminal-anywhere").has_value());
  unsetenv("TERMINFO");
}

// An entry of one's own that is no entry (cut short, or not one at all) is
// passed over as the terminfo library passes it over: the next place's
// entry is the terminal's. konsole's own entry keeps its colour erase, and
// hp2621's its cursor addressing of its own, which refuses it.
TEST(TerminfoFile, PassesOverAFileThatIsNoEntry) {
  testing::TemporaryFolder home;
  namespace fs = std::filesystem;
  fs::create_directories(home.path() / ".terminfo" / "k");
  fs::create_directories(home.path() / ".terminfo" / "68");
  fs::copy_file("/usr/share/terminfo/k/konsole", home.path() / ".terminfo" / "k" / "konsole");
  fs::resize_file(home.path() / ".terminfo" / "k" / "konsole", 100);
  std::ofstream(home.path() / ".terminfo" / "68" / "hp2621") << "not an entry\n";
  const char* before = std::getenv("HOME");
  const std::string saved = before != nullptr ? before : "";
  ASSERT_EQ(setenv("HOME", home.path().c_str(), 1), 0);

  const auto konsole = readTerminfoEntry("konsole");
  const auto hp2621 = readTerminfoEntry("hp2621");
  setenv("HOME", saved.c_str(), 1);
  ASSERT_TRUE(konsole.has_value());
  EXPECT_TRUE(konsole->backColorErase);
  ASSERT_TRUE(hp2621.has_value());
  EXPECT_EQ(hp2621->cursorAddress, "\x1b&a%p2%dc%p1%dY");
}

}  // namespace
}  // namespace tolvari::host
