#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "support/headless_tolvari.h"
#include "support/tmux_terminal.h"

namespace tolvari::testing {

// Drives the real tolvari in a real terminal and, in step, the same program
// on the headless screen model, its drill program included; after every
// step the terminal must show the model's screen as the rendition gives it:
// every cell's glyph and colours, and the cursor.
class RealScript {
 public:
  RealScript(TmuxTerminal::Options options, Rendition rendition);

  // Types a line and Enter.
  RealScript& line(std::string_view text);
  // Types characters without Enter.
  RealScript& type(std::string_view text);
  // Presses a key by its tmux name; key is what the program reads.
  RealScript& press(const char* tmuxKey, Key key);
  // Waits until the terminal shows the model's screen; fails the test if it
  // does not come. Each step does this.
  void expectSameAsModel();

  TmuxTerminal& terminal() { return terminal_; }
  // Whether a step left the terminal showing something else than the model.
  bool failed() const { return failed_; }
  // The model's screen after every step so far.
  const TextScreen& model();

 private:
  struct Step {
    std::string text;
    bool isLine = false;
    Key key{};
    bool isKey = false;
  };
  TmuxTerminal terminal_;
  Rendition rendition_;
  std::vector<Step> steps_;
  std::unique_ptr<HeadlessTolvari> app_;
  bool failed_ = false;
};

// tolvari as built, in the host and TERM given.
TmuxTerminal::Options tolvariIn(TmuxTerminal::Host host, std::string term,
                                std::vector<std::string> environment = {"LANG=C.UTF-8"});

}  // namespace tolvari::testing
