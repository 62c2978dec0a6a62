#include "real_terminals/real_script.h"

#include <gtest/gtest.h>

namespace tolvari::testing {

TmuxTerminal::Options tolvariIn(TmuxTerminal::Host host, std::string term,
                                std::vector<std::string> environment) {
  TmuxTerminal::Options options;
  options.host = host;
  options.term = std::move(term);
  options.environment = std::move(environment);
  options.command = {builtProgramFolder() + "/tolvari"};
  return options;
}

RealScript::RealScript(TmuxTerminal::Options options, Rendition rendition)
    : terminal_(std::move(options)), rendition_(rendition) {
  // The title screen first: a key typed before the program has the terminal
  // would be echoed by the terminal itself.
  expectSameAsModel();
}

RealScript& RealScript::line(std::string_view text) {
  if (failed_) return *this;  // the steps after a difference would show nothing more
  steps_.push_back({std::string(text), true, {}, false});
  terminal_.type(text, true);
  expectSameAsModel();
  return *this;
}

RealScript& RealScript::type(std::string_view text) {
  if (failed_) return *this;  // the steps after a difference would show nothing more
  steps_.push_back({std::string(text), false, {}, false});
  terminal_.type(text);
  expectSameAsModel();
  return *this;
}

RealScript& RealScript::press(const char* tmuxKey, Key key) {
  if (failed_) return *this;  // the steps after a difference would show nothing more
  steps_.push_back({{}, false, key, true});
  terminal_.sendKeys({tmuxKey});
  expectSameAsModel();
  return *this;
}

const TextScreen& RealScript::model() {
  app_ = std::make_unique<HeadlessTolvari>();
  app_->withDrillProgram();
  for (const Step& step : steps_) {
    if (step.isKey) {
      app_->keys.press({step.key});
    } else if (step.isLine) {
      app_->keys.line(step.text);
    } else {
      app_->keys.type(step.text);
    }
  }
  app_->run();
  return app_->screen;
}

void RealScript::expectSameAsModel() {
  const std::string differences = terminal_.waitForModel(model(), rendition_);
  if (!differences.empty()) {
    failed_ = true;
    ADD_FAILURE() << "after " << steps_.size() << " steps the terminal differs from the model:\n"
                  << differences;
  }
}

}  // namespace tolvari::testing
