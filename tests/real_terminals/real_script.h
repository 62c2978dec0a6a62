#pragma once

#include <string>
#include <vector>

#include "support/model_session.h"
#include "support/tmux_terminal.h"

namespace tolvari::testing {

// Drives the real tolvari in a real terminal and, in step, the same program
// on the headless screen model, its drill program included; after every
// step the terminal must show the model's screen as the rendition gives it:
// every cell's glyph and colours, and the cursor.
class RealScript : public SessionSteps<RealScript> {
 public:
  RealScript(TmuxTerminal::Options options, Rendition rendition);

  // Waits until the terminal shows the model's screen; fails the test if it
  // does not come. Each step does this; keys are tmux's names for them.
  void expectSameAsModel();

  TmuxTerminal& terminal() { return terminal_; }

 private:
  TmuxTerminal terminal_;
  Rendition rendition_;
};

// tolvari as built, in the host and TERM given.
TmuxTerminal::Options tolvariIn(TmuxTerminal::Host host, std::string term,
                                std::vector<std::string> environment = {"LANG=C.UTF-8"});

}  // namespace tolvari::testing
