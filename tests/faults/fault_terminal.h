#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "support/handed_back.h"
#include "support/headless_tolvari.h"
#include "support/pty_terminal.h"
#include "support/scripted_device.h"
#include "support/temporary_folder.h"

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
// The process's state as /proc shows it (R running, S asleep, T stopped, Z
// ended and not waited for, ...), or 0 when there is no such process.
char processState(pid_t pid);
// The process's command name (its program file's name, cut at 15 characters).
std::string commandOf(pid_t pid);
// The processor time the process has used so far, in clock ticks (user and
// system), or -1 when there is no such process.
long processorTicks(pid_t pid);
// Expects the process asleep and using no processor time while it sits
// waiting for the user for a moment (a program that spins uses a tick
// every 10 ms).
void expectIdle(pid_t pid);
// The value of a variable in the environment the process started with
// (nothing when it is not there).
std::optional<std::string> environmentOf(pid_t pid, std::string_view name);
// Whether the process has a handler of its own for the signal.
bool catchesSignal(pid_t pid, int signal);
// Whether the signal was sent to the process and not yet taken by it.
bool signalPending(pid_t pid, int signal);
// Whether the process blocks any signal.
bool blocksAnySignal(pid_t pid);
// Waits until the predicate holds or the time is up, without reading the
// terminal (a test that keeps the terminal's output blocked).
bool waitUntil(const std::function<bool()>& predicate,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

// tolvari copied into a folder of its own, with whatever drill program file
// the test puts beside it.
class LoneTolvari : public ::testing::Test {
 protected:
  LoneTolvari();

  PtyTerminal::Options options() const;
  // Writes a drill program file (a script, or anything else) with the mode.
  static void writeFile(const std::filesystem::path& file, std::string_view text, mode_t mode);
  // Writes the drill program file beside tolvari as a shell script.
  void writeDrillScript(std::string_view body) const;

  TemporaryFolder folder_;
};

// Chooses item 12 and expects the main menu back as if no drill program had
// run: the typed "12" shows, then the redrawn menu covers it (a redraw that
// reaches the terminal only once the menu reads its next choice), every cell
// as the model; "q" still ends tolvari.
void expectMainMenuAfterItem12(const PtyTerminal::Options& options);
// The main menu, as the screen model shows it after leaving for item 12.
void expectMainMenuBack(PtyTerminal& terminal);
// From the main menu: item 12, one lookup in the drill program, "M", and
// the main menu back as the model shows it.
void lookUpThroughItem12(PtyTerminal& terminal);

}  // namespace tolvari::testing
