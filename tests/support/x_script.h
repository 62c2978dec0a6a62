#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/model_session.h"
#include "support/x_terminal.h"

namespace tolvari::testing {

// Drives the real tolvari in a real X terminal and, in step, the same program
// on the headless screen model, its drill program included; after every
// step the window must show the model's screen in the colour form given:
// every cell's colours and whether its glyph has ink, and the cursor.
class XScript : public SessionSteps<XScript> {
 public:
  XScript(XTerminal::Options options, codec::ColorMode colors);

  // Shrinks the terminal below the screen's size: the notice, in the
  // terminal's own colours; then back to 80 x 25: the screen as it was.
  XScript& shrinkAndRestore(int rows, int columns);
  // Quits with "q": the program ends with status 0, and the terminal shows
  // its normal screen with the shell's prompt.
  void quit();
  // Waits until the window shows the model's screen; fails the test if it
  // does not come. Each step does this; keys are X's names for them.
  void expectSameAsModel();

  XTerminal& terminal() { return terminal_; }
  // The picture the model's screen makes in this terminal.
  ExpectedPicture expected() { return expectedPicture(model(), colors_, terminal_.colorsIn(colors_)); }

 private:
  void expectPicture(const ExpectedPicture& picture, const std::string& what);

  XTerminal terminal_;
  codec::ColorMode colors_;
};

// tolvari as built, in the terminal given, under the TERM it gives.
XTerminal::Options tolvariInX(XTerminal::Kind kind, std::string term = "", std::string terminalId = "");

// One session through every kind of screen: the title, the main menu, a
// conversion and its result, the thread table with its bar moved, the wire
// gauges with a gauge's values, Roman numerals both ways and their error
// box, the drill program's lookup over the main menu, the too-small notice
// after a resize, and the end. Once each main screen is shown, picture is
// called with its name: "title", "main-menu", "conversion", "thread-table",
// "drill-lookup".
void throughEveryScreen(XScript& script, const std::function<void(const char*)>& picture = {});

}  // namespace tolvari::testing
