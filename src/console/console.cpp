/*
 * Builds a line from the device's keystrokes, keeping text and screen in step: each character
 * stored is echoed, each one dropped is erased.
 */
#include "console/console.h"

#include "numbers/integer.h"

namespace tolvari {

Text Console::waitForKey() { return Text(1, static_cast<char>(device_.waitKey().code)); }

Text Console::readLine(bool question) {
  device_.discardTypeAhead();
  if (question) screen_.echo('?');
  Text line;
  for (;;) {
    const Key key = device_.waitKey();
    if (key.extended) continue;  // arrows and function keys do nothing here
    if (key.code == keycode::kEnter) break;
    if (key.code == keycode::kBackspace) {
      // Without this check, Backspace on an empty line would erase the "?" or whatever stood
      // before the typed text.
      if (!line.empty()) {
        line.pop_back();
        screen_.eraseBack();
      }
      continue;
    }
    if (key.code == keycode::kEscape) {  // Escape takes back the whole line
      for (; !line.empty(); line.pop_back()) screen_.eraseBack();
      continue;
    }
    if (key.code == 0) continue;
    // Tested after the editing keys, so a line already holding 79 characters can still be entered,
    // shortened or cleared.
    if (static_cast<int>(line.size()) == kMaxLineLength) {
      device_.bell();
      continue;
    }
    line.push_back(static_cast<char>(key.code));
    screen_.echo(key.code);
  }
  screen_.moveCursor(screen_.cursorRow(), 0);
  if (question) screen_.newLine();
  return line;
}

std::int16_t Console::readInteger() { return integerFromLine(readLine(false)); }

}  // namespace tolvari
