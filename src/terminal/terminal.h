#pragma once

#include <optional>
#include <string>

#include "console/console_device.h"
#include "terminal/key_decoder.h"
#include "terminal/presenter.h"
#include "terminal/terminal_session.h"

namespace tolvari::terminal {

// The console's device on a real terminal: keys from the terminal's input,
// the screen model shown through the renderer, and the terminal's events
// (signals, resizing, stopping and continuing) handled in the one place the
// program waits.
class Terminal : public ConsoleDevice {
 public:
  Terminal(Presenter& presenter, TerminalSession& session);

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
  // Reads what input has arrived; with wait, first waits up to timeout
  // milliseconds (-1: for ever) for input or a signal.
  void readInput(bool wait, int timeout);
  void handleSignal(int signal);
  void afterChild(int status, bool resized);

  Presenter& presenter_;
  TerminalSession& session_;
  KeyDecoder decoder_;
};

}  // namespace tolvari::terminal
