#include "host/terminfo_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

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

}  // namespace
}  // namespace tolvari::host
