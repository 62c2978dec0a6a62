// A paste of 10,000 characters into a number prompt: the first 79 are kept
// and echoed, every further one is refused with the bell, and the entry goes
// on as for any typed line.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "faults/fault_terminal.h"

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
  PtyTerminal terminal(programOptions(kTolvari));
  ASSERT_TRUE(reach(terminal, Waiting::kConversionMenu));
  terminal.send("1\r");
  ASSERT_TRUE(terminal.waitForText(21, 5, "Number of Yards:"));
  const std::size_t before = terminal.output().size();
  terminal.send(paste.bytes);

  HeadlessTolvari typed;
  typed.keys.type("x").line("1").line("1").type(paste.keys);
  typed.run();
  EXPECT_EQ(terminal.waitForScreen(typed.screen), "");
  EXPECT_EQ(typed.keys.bells(), kPasted - 79);
  EXPECT_NE(terminal.output().find('\a', before), std::string::npos) << "no bell for the refused characters";

  // Enter: 79 digits are too many for a number, so the error box comes.
  terminal.send("\r");
  HeadlessTolvari entered;
  entered.keys.type("x").line("1").line("1").type(paste.keys).press({kEnter});
  entered.run();
  EXPECT_EQ(terminal.waitForScreen(entered.screen), "");
  terminal.send("M");
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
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
