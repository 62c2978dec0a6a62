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

void RealScript::expectSameAsModel() {
  const std::string differences = terminal_.waitForModel(model(), rendition_);
  if (!differences.empty()) {
    failed_ = true;
    ADD_FAILURE() << "after " << session_.steps() << " steps the terminal differs from the model:\n"
                  << differences;
  }
}

}  // namespace tolvari::testing
