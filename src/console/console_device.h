#pragma once

#include "console/key.h"

namespace tolvari {

// What the console needs from the machine it runs on: the keyboard, the
// bell, and showing the screen. The screen model is shown when the program
// waits for a key, so everything a screen draws before it waits reaches the
// user as one change. The terminal provides one; tests provide a scripted
// one, which has nothing to show.
class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;
  // The oldest waiting keystroke, waiting (without using the processor) until
  // one arrives. Before waiting, the user is shown the screen model as it is
  // now, with the bell if one rang since.
  virtual Key waitKey() = 0;
  // Throws away every keystroke that has arrived so far.
  virtual void discardTypeAhead() = 0;
  // Rings the bell, heard when the screen is next shown.
  virtual void bell() = 0;
};

}  // namespace tolvari
