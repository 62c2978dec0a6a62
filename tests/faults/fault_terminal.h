#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "support/handed_back.h"
#include "support/headless_tolvari.h"
#include "support/pty_terminal.h"
#include "support/scripted_device.h"

namespace tolvari::testing {

// The places where the programs wait for the user.
enum class Waiting {
  kTitle,
  kMainMenu,
  kConversionMenu,
  kNumberErrorBox,
  kThreadViewer,
  kGaugeViewer,
  kRomanMenu,
  kRomanErrorBox,
  kDrillChild,  // drlsize started by tolvari, at its size prompt
  kDrillAlone,  // drlsize on its own, at its size prompt
};

std::string nameOf(Waiting state);
void PrintTo(Waiting state, std::ostream* out);
// The program to start for the state.
const char* programFor(Waiting state);
// Types what leads to the state, each line only once the screen asks for it;
// false when the screen never shows the state.
bool reach(PtyTerminal& terminal, Waiting state);

// The drill program alone on a screen of its own.
class HeadlessDrill {
 public:
  HeadlessDrill() : console_(screen_, keys) {}
  const TextScreen& run();
  ScriptedDevice keys;

 private:
  TextScreen screen_;
  Console console_;
};

// The processes whose parent is pid.
std::vector<pid_t> childrenOf(pid_t pid);
// True while the process runs, and after it ended until its parent waited
// for it.
bool processExists(pid_t pid);
// Makes this test the parent of any process the programs leave behind, so a
// drill program whose parent ended without waiting for it stays visible to
// processExists (rather than being reaped by the system at some point).
void adoptOrphans();

}  // namespace tolvari::testing
