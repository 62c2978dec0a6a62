#pragma once

#include <cstdint>
#include <string_view>

#include "console/console_device.h"
#include "console/text.h"
#include "console/text_screen.h"

namespace tolvari {

// The console operations every screen is written with: the screen model's
// drawing operations, the wait for a key and line input.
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

  // The oldest waiting keystroke as a text of 1 character, waiting for one
  // (blocking, not spinning) when none has arrived. An extended key reads as
  // the character of its scan code. The screen is shown before the wait.
  Text waitForKey();

  // Reads one typed line of 0 to 79 characters, discarding type-ahead first.
  // With question, a "?" is put at the cursor first and the cursor ends on
  // the next row; without, it ends at column 0 of the row typing ended on.
  Text readLine(bool question);
  // readLine without "?", then the 16-bit integer rules (integerFromLine);
  // errorFlag is 1 when the entry is malformed or out of range, and the
  // result is then 0.
  std::int16_t readInteger();

 private:
  TextScreen& screen_;
  ConsoleDevice& device_;
};

}  // namespace tolvari
