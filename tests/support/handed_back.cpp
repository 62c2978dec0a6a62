/*
 * Compares a pseudo-terminal's settings with those of a newly opened one, then searches the
 * program's raw output for escape sequences. The end state alone cannot show whether the colours
 * were reset before the alternate screen was left; the order of the bytes can.
 */
#include "support/handed_back.h"

#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <string>
#include <string_view>

namespace tolvari::testing {

namespace {

// When openpty fails the result stays all zero, which cannot pass: the caller wants flags equal to
// these and ICANON set as well.
termios freshSettings() {
  int master = -1;
  int slave = -1;
  termios settings{};
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) == 0) {
    tcgetattr(master, &settings);
    close(slave);
    close(master);
  }
  return settings;
}

// The last "ESC [ ... m" in the output, and where it starts.
struct ColourChange {
  std::string text;
  std::size_t at = std::string::npos;
};

ColourChange lastColourChange(std::string_view out) {
  ColourChange last;
  for (std::size_t at = out.find("\x1b["); at != std::string_view::npos; at = out.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    // Skips parameter and intermediate bytes up to the final one: "ESC [ ? 25 h" ends at h and is
    // passed over, as is a sequence cut off by the end of the output.
    while (end < out.size() && static_cast<unsigned char>(out[end]) >= 0x20 &&
           static_cast<unsigned char>(out[end]) <= 0x3F) {
      ++end;
    }
    if (end < out.size() && out[end] == 'm') last = {std::string(out.substr(at, end + 1 - at)), at};
  }
  return last;
}

}  // namespace

void expectHandedBack(const PtyTerminal& terminal) {
  const termios now = terminal.settings();
  const termios fresh = freshSettings();
  EXPECT_EQ(now.c_iflag, fresh.c_iflag);
  EXPECT_EQ(now.c_oflag, fresh.c_oflag);
  EXPECT_EQ(now.c_cflag, fresh.c_cflag);
  EXPECT_EQ(now.c_lflag, fresh.c_lflag);
  for (const int c : {VINTR, VQUIT, VERASE, VKILL, VEOF, VSUSP, VMIN, VTIME}) {
    EXPECT_EQ(now.c_cc[c], fresh.c_cc[c]) << "control character " << c;
  }
  EXPECT_TRUE(now.c_lflag & ICANON);
  EXPECT_TRUE(now.c_lflag & ECHO);
  EXPECT_TRUE(now.c_lflag & ISIG);
  EXPECT_TRUE(now.c_iflag & ICRNL);
  EXPECT_TRUE(now.c_oflag & OPOST);
  EXPECT_TRUE(terminal.cursorVisible());
  EXPECT_FALSE(terminal.alternateScreen());

  const std::string& out = terminal.output();
  const ColourChange colours = lastColourChange(out);
  // The reset, in either form: no parameter, or 0.
  const auto isReset = [](const std::string& text) { return text == "\x1b[m" || text == "\x1b[0m"; };
  EXPECT_TRUE(colours.text.empty() || isReset(colours.text))
      << "last colour change: " << colours.text.substr(1);
  // The last entry counts, so an earlier enter and leave pair cannot hide a later entry that was
  // never left.
  const std::size_t entered = out.rfind("\x1b[?1049h");
  if (entered != std::string::npos) {
    const std::size_t left = out.rfind("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos) << "the alternate screen was never left";
    EXPECT_GT(left, entered);
    // A drill program ending with it may reset them again afterwards.
    const ColourChange beforeLeaving = lastColourChange(std::string_view(out).substr(0, left));
    // Unlike the check above, no colour change at all fails here.
    EXPECT_TRUE(isReset(beforeLeaving.text)) << "colours not reset before leaving the alternate screen";
  }
}

}  // namespace tolvari::testing
