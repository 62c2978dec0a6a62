#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "console/console_device.h"
#include "console/key.h"
#include "console/text.h"

namespace tolvari::fuzzing {

// Thrown when a screen asks for a key after the fuzz input has run out: the
// program is still running, which is one of the two allowed outcomes.
struct InputEnded {};

// A keyboard driven by fuzz input. Each input byte picks one action from a
// table weighted towards what the screens react to: menu choices typed as a
// line, digits, Enter, the arrows, m/M, q/Q, the numerals, and any other
// character code. Keys normally arrive one at a time, as typed; one action
// starts and ends a paste, whose keys arrive together, so that the type-ahead
// a line input throws away is exercised too.
class FuzzKeyboard : public ConsoleDevice {
 public:
  FuzzKeyboard(const std::uint8_t* data, std::size_t size);

  Key waitKey() override;
  void discardTypeAhead() override;
  void bell() override { ++bells_; }

  // Called before every key is handed out (the screen is then waiting).
  std::function<void()> beforeKey;

  // The last key handed out, if any.
  std::optional<Key> lastKey() const { return lastKey_; }
  // The last line a line input completed with Enter, edited as a line input
  // edits it (Backspace, Escape, extended keys and code 0 ignored, at most
  // 79 characters), and whether that Enter was the last key handed out.
  const Text& lastLine() const { return lastLine_; }
  bool lastKeyEndedLine() const { return lastKeyEndedLine_; }
  int bells() const { return bells_; }

 private:
  Key take();
  void track(Key key);

  std::deque<std::deque<Key>> batches_;
  std::deque<Key> waiting_;
  std::optional<Key> lastKey_;
  bool inLine_ = false;
  Text line_;
  Text lastLine_;
  bool lastKeyEndedLine_ = false;
  int bells_ = 0;
};

// The extended keys a terminal can deliver: Shift-Tab, F1-F10, the editing
// and cursor keys, F11 and F12.
bool isKnownScanCode(std::uint8_t scan);

}  // namespace tolvari::fuzzing
