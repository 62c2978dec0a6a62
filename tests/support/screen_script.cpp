/*
 * Drives a real program and a model of it with the same steps and compares them after each one. A
 * step is recorded, sent to the terminal, and then the whole list is replayed from the start on a
 * new headless program, whose final screen the terminal must come to show. The step has to be
 * recorded before the comparison, or the model would lag behind by one.
 */
#include "support/screen_script.h"

namespace tolvari::testing {

ScreenScript::ScreenScript(PtyTerminal::Options options, bool drillRuns)
    : terminal_(std::move(options)), drillRuns_(drillRuns) {}

ScreenScript& ScreenScript::line(std::string_view text) {
  steps_.push_back({std::string(text), true});
  terminal_.send(std::string(text) + "\r");
  expectSameAsModel();
  return *this;
}

ScreenScript& ScreenScript::type(std::string_view text) { return type(text, text); }

// The bytes are what the terminal sends and the keys what the model is given, for input whose two
// forms differ.
ScreenScript& ScreenScript::type(std::string_view bytes, std::string_view keys) {
  steps_.push_back({std::string(keys), false});
  terminal_.send(bytes);
  expectSameAsModel();
  return *this;
}

ScreenScript& ScreenScript::press(VTermKey key, Key extended, int times) {
  steps_.push_back({{}, false, extended, times});
  for (int i = 0; i < times; ++i) terminal_.sendKey(key);
  expectSameAsModel();
  return *this;
}

// The result lives in app_, so the next call, including one through bells(), makes an earlier
// reference invalid.
const TextScreen& ScreenScript::model() {
  app_ = std::make_unique<HeadlessTolvari>();
  HeadlessTolvari& app = *app_;
  // Item 12 runs the drill program on the same screen and keys, as the real
  // child does.
  if (drillRuns_) app.withDrillProgram();
  for (const Step& step : steps_) {
    if (step.times > 0) {
      for (int i = 0; i < step.times; ++i) app.keys.press({step.key});
    } else if (step.isLine) {
      app.keys.line(step.text);
    } else {
      app.keys.type(step.text);
    }
  }
  app.run();
  return app.screen;
}

int ScreenScript::bells() {
  model();
  return app_->keys.bells();
}

void ScreenScript::expectSameAsModel() {
  const TextScreen& expected = model();
  const bool same = terminal_.waitFor([&] {
    const VTermPos cursor = terminal_.cursor();
    return terminal_.differencesFrom(expected).empty() && cursor.row == expected.cursorRow() &&
           cursor.col == expected.cursorColumn();
  });
  // The failure does not stop the script. The list of differences is empty when only the cursor is
  // wrong, hence its position in the message.
  if (!same) {
    ADD_FAILURE() << "after " << steps_.size() << " steps the terminal differs from the model:\n"
                  << terminal_.differencesFrom(expected) << "cursor " << terminal_.cursor().row << ","
                  << terminal_.cursor().col << " want " << expected.cursorRow() << ","
                  << expected.cursorColumn();
  }
}

}  // namespace tolvari::testing
