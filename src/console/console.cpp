#include "console/console.h"

#include "numbers/error_flag.h"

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

std::int16_t integerFromLine(std::string_view line) {
  errorFlag = 0;
  const std::size_t n = line.size();
  const bool tooLong = n == 0 || n >= 7 || (n == 6 && line[0] != '-');
  if (tooLong) {
    errorFlag = 1;
    return 0;
  }
  bool negative = false;
  int total = 0;
  int place = 1;
  for (std::size_t i = n; i-- > 0; place *= 10) {
    const char c = line[i];
    if (i == 0 && c == '-') {
      negative = true;
      continue;
    }
    if (c < '0' || c > '9') {
      errorFlag = 1;
      return 0;
    }
    total += (c - '0') * place;
    if (total > 32767) {
      errorFlag = 1;
      return 0;
    }
  }
  return static_cast<std::int16_t>(negative ? -total : total);
}

std::int16_t Console::readInteger() { return integerFromLine(readLine(false)); }

Text formatInteger(std::int16_t value) {
  int magnitude = value < 0 ? -static_cast<int>(value) : value;
  Text digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  digits.insert(digits.begin(), value < 0 ? '-' : ' ');
  return Text(6 - digits.size(), ' ') + digits;
}

}  // namespace tolvari
