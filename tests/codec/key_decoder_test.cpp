#include "codec/key_decoder.h"

#include <gtest/gtest.h>

#include <vector>

namespace tolvari::codec {
namespace {

std::vector<Key> decode(std::string_view bytes, bool timeOut = true) {
  KeyDecoder decoder;
  decoder.feed(bytes);
  if (timeOut) decoder.timeOut();
  std::vector<Key> keys;
  while (const auto key = decoder.next()) keys.push_back(*key);
  return keys;
}

Key ext(std::uint8_t scan) { return Key{scan, true}; }
Key chr(std::uint8_t code) { return Key{code, false}; }

TEST(KeyDecoder, TerminalsKeySequencesBecomePcScanCodes) {
  const struct {
    const char* bytes;
    Key key;
  } cases[] = {
      // Arrows in normal and application cursor mode, with modifiers, rxvt's.
      {"\x1b[A", ext(72)},
      {"\x1bOA", ext(72)},
      {"\x1b[1;5A", ext(72)},
      {"\x1b[a", ext(72)},
      {"\x1bOa", ext(72)},
      {"\x1b[B", ext(80)},
      {"\x1bOB", ext(80)},
      {"\x1b[1;2B", ext(80)},
      {"\x1b[C", ext(77)},
      {"\x1bOC", ext(77)},
      {"\x1b[D", ext(75)},
      {"\x1bOD", ext(75)},
      // Editing keys: xterm, VT220, rxvt, the Linux console.
      {"\x1b[H", ext(71)},
      {"\x1bOH", ext(71)},
      {"\x1b[1~", ext(71)},
      {"\x1b[7~", ext(71)},
      {"\x1b[F", ext(79)},
      {"\x1b[4~", ext(79)},
      {"\x1b[8~", ext(79)},
      {"\x1b[5~", ext(73)},
      {"\x1b[6~", ext(81)},
      {"\x1b[6;5~", ext(81)},
      {"\x1b[6^", ext(81)},
      {"\x1b[6$", ext(81)},
      {"\x1b[2~", ext(82)},
      {"\x1b[3~", ext(83)},
      // Function keys F1-F12 in their several forms.
      {"\x1bOP", ext(59)},
      {"\x1b[11~", ext(59)},
      {"\x1b[[A", ext(59)},
      {"\x1b[1;2P", ext(59)},
      {"\x1bOS", ext(62)},
      {"\x1b[[E", ext(63)},
      {"\x1b[15~", ext(63)},
      {"\x1b[17~", ext(64)},
      {"\x1b[21~", ext(68)},
      {"\x1b[23~", ext(133)},
      {"\x1b[24~", ext(134)},
      {"\x1b[Z", ext(15)},
      // Characters: Enter and Backspace whichever byte the terminal sends.
      {"\r", chr(13)},
      {"\n", chr(13)},
      {"\x7f", chr(8)},
      {"\x08", chr(8)},
      {"\x1b", chr(27)},
      {"\x01", chr(1)},
      {"\x1a", chr(26)},
      {"M", chr('M')},
      {"\xc3\xa9", chr(130)},
      {"\xe2\x95\x90", chr(205)},
      {"\xc2\xa0", chr(255)},
      // Keypad in application mode.
      {"\x1bOM", chr(13)},
      {"\x1bOp", chr('0')},
      {"\x1bOy", chr('9')},
      {"\x1bOk", chr('+')},
  };
  for (const auto& c : cases) {
    const std::vector<Key> keys = decode(c.bytes);
    ASSERT_EQ(keys.size(), 1u) << "bytes: " << ::testing::PrintToString(std::string(c.bytes));
    EXPECT_EQ(keys[0], c.key) << ::testing::PrintToString(std::string(c.bytes));
  }
}

TEST(KeyDecoder, UnknownOrForeignInputIsSwallowedWhole) {
  for (const char* bytes :
       {"\x1b[200~", "\x1b[201~", "\x1b[99~", "\x1b[?1;2c", "\x1b[>0;1q", "\x1b[I", "\x1bx", "\x1b\r",
        "\x1b[1;5", "\x1b[", "\x1bO", "\xe4\xb8\xad", "\xf0\x9f\x98\x80", "\xff", "\x80", "\xc3",
        "\x1b[99999999999999999999~", "\x00", "\x1b\xc3\xa9"}) {
    EXPECT_TRUE(decode(bytes).empty()) << ::testing::PrintToString(std::string(bytes));
  }
}

// Strings a terminal sends on its own (answers to an earlier program's
// queries: colours, settings, capabilities) are swallowed whole up to their
// terminator, and the keys typed after them stay.
TEST(KeyDecoder, TerminalStringsAreSwallowedUpToTheirTerminator) {
  const struct {
    std::string_view bytes;
    std::vector<Key> keys;
  } cases[] = {
      // OSC ended by BEL and by ESC \, DCS, APC, PM and SOS by ESC \.
      {"\x1b]11;rgb:1e1e/1e1e/2e2e\x07.5\r", {chr('.'), chr('5'), chr(13)}},
      {"\x1b]10;rgb:ffff/ffff/ffff\x1b\\q", {chr('q')}},
      {"\x1bP1$r0m\x1b\\.5", {chr('.'), chr('5')}},
      {"\x1bP>|xterm(388)\x1b\\x", {chr('x')}},
      {"\x1b_Gi=1;OK\x1b\\x", {chr('x')}},
      {"\x1b^privacy\x1b\\x", {chr('x')}},
      {"\x1bXstart of string\x1b\\x", {chr('x')}},
      // The 8-bit ST (0x9C) ends any of them.
      {"\x1b]2;t\x9cx", {chr('x')}},
      // A UTF-8 character inside the string may hold the byte 0x9C; it does
      // not end the string.
      {"\x1b]2;\xd1\x9c\x07x", {chr('x')}},
      // Control characters inside are part of the string; CAN and SUB cancel it.
      {"\x1b]2;a\rb\nc\x07x", {chr('x')}},
      {"\x1b]2;ab\x18x", {chr('x')}},
      {"\x1bPab\x1ax", {chr('x')}},
      // An escape sequence breaks a string off and counts as itself.
      {"\x1b]2;ab\x1b[Ax", {ext(72), chr('x')}},
      {"\x1bPab\x1b\x1b[B", {ext(80)}},
      // Cut off by the end of the input: nothing.
      {"\x1b]11;rgb:1e1e", {}},
      {"\x1bP1$r", {}},
      {"\x1b]2;t\x1b", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.keys) << ::testing::PrintToString(std::string(c.bytes));
  }
}

// Input is UTF-8: a byte that starts no character (a continuation byte
// alone, 0xC0, 0xC1, 0xF5 and above) is dropped, and none of them opens a
// string, though 0x90, 0x98 and 0x9D-0x9F are C1 controls in 8-bit input.
// A sequence broken off by such a byte gives way to what follows, and so
// does "ESC [ [" (the Linux console's F1-F5 but for its last byte) followed
// by anything but A-E. The keys typed after them are kept.
TEST(KeyDecoder, StrayBytesLoseNoKeysTypedAfterThem) {
  const std::vector<Key> kept = {chr('.'), chr('5'), chr(13)};
  const struct {
    std::string_view bytes;
    std::vector<Key> keys;
  } cases[] = {
      {"\x90.5\r", kept},
      {"\x98.5\r", kept},
      {"\x9d.5\r", kept},
      {"\x9e.5\r", kept},
      {"\x9f.5\r", kept},
      {"\x80\xbf\xc0\xc1\xf5\xff.5\r", kept},
      {"\xc0\x9d.5\r", kept},
      // Alt-O and a character code page 437 lacks.
      {"\x1bO\xc3\x9d.5\r", kept},
      {"\x1b[[\xc3\x9f.5\r", {chr(225), chr('.'), chr('5'), chr(13)}},  // ß
      {"\x1b[[x.5\r", {chr('x'), chr('.'), chr('5'), chr(13)}},
      {"\x1b[[\r", {chr(13)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decode(c.bytes), c.keys) << ::testing::PrintToString(std::string(c.bytes));
  }
}

// A string that never ends gives up after a bound, so it cannot swallow the
// keyboard: what follows is read afresh.
TEST(KeyDecoder, AStringRunsForABoundedLength) {
  std::string endless = "\x1b]52;c;" + std::string(100000, 'A') + "x";
  const std::vector<Key> keys = decode(endless);
  ASSERT_FALSE(keys.empty());
  EXPECT_LT(keys.size(), 100000u);
  EXPECT_EQ(keys.back(), chr('x'));
  // Within the bound, a long answer is swallowed whole.
  EXPECT_EQ(decode("\x1b]52;c;" + std::string(1000, 'A') + "\x07x"), std::vector<Key>{chr('x')});
}

// What is held is waited for from its start, however closely the bytes
// after it come: an Alt-] (an OSC string's start) followed by keys at the
// speed of auto-repeat swallows only the keys of its first 50 ms.
TEST(KeyDecoder, WhatIsHeldIsWaitedForFromItsStart) {
  KeyDecoder decoder;
  decoder.feed("\x1b]", 1000);
  EXPECT_EQ(decoder.millisecondsToWait(1010), 40);
  std::vector<Key> keys;
  for (int step = 1; step <= 4; ++step) {
    decoder.feed("7", 1000 + 20 * step);
    while (const auto key = decoder.next()) keys.push_back(*key);
  }
  EXPECT_EQ(keys, (std::vector<Key>{chr('7'), chr('7')}));
  EXPECT_FALSE(decoder.waitingForMore());
  // A terminal's answer that ends in time is swallowed whole, in pieces.
  decoder.feed("\x1b]11;rgb:1e1e", 2000);
  decoder.feed("/1e1e/2e2e\x07", 2049);
  decoder.feed("x", 2049);
  EXPECT_EQ(decoder.next(), chr('x'));
  // A lone Escape is Escape once its time is up, and what follows is read
  // afresh.
  decoder.feed("\x1b", 3000);
  EXPECT_EQ(decoder.millisecondsToWait(3050), 0);
  decoder.feed("[A", 3050);
  EXPECT_EQ(decoder.next(), chr(27));
  EXPECT_EQ(decoder.next(), chr('['));
  EXPECT_EQ(decoder.next(), chr('A'));
}

// The terminal's answer split over several reads, then typing.
TEST(KeyDecoder, StringsSplitAcrossReads) {
  KeyDecoder decoder;
  for (std::string_view part : {"\x1b", "]", "11;rgb:1e1e", "/1e1e/2e2e", "\x1b", "\\"}) {
    decoder.feed(part);
    EXPECT_FALSE(decoder.next().has_value());
  }
  decoder.feed(".5");
  EXPECT_EQ(decoder.next(), chr('.'));
  EXPECT_EQ(decoder.next(), chr('5'));
  EXPECT_FALSE(decoder.waitingForMore());
}

TEST(KeyDecoder, SequencesSplitAcrossReadsAndMixedWithTyping) {
  KeyDecoder decoder;
  decoder.feed("a\x1b");
  EXPECT_TRUE(decoder.waitingForMore());
  decoder.feed("[");
  decoder.feed("B");
  decoder.feed("\xc3");
  decoder.feed("\xa9z\x1b\x1b[A");
  std::vector<Key> keys;
  while (const auto key = decoder.next()) keys.push_back(*key);
  const std::vector<Key> expected = {chr('a'), ext(80), chr(130), chr('z'), chr(27), ext(72)};
  EXPECT_EQ(keys, expected);
  EXPECT_FALSE(decoder.waitingForMore());

  // A lone Escape is Escape only once no more bytes come.
  decoder.feed("\x1b");
  EXPECT_FALSE(decoder.next().has_value());
  decoder.timeOut();
  EXPECT_EQ(decoder.next(), chr(27));

  // A cut-off character or sequence gives way to what follows.
  EXPECT_EQ(decode("\xc3x"), std::vector<Key>{chr('x')});
  EXPECT_EQ(decode("\x1b[1\rq"), (std::vector<Key>{chr(13), chr('q')}));
}

}  // namespace
}  // namespace tolvari::codec
