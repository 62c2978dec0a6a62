#pragma once

#include "console/console_device.h"
#include "terminal/job_control.h"
#include "terminal/key_decoder.h"
#include "terminal/presenter.h"

namespace tolvari::terminal {

// The console's device on a real terminal: keys read from the terminal's
// input and decoded, waited for in the program's one wait. Before each wait
// the presenter shows the screen model, and the terminal's events during the
// wait (a resize, continuing after a stop) go to the presenter.
class Keyboard : public ConsoleDevice, private JobControl::Events {
 public:
  Keyboard(Presenter& presenter, JobControl& jobs) : presenter_(presenter), jobs_(jobs) {}

  Key waitKey() override;
  void discardTypeAhead() override;
  void bell() override { presenter_.ringBell(); }

 private:
  // Waits up to timeout milliseconds (-1: for ever, 0: not at all) for input
  // or a signal, and reads what input has arrived.
  void readInput(int timeout);
  void resized() override { presenter_.checkSize(); }
  void continued() override { presenter_.afterStop(); }

  Presenter& presenter_;
  JobControl& jobs_;
  KeyDecoder decoder_;
};

}  // namespace tolvari::terminal
