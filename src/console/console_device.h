#pragma once

#include <optional>

#include "console/key.h"

namespace tolvari {

// What the console needs from the machine it runs on: the keyboard and the
// bell. The terminal provides one; tests provide a scripted one.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;
  // The oldest waiting keystroke, or nothing; never waits.
  virtual std::optional<Key> pollKey() = 0;
  // The oldest waiting keystroke, waiting (without using the processor) until
  // one arrives. The screen is brought up to date before waiting.
  virtual Key waitKey() = 0;
  // Throws away every keystroke that has arrived so far.
  virtual void discardTypeAhead() = 0;
  virtual void bell() = 0;
};

}  // namespace tolvari
