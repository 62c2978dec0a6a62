#pragma once

#include <string>

#include "codec/renderer.h"
#include "codec/terminal_traits.h"
#include "console/text_screen.h"
#include "host/screen_role.h"

namespace tolvari::host {

// Shows the screen model on the terminal: the renderer driven from the model,
// the bell, and the terminal's size. A terminal smaller than the screen shows
// a notice with its size instead, until it is large enough again.
class Presenter {
 public:
  // Reads the terminal's size at once. A guest's terminal is taken to show
  // the model already: the parent drew it.
  Presenter(const TextScreen& screen, const codec::TerminalTraits& traits, const char* programName,
            ScreenRole role);

  // Brings the terminal up to date with the screen model, with the bell if
  // one rang since; nothing while the terminal is too small. Throws
  // ProgramInterrupted when a termination signal arrives while the terminal
  // does not take the output, and when the terminal is gone.
  void present();
  // The bell rings with the next present.
  void ringBell() { bellPending_ = true; }
  // Reads the terminal's size again (it changed, or may have). The next
  // present paints everything; a terminal now too small gets the notice.
  void checkSize();
  bool tooSmall() const { return tooSmall_; }
  // The program was stopped and has been continued. An owner reads the size
  // and paints everything again; a guest's parent repaints the shared
  // screen, so only the terminal's colours and cursor are unknown.
  void afterStop();

  // The terminal shows what the model holds (another program drew it), with
  // its colours and cursor unknown.
  void assumeShown();
  // What the terminal shows is unknown (another program may have drawn
  // anything): the next present clears it and paints every cell.
  void assumeUnknown() { renderer_.invalidate(); }
  // Cancels an escape sequence another program may have left half written.
  void cancelForeignSequence();

 private:
  const TextScreen& screen_;
  codec::TerminalTraits traits_;
  codec::Renderer renderer_;
  const char* programName_;
  ScreenRole role_;
  bool tooSmall_ = false;
  bool bellPending_ = false;
  std::string output_;
};

}  // namespace tolvari::host
