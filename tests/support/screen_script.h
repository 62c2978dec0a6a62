#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless_tolvari.h"
#include "support/pty_terminal.h"

namespace tolvari::testing {

// Drives the real tolvari in a pseudo-terminal and, in step, the same program
// on the headless screen model; after every step the terminal must show the
// model's screen, every cell's glyph and colour and the cursor.
class ScreenScript {
 public:
  // drillRuns: item 12 finds the drill program beside tolvari and runs it;
  // otherwise the start fails and the main menu simply comes back.
  explicit ScreenScript(PtyTerminal::Options options, bool drillRuns = true);

  // Types a line and Enter.
  ScreenScript& line(std::string_view text);
  // Types characters without Enter.
  ScreenScript& type(std::string_view text);
  // Types characters the terminal sends as bytes (UTF-8) and the program
  // reads as keys (code page 437), without Enter.
  ScreenScript& type(std::string_view bytes, std::string_view keys);
  // Presses a key the terminal encodes, times over in one burst; extended is
  // the key the program reads.
  ScreenScript& press(VTermKey key, Key extended, int times = 1);
  // Waits until the terminal shows the model's screen; fails the test if it
  // does not come.
  void expectSameAsModel();

  PtyTerminal& terminal() { return terminal_; }
  // The model's screen after every step so far.
  const TextScreen& model();
  // The bells the model rang over every step so far.
  int bells();

 private:
  struct Step {
    std::string text;
    bool isLine = false;
    Key key{};
    int times = 0;  // a key pressed this many times; 0: text
  };

  PtyTerminal terminal_;
  bool drillRuns_;
  std::vector<Step> steps_;
  std::unique_ptr<HeadlessTolvari> app_;
};

}  // namespace tolvari::testing
