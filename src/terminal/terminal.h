#pragma once

#include <optional>
#include <string>

#include "console/console_device.h"
#include "console/text_screen.h"
#include "terminal/key_decoder.h"
#include "terminal/renderer.h"
#include "terminal/screen_role.h"
#include "terminal/terminal_session.h"
#include "terminal/terminal_traits.h"

namespace tolvari::terminal {

// The console's device on a real terminal: keys from the terminal's input,
// the screen model shown through the renderer, and the terminal's events
// (signals, resizing, stopping and continuing) handled in the one place the
// program waits.
class Terminal : public ConsoleDevice {
 public:
  Terminal(TextScreen& screen, TerminalSession& session, const TerminalTraits& traits,
           const char* programName, ScreenRole role);

  Key waitKey() override;
  void discardTypeAhead() override;
  void bell() override { bellPending_ = true; }

  // Brings the terminal up to date with the screen model.
  void present();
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
  void checkSize();
  void afterChild(int status, bool resized);

  TextScreen& screen_;
  TerminalSession& session_;
  TerminalTraits traits_;
  Renderer renderer_;
  KeyDecoder decoder_;
  const char* programName_;
  ScreenRole role_;
  bool tooSmall_ = false;
  bool bellPending_ = false;
  std::string output_;
};

}  // namespace tolvari::terminal
