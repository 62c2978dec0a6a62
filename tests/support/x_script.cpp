#include "support/x_script.h"

#include <gtest/gtest.h>

namespace tolvari::testing {

XTerminal::Options tolvariInX(XTerminal::Kind kind, std::string term, std::string terminalId) {
  XTerminal::Options options;
  options.kind = kind;
  options.term = std::move(term);
  options.terminalId = std::move(terminalId);
  options.command = {builtProgramFolder() + "/tolvari"};
  return options;
}

XScript::XScript(XTerminal::Options options, codec::ColorMode colors)
    : terminal_(std::move(options)), colors_(colors) {
  // The title screen first: a key typed before the program has the terminal
  // would be echoed by the terminal itself.
  expectSameAsModel();
}

XScript& XScript::shrinkAndRestore(int rows, int columns) {
  if (failed_) return *this;
  terminal_.resize(rows, columns);
  const std::string notice = "tolvari needs a terminal of at least 80 x 25; this one is " +
                             std::to_string(columns) + " x " + std::to_string(rows) + ".";
  expectPicture(expectedText(rows, columns, {notice}, terminal_.colorsIn(colors_)),
                "the notice at " + std::to_string(columns) + " x " + std::to_string(rows));
  if (failed_) return *this;
  terminal_.resize(kScreenRows, kScreenColumns);
  expectSameAsModel();
  return *this;
}

void XScript::quit() {
  if (failed_) return;
  terminal_.type("q", true);
  EXPECT_EQ(terminal_.waitForExit(), 0);
  expectPicture(expectedText(kScreenRows, kScreenColumns, {"$ "}, terminal_.colorsIn(colors_)),
                "the shell's prompt after the end");
}

void XScript::expectSameAsModel() {
  expectPicture(expected(), "the model after " + std::to_string(session_.steps()) + " steps");
}

void XScript::expectPicture(const ExpectedPicture& picture, const std::string& what) {
  const std::string differences = terminal_.waitForPicture(picture);
  if (!differences.empty()) {
    failed_ = true;
    ADD_FAILURE() << "the window does not show " << what << ":\n" << differences;
  }
}

void throughEveryScreen(XScript& script, const std::function<void(const char*)>& picture) {
  const auto shown = [&](const char* name) {
    if (picture && !script.failed()) picture(name);
  };
  shown("title");
  script.press("Escape", kEscape);  // any key leaves the title screen
  shown("main-menu");

  // Yards to miles in the Standard Math menu: the result stays under the
  // menu drawn again.
  script.line("1").line("1").line("1760");
  shown("conversion");
  script.line("M");

  // The thread table, its bar moved down and back up.
  script.line("10");
  for (int i = 0; i < 3; ++i) script.press("Down", kDown);
  script.press("Up", kUp);
  shown("thread-table");
  script.press("Return", kEnter);

  // The wire gauges, with a gauge's diameters.
  script.line("11").press("Down", kDown).press("Down", kDown).press("space", Key{' ', false});
  script.press("Return", kEnter);

  // Roman numerals both ways, and the error box that any key closes.
  script.line("14").line("1").line("mcmxciv").line("2").line("1994");
  script.line("2").line("10001").press("F1", kF1).line("m");

  // Item 12: the drill program over the main menu, one lookup, and back.
  script.line("12").line(".25");
  shown("drill-lookup");
  script.type("M");

  script.shrinkAndRestore(20, 70);
  script.quit();
}

}  // namespace tolvari::testing
