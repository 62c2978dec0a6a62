/*
 * Scripts key presses into a device, lets a Console read them while echoing onto an in-memory
 * screen, and checks the returned text, the echoed cells and the cursor. Keys are queued before
 * the read that consumes them, since no one types while a test runs. Integer reading reports its
 * outcome through the global errorFlag beside its return value. The last test needs neither screen
 * nor keys and checks the plain text functions.
 */
#include <gtest/gtest.h>

#include "console/console.h"
#include "numbers/error_flag.h"
#include "support/screen_text.h"
#include "support/scripted_device.h"

namespace tolvari {
namespace {

using testing::cellsText;
using testing::ScriptedDevice;

// GoogleTest builds a new fixture for each test, so no cells or queued keys carry over. The
// console is built from the other two members and so must stay declared after them.
struct LineInput : ::testing::Test {
  TextScreen screen;
  ScriptedDevice keys;
  Console console{screen, keys};
};

TEST_F(LineInput, QuestionMarkEchoAndCursorRules) {
  console.moveCursor(15, 23);
  console.writeString("Number of choice or (Q) to quit");
  keys.line("12");
  EXPECT_EQ(console.readLine(true), "12");
  // The prompt has 31 characters and starts at column 23, so the question mark lands at column 54.
  EXPECT_EQ(cellsText(screen, 15, 54, 3), "?12");
  EXPECT_EQ(screen.cursorRow(), 16);
  EXPECT_EQ(screen.cursorColumn(), 0);

  console.moveCursor(21, 21);
  keys.line("abc");
  EXPECT_EQ(console.readLine(false), "abc");
  // Without the question mark the cursor returns to column 0 of the same row; with it, above, it
  // went on to the next row.
  EXPECT_EQ(screen.cursorRow(), 21);
  EXPECT_EQ(screen.cursorColumn(), 0);
}

TEST_F(LineInput, EchoKeepsEachCellsAttribute) {
  console.setColor(kMagenta, kLightGrey);
  console.moveCursor(5, 10);
  console.writeString("    ");
  console.setColor(kWhite, kRed);  // not used by the echo
  console.moveCursor(5, 10);
  keys.line("ab");
  console.readLine(true);
  EXPECT_TRUE(testing::allCellsHave(screen, 5, 10, 4, makeAttribute(kMagenta, kLightGrey)));
  EXPECT_EQ(cellsText(screen, 5, 10, 4), "?ab ");
}

TEST_F(LineInput, TypeAheadIsDiscarded) {
  keys.type("1\rjunk");  // "junk" arrives with the first line's Enter
  keys.line("ok");
  // Only the four characters that arrived together with Enter are dropped: "ok", already queued as
  // a separate arrival, survives for the second read.
  EXPECT_EQ(console.readLine(false), "1");
  EXPECT_EQ(console.readLine(false), "ok");
  EXPECT_EQ(keys.discarded(), 4);
}

TEST_F(LineInput, NothingTypedIsTrimmedOrChanged) {
  keys.line(" Mm 1 ");
  EXPECT_EQ(console.readLine(false), " Mm 1 ");
  keys.line("");
  EXPECT_EQ(console.readLine(false), "");
}

TEST_F(LineInput, BackspaceAndEscapeTakeBackTypedText) {
  console.moveCursor(3, 78);
  keys.type("abc").press({testing::kBackspace, testing::kBackspace}).type("Z").press({testing::kEnter});
  EXPECT_EQ(console.readLine(false), "aZ");
  EXPECT_EQ(cellsText(screen, 3, 78, 2), "aZ");
  EXPECT_EQ(screen.cell(4, 0).code, ' ');  // the wrapped "c" was taken back too

  console.moveCursor(6, 0);
  // Escape drops the whole of "wrong"; Backspace then shortens "ok" to "o", and the final "k"
  // completes it again.
  keys.type("wrong").press({testing::kEscape}).type("ok").press({testing::kBackspace}).line("k");
  EXPECT_EQ(console.readLine(false), "ok");
  EXPECT_EQ(cellsText(screen, 6, 0, 5), "ok   ");

  keys.press({testing::kBackspace, testing::kEnter});  // nothing to take back
  EXPECT_EQ(console.readLine(false), "");
}

TEST_F(LineInput, ExtendedKeysAreIgnored) {
  keys.type("4").press({testing::kUp, testing::kRight, testing::kF1, testing::kPageDown}).line("2");
  EXPECT_EQ(console.readLine(false), "42");
}

TEST_F(LineInput, SeventyNineCharactersThenTheBell) {
  const std::string full(79, 'x');
  // The line is full at 79, so "y" and "z" each ring the bell and are dropped. Backspace frees one
  // place, which "w" takes.
  keys.type(full + "yz").press({testing::kBackspace}).line("w");
  const Text line = console.readLine(false);
  EXPECT_EQ(line, std::string(78, 'x') + "w");
  EXPECT_EQ(keys.bells(), 2);
}

TEST_F(LineInput, EchoWrapsAndScrollsLikeWriting) {
  console.moveCursor(24, 77);
  screen.writeString("");  // nothing happens for an empty text
  keys.line("abcd");
  EXPECT_EQ(console.readLine(false), "abcd");
  // "abc" filled 24,77..79 and scrolled; "d" went to row 24, column 0.
  EXPECT_EQ(cellsText(screen, 23, 77, 3), "abc");
  EXPECT_EQ(screen.cell(24, 0).code, 'd');
  EXPECT_EQ(screen.cursorRow(), 24);
  EXPECT_EQ(screen.cursorColumn(), 0);

  console.moveCursor(24, 78);
  keys.line("?!");
  console.readLine(true);  // "?" at 78, "?" at 79 scrolls, "!" at 24,0, then newLine scrolls
  // Two scrolls, one from filling column 79 and one from the closing new line, carry the question
  // marks from row 24 to row 22.
  EXPECT_EQ(cellsText(screen, 22, 78, 2), "??");
  EXPECT_EQ(screen.cell(23, 0).code, '!');
  EXPECT_EQ(screen.cursorRow(), 24);
}

// The right arrow's scan code is 77, the code of "M", so a caller cannot tell the two keys apart.
TEST_F(LineInput, AnExtendedKeyReadsAsItsScanCodeCharacter) {
  keys.press({testing::kRight, Key{'M', false}});
  EXPECT_EQ(console.waitForKey(), "M");
  EXPECT_EQ(console.waitForKey(), "M");
}

// At most five digits may follow an optional minus, so "000012" fails though its value is small.
// The range is symmetric: -32768 is refused although 16 bits could hold it. A lone "-" counts as
// 0.
TEST_F(LineInput, ReadIntegerRules) {
  const struct {
    const char* line;
    int value;
    int flag;
  } cases[] = {
      {"32767", 32767, 0}, {"-12345", -12345, 0}, {"-", 0, 0},      {"007", 7, 0},
      {"00012", 12, 0},    {"-32767", -32767, 0}, {"0", 0, 0},      {"32768", 0, 1},
      {"-32768", 0, 1},    {"99999", 0, 1},       {"123456", 0, 1}, {"000012", 0, 1},
      {"+5", 0, 1},        {" 5", 0, 1},          {"5 ", 0, 1},     {"1-", 0, 1},
      {"", 0, 1},          {"1:", 0, 1},          {"--1", 0, 1},    {"1234567", 0, 1},
      {"a", 0, 1},
  };
  for (const auto& c : cases) {
    keys.line(c.line);
    // 9 is neither outcome, so the check also proves that a successful read resets the flag to 0.
    errorFlag = 9;
    const std::int16_t value = console.readInteger();
    EXPECT_EQ(errorFlag, c.flag) << '"' << c.line << '"';
    if (c.flag == 0) {
      EXPECT_EQ(value, c.value) << c.line;
    }
  }
}

TEST(TextOperations, ConcatMidLengthUpperAndCodes) {
  // The result is cut at 80 characters: all 60 of the first text and 20 of the second.
  EXPECT_EQ(concat(std::string(60, 'a'), std::string(60, 'b')), std::string(60, 'a') + std::string(20, 'b'));
  // Positions count from 1, and a start of 0 acts as 1. A negative length, below, takes the rest
  // of the text.
  EXPECT_EQ(mid("ABC", 0, 1), "A");
  EXPECT_EQ(mid("ABC", 1, 1), "A");
  EXPECT_EQ(mid("ABC", 3, 5), "C");
  EXPECT_EQ(mid("ABC", 4, 1), "");
  EXPECT_EQ(mid("ABC", 2, 0), "");
  EXPECT_EQ(mid("ABC", -1, 2), "");
  EXPECT_EQ(mid("ABC", 2, -1), "BC");
  EXPECT_EQ(length(""), 0);
  EXPECT_EQ(length("xiv"), 3);
  EXPECT_EQ(toUpper("a1z"), "A1Z");
  EXPECT_EQ(toUpper("\x82x{"), "\x82X{");
  EXPECT_EQ(charCode(""), 0);
  EXPECT_EQ(charCode("\r"), 13);
  // Codes above 127 must come back positive; read as a signed char, this one would be -37.
  EXPECT_EQ(charCode("\xDB"), 219);
}

}  // namespace
}  // namespace tolvari
