/*
 * Each call replays all the steps in a new program, so a screen returned earlier is gone after the
 * next call.
 */
#include "support/model_session.h"

namespace tolvari::testing {

const TextScreen& ModelSession::model() {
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

}  // namespace tolvari::testing
