// A paste of 10,000 characters into a number prompt: the first 79 are kept
// and echoed, every further one is refused with the bell, and the entry goes
// on as for any typed line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "faults/fault_terminal.h"
#include "support/screen_script.h"

namespace tolvari::testing {
namespace {

constexpr int kPasted = 10000;

struct Paste {
  const char* name;
  std::string bytes;  // as the terminal sends them
  std::string keys;   // as the program reads them (code page 437)
};

void PrintTo(const Paste& paste, std::ostream* out) { *out << paste.name; }

class PasteIntoNumberPrompt : public ::testing::TestWithParam<Paste> {};

TEST_P(PasteIntoNumberPrompt, KeepsTheFirst79) {
  const Paste& paste = GetParam();
  ScreenScript script(programOptions(kTolvari));
  PtyTerminal& terminal = script.terminal();
  script.type("x").line("1").line("1");
  const std::size_t before = terminal.output().size();
  script.type(paste.bytes, paste.keys);
  EXPECT_EQ(terminal.waitForScreen(script.model()), "");  // the refused ones never show
  EXPECT_EQ(script.bells(), kPasted - 79);
  EXPECT_NE(terminal.output().find('\a', before), std::string::npos) << "no bell for the refused characters";

  // Enter: 79 digits are too many for a number, so the error box comes.
  script.type("\r").type("M");
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

std::string repeated(std::string_view unit, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

std::string digits() {
  std::string out;
  for (int i = 0; i < kPasted; ++i) out += static_cast<char>('0' + i % 10);
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, PasteIntoNumberPrompt,
    ::testing::Values(Paste{"Digits", digits(), digits()},
                      // Three bytes a character: reads of the terminal cut characters in two.
                      Paste{"BoxCharacters", repeated("─", kPasted), std::string(kPasted, '\xC4')}),
    [](const ::testing::TestParamInfo<Paste>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tolvari::testing
