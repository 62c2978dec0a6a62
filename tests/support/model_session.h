#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "console/key.h"
#include "support/headless_tolvari.h"

namespace tolvari::testing {

// The keys a session gives the real tolvari, step by step, played on the
// headless tolvari with the real drill program: the screen the real program
// must show after them.
class ModelSession {
 public:
  // A line typed and Enter; characters typed without Enter; one key.
  void line(std::string_view text) { steps_.push_back({std::string(text), true, {}, false}); }
  void type(std::string_view text) { steps_.push_back({std::string(text), false, {}, false}); }
  void press(Key key) { steps_.push_back({{}, false, key, true}); }

  std::size_t steps() const { return steps_.size(); }
  // The model's screen after every step so far.
  const TextScreen& model();

 private:
  struct Step {
    std::string text;
    bool isLine = false;
    Key key{};
    bool isKey = false;
  };
  std::vector<Step> steps_;
  std::unique_ptr<HeadlessTolvari> app_;
};

// The steps of a script that drives the real tolvari in a real terminal and,
// in step, the model: each step is given to both, then checked. Script is
// the script's own class (Script : SessionSteps<Script>): its terminal()
// types text (type(text, enter)) and presses keys by the terminal's names
// for them (sendKeys), and its expectSameAsModel() waits until the terminal
// shows the model's screen, or fails the test and sets failed_.
template <class Script>
class SessionSteps {
 public:
  // Types a line and Enter.
  Script& line(std::string_view text) {
    return step([&] {
      session_.line(text);
      self().terminal().type(text, true);
    });
  }
  // Types characters without Enter.
  Script& type(std::string_view text) {
    return step([&] {
      session_.type(text);
      self().terminal().type(text, false);
    });
  }
  // Presses a key by the terminal's name for it; key is what the program
  // reads.
  Script& press(const char* keyName, Key key) {
    return step([&] {
      session_.press(key);
      self().terminal().sendKeys({keyName});
    });
  }

  // Whether a step left the terminal showing something else than the model.
  bool failed() const { return failed_; }
  // The model's screen after every step so far.
  const TextScreen& model() { return session_.model(); }

 protected:
  ModelSession session_;
  bool failed_ = false;

 private:
  Script& self() { return static_cast<Script&>(*this); }
  template <class Give>
  Script& step(const Give& give) {
    if (failed_) return self();  // the steps after a difference would show nothing more
    give();
    self().expectSameAsModel();
    return self();
  }
};

}  // namespace tolvari::testing
