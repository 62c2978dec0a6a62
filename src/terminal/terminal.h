#pragma once

#include <optional>
#include <string>

#include "console/console_device.h"
#include "terminal/job_control.h"
#include "terminal/key_decoder.h"
#include "terminal/presenter.h"
#include "terminal/terminal_session.h"

namespace tolvari::terminal {

// The console's device on a real terminal: keys from the terminal's input,
// the screen model shown through the renderer, and the terminal's events
// (signals, resizing, stopping and continuing) handled in the one place the
// program waits.
class Terminal : public ConsoleDevice, private JobControl::Events {
 public:
  Terminal(Presenter& presenter, TerminalSession& session, JobControl& jobs);

  Key waitKey() override;
  void discardTypeAhead() override;
  void bell() override { presenter_.ringBell(); }

  // Starts the program file as a child on this terminal and screen and waits
  // for it; returns its wait status, or nothing when it could not be started.
  // The child gets this program's environment with the entry setting ("NAME=
  // value") added, or in place of the variable's own entry; an empty setting
  // adds nothing.
  std::optional<int> runChild(const std::string& path, const char* name, const std::string& setting);

 private:
  // Waits up to timeout milliseconds (-1: for ever, 0: not at all) for input
  // or a signal, and reads what input has arrived.
  void readInput(int timeout);
  void resized() override { presenter_.checkSize(); }
  void continued() override { presenter_.afterStop(); }
  void afterChild(int status, bool resized);

  Presenter& presenter_;
  TerminalSession& session_;
  JobControl& jobs_;
  KeyDecoder decoder_;
};

}  // namespace tolvari::terminal
