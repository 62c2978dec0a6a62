// Integer entry: the rules applied to any line, and the line input that reads
// it from any keys, from any cursor position.
//
// Input: two bytes for the cursor's row and column, then keys: each byte is a
// character code (Enter ends the line), and 0xE0 makes the byte after it an
// extended key. The same bytes, read as a text, are also given to the rules
// directly.
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/key.h"
#include "fuzz_check.h"
#include "numbers/error_flag.h"
#include "numbers/integer.h"

namespace {

using tolvari::Key;
using tolvari::Text;

// The rules: an optional "-" in front of up to five digits (six characters
// at most in all), the value at most 32767; "-" alone is 0.
std::optional<std::int16_t> referenceInteger(std::string_view line) {
  if (line.empty() || line.size() > 6) return std::nullopt;
  const bool negative = line.front() == '-';
  const std::string_view digits = negative ? line.substr(1) : line;
  if (digits.size() > 5) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(negative ? -value : value);
}

void checkRules(std::string_view line) {
  tolvari::errorFlag = 5;
  const std::int16_t value = tolvari::integerFromLine(line);
  const std::optional<std::int16_t> expected = referenceInteger(line);
  FUZZ_CHECK(tolvari::errorFlag == (expected ? 0 : 1));
  FUZZ_CHECK(value >= -32767 && value <= 32767);
  FUZZ_CHECK(value == expected.value_or(0));
}

// Keys from the input; after the last one, Enter.
class ByteKeys : public tolvari::ConsoleDevice {
 public:
  ByteKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  Key waitKey() override {
    if (next_ >= size_) return Key{tolvari::keycode::kEnter, false};
    const std::uint8_t byte = data_[next_++];
    if (byte == 0xE0 && next_ < size_) return Key{data_[next_++], true};
    return Key{byte, false};
  }
  void discardTypeAhead() override {}
  void bell() override { ++bells; }
  int bells = 0;

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

// What the line input keeps of the keys: Backspace takes back one character,
// Escape the whole line, extended keys and code 0 do nothing, and characters
// past the 79th are refused with the bell.
Text referenceLine(const std::uint8_t* data, std::size_t size, int& refused) {
  Text line;
  for (std::size_t i = 0; i < size; ++i) {
    const std::uint8_t byte = data[i];
    if (byte == 0xE0 && i + 1 < size) {
      ++i;
      continue;
    }
    if (byte == tolvari::keycode::kEnter) break;
    if (byte == tolvari::keycode::kBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (byte == tolvari::keycode::kEscape) {
      line.clear();
    } else if (byte != 0) {
      if (line.size() < 79) {
        line.push_back(static_cast<char>(byte));
      } else {
        ++refused;
      }
    }
  }
  return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkRules({reinterpret_cast<const char*>(data), size});
  if (size < 2) return 0;
  const int row = data[0] % tolvari::kScreenRows;
  const int column = data[1] % tolvari::kScreenColumns;
  data += 2;
  size -= 2;

  int refused = 0;
  const Text expected = referenceLine(data, size, refused);
  for (const bool question : {false, true}) {
    tolvari::TextScreen screen;
    ByteKeys keys(data, size);
    tolvari::Console console(screen, keys);
    console.moveCursor(row, column);
    const Text line = console.readLine(question);
    FUZZ_CHECK(line == expected);
    FUZZ_CHECK(keys.bells == refused);
    FUZZ_CHECK(screen.cursorRow() >= 0 && screen.cursorRow() < tolvari::kScreenRows);
    FUZZ_CHECK(screen.cursorColumn() == 0);
  }
  tolvari::TextScreen screen;
  ByteKeys keys(data, size);
  tolvari::Console console(screen, keys);
  console.moveCursor(row, column);
  const std::int16_t value = console.readInteger();
  const std::optional<std::int16_t> rule = referenceInteger(expected);
  FUZZ_CHECK(tolvari::errorFlag == (rule ? 0 : 1));
  FUZZ_CHECK(value == rule.value_or(0));
  return 0;
}
