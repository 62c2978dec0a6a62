#pragma once

#include "codec/key_decoder.h"
#include "console/console_device.h"
#include "host/job_control.h"
#include "host/presenter.h"

namespace tolvari::host {

// The console's device on a real terminal: keys read from the terminal's
// input and decoded, waited for in the program's one wait. Before each wait
// the presenter shows the screen model, and the terminal's events during the
// wait (a resize, continuing after a stop) go to the presenter.
class EventLoop : public ConsoleDevice, private JobControl::Events {
 public:
  EventLoop(Presenter& presenter, JobControl& jobs) : presenter_(presenter), jobs_(jobs) {}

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
  codec::KeyDecoder decoder_;
};

}  // namespace tolvari::host
