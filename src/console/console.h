#pragma once

#include <cstdint>
#include <string_view>

#include "console/console_device.h"
#include "console/text.h"
#include "console/text_screen.h"

namespace tolvari {

// The console operations every screen is written with: the screen model's
// drawing operations, the key poll and line input.
class Console {
 public:
  // A typed line holds at most this many characters.
  static constexpr int kMaxLineLength = 79;

  Console(TextScreen& screen, ConsoleDevice& device) : screen_(screen), device_(device) {}

  void moveCursor(int row, int column) { screen_.moveCursor(row, column); }
  void setColor(int foreground, int background) { screen_.setColor(foreground, background); }
  void clearScreen() { screen_.clearScreen(); }
  void writeString(std::string_view text) { screen_.writeString(text); }
  void newLine() { screen_.newLine(); }

  // One waiting keystroke as a text of 0 or 1 character, never waiting. An
  // extended key reads as the character of its scan code.
  Text keyPoll();
  // Polls until a key arrives; the wait blocks instead of spinning.
  Text waitForKey();
  // 1 when the last key returned was an extended key.
  int extendedKey() const { return extendedKey_; }

  // Reads one typed line of 0 to 79 characters, discarding type-ahead first.
  // With question, a "?" is put at the cursor first and the cursor ends on
  // the next row; without, it ends at column 0 of the row typing ended on.
  Text readLine(bool question);
  // readLine without "?", then the 16-bit integer rules; errorFlag is 1 when
  // the entry is malformed or out of range, and the result is then 0.
  std::int16_t readInteger();

  TextScreen& screen() { return screen_; }

 private:
  Text take(Key key);

  TextScreen& screen_;
  ConsoleDevice& device_;
  int extendedKey_ = 0;
};

// The 6-character text form of a 16-bit integer, sign before the first digit.
Text formatInteger(std::int16_t value);

// The integer rules of readInteger applied to a typed line: -32767..32767,
// leading zeros allowed, "-" alone is 0. Sets errorFlag to 0, or to 1 on
// failure (the result is then 0).
std::int16_t integerFromLine(std::string_view line);

}  // namespace tolvari
