/*
 * Helpers that bring a program on a pseudo-terminal to a chosen waiting place and then watch it
 * from outside through /proc. Going to a place is driven by a table of steps: keys are sent, then
 * a text must appear at a fixed cell before the next keys go out. The process queries keep no
 * state between calls; each reads /proc afresh, so an answer can be out of date as soon as it is
 * given, and changes are awaited by polling. The menu checks compare the real terminal with a
 * headless model that is run through matching input.
 */
#include "faults/fault_terminal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "catalogue/standard_math_menu.h"
#include "drill_screen/drill_screen.h"
#include "support/screen_script.h"
#include "tolvari/tolvari_program.h"

namespace tolvari::testing {

namespace {

// One move towards a state: keys is sent first, then shows must appear at row and column before
// the next step is taken.
struct Step {
  std::string_view keys;
  int row;
  int column;
  std::string_view shows;  // UTF-8
};

constexpr Step kPastTitle{"x", 15, 23, "Number of choice or (Q) to quit?"};

// The steps start from the screen startOf describes, so kTitle and kDrillAlone need no keys. Each
// step waits for text of the screen it opens, which keeps later keys from being typed into the
// wrong screen.
std::vector<Step> stepsTo(Waiting state) {
  const std::string_view yards = kStandardMathMenu.rows[0].prompt;
  switch (state) {
    case Waiting::kTitle:
      return {};
    case Waiting::kMainMenu:
      return {kPastTitle};
    case Waiting::kConversionMenu:
      return {kPastTitle, {"1\r", 19, 23, "Number of choice or (M)Main Menu?"}};
    case Waiting::kNumberErrorBox:
      return {kPastTitle,
              {"1\r", 19, 23, "Number of choice or (M)Main Menu?"},
              {"1\r", 21, 5, yards},
              {"abc\r", 13, 20, "│   You must enter a number here   │"}};
    case Waiting::kThreadViewer:
      return {kPastTitle, {"10\r", 2, 24, " Basic Thread and Tap drill sizes"}};
    case Waiting::kGaugeViewer:
      return {kPastTitle, {"11\r", 2, 26, " Standard Wire Gauge sizes"}};
    case Waiting::kRomanMenu:
      return {kPastTitle, {"14\r", 19, 23, "Number of choice or (M)Main Menu?"}};
    case Waiting::kRomanErrorBox:
      return {kPastTitle,
              {"14\r", 19, 23, "Number of choice or (M)Main Menu?"},
              {"1\r", 21, 5, " Roman Numerals:"},
              {"abc\r", 12, 20, "│ You used more than 20 Roman      │"}};
    case Waiting::kDrillChild:
      return {kPastTitle, {"12\r", 9, 25, "Input decimal size wanted: "}};
    case Waiting::kDrillAlone:
      return {};
  }
  return {};
}

// What shows once the program has started.
Step startOf(Waiting state) {
  // Started alone, the drill program opens at its size prompt, with no title to get past.
  if (state == Waiting::kDrillAlone) return {"", 9, 25, "Input decimal size wanted: "};
  return {"", 15, 32, "Any key to begin"};
}

}  // namespace

std::string nameOf(Waiting state) {
  // In the order of the Waiting enumerators, since the value itself is the index: a state added or
  // moved there must be added or moved here too.
  constexpr std::array<const char*, 10> kNames = {
      "Title",       "MainMenu",  "ConversionMenu", "NumberErrorBox", "ThreadViewer",
      "GaugeViewer", "RomanMenu", "RomanErrorBox",  "DrillChild",     "DrillAlone",
  };
  return kNames[static_cast<std::size_t>(state)];
}

void PrintTo(Waiting state, std::ostream* out) { *out << nameOf(state); }

const char* programFor(Waiting state) { return state == Waiting::kDrillAlone ? kDrlsize : kTolvari; }

// The start text is awaited before any key is sent. The first text that does not show ends the
// attempt, with the terminal left wherever it got to.
bool reach(PtyTerminal& terminal, Waiting state) {
  const Step start = startOf(state);
  if (!terminal.waitForText(start.row, start.column, start.shows)) return false;
  for (const Step& step : stepsTo(state)) {
    terminal.send(step.keys);
    if (!terminal.waitForText(step.row, step.column, step.shows)) return false;
  }
  terminal.settle();
  return true;
}

// The run may end by returning or by ScriptEnded; either way the screen is handed out as it stood
// then. The reference is to a member, so it lives no longer than this object.
const TextScreen& HeadlessDrill::run() {
  try {
    runDrillProgram(console_);
  } catch (const ScriptEnded&) {
  }
  return screen_;
}

std::vector<pid_t> childrenOf(pid_t pid) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // /proc also lists entries that are not processes, such as "meminfo"; only names made wholly
    // of digits are process numbers.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // pid (command) state ppid ...
    const std::size_t close = line.rfind(')');
    // A process that ended after the folder was listed gives an empty line and is passed over.
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    // Reading starts after the last ')' because a command name may itself hold spaces and
    // brackets: "42 (a) b) S 7" still gives state S and parent 7.
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == pid) {
      children.push_back(std::stoi(name));
    }
  }
  return children;
}

// Signal 0 delivers nothing and only checks the target. A refusal for lack of permission still
// means the process exists, so only ESRCH counts as gone.
bool processExists(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

// The setting belongs to the calling process and stays on after the test that asked for it. It
// must be made before the parent ends, as a process already orphaned is not moved.
void adoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

namespace {

// The value of a field of /proc/<pid>/status (e.g. "SigCgt:"), or "" when
// it is not there. Read with plain calls: some tests ask tens of thousands
// of times.
std::string statusField(pid_t pid, std::string_view field) {
  char path[64];
  std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char text[8192];
  const ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  const std::string_view status(text, n > 0 ? static_cast<std::size_t>(n) : 0);
  // The newline in front ties the match to the start of a line, so a field's name inside another
  // line is not taken for it. The file's very first line can't be found this way.
  const std::size_t at = status.find("\n" + std::string(field));
  if (at == std::string_view::npos) return {};
  // Skips the newline and the field name. The value keeps the tab that follows the name, which
  // std::stoull skips as white space.
  const std::size_t start = at + 1 + field.size();
  return std::string(status.substr(start, status.find('\n', start) - start));
}

// Whether the signal is in a mask of /proc/<pid>/status (hexadecimal, bit
// n - 1 for signal n).
bool inMask(const std::string& mask, int signal) {
  if (mask.empty()) return false;
  const unsigned long long bits = std::stoull(mask, nullptr, 16);
  // For signal 15 the mask 4000 is shifted right by 14, which leaves 1.
  return (bits >> (signal - 1)) & 1;
}

}  // namespace

char processState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const std::size_t close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

long processorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return -1;
  const std::size_t close = line.rfind(')');
  if (close == std::string::npos) return -1;
  // After the command: state, then fields 4 to 13, then utime and stime.
  std::istringstream fields(line.substr(close + 2));
  std::string skipped;
  // Eleven words are dropped, fields 3 to 13, so the next two read are fields 14 and 15.
  for (int field = 3; field <= 13; ++field) fields >> skipped;
  long user = 0;
  long system = 0;
  return fields >> user >> system ? user + system : -1;
}

// One tick of difference is allowed. The state is checked again after the pause, so a process that
// ended meanwhile fails there, although its tick count of -1 would pass the last check.
void expectIdle(pid_t pid) {
  ASSERT_TRUE(waitUntil([&] { return processState(pid) == 'S'; })) << "the program never sleeps";
  const long before = processorTicks(pid);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(processState(pid), 'S');
  EXPECT_LE(processorTicks(pid) - before, 1) << "the program works while it waits";
}

std::optional<std::string> environmentOf(pid_t pid, std::string_view name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  // With the "=" included, asking for TERM does not match an entry such as TERMINFO=...
  const std::string prefix = std::string(name) + "=";
  for (std::string entry; std::getline(file, entry, '\0');) {
    if (entry.starts_with(prefix)) return entry.substr(prefix.size());
  }
  return std::nullopt;
}

std::string commandOf(pid_t pid) {
  std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

bool catchesSignal(pid_t pid, int signal) { return inMask(statusField(pid, "SigCgt:"), signal); }

bool signalPending(pid_t pid, int signal) {
  // Sent to the process, it waits among the signals its threads share.
  return inMask(statusField(pid, "ShdPnd:"), signal);
}

bool blocksAnySignal(pid_t pid) {
  const std::string mask = statusField(pid, "SigBlk:");
  // A mask that cannot be read counts as blocking, so a vanished process is not mistaken for one
  // that blocks nothing.
  return mask.empty() || std::stoull(mask, nullptr, 16) != 0;
}

// The predicate is asked at least once, even with a limit of zero, and not again after it has
// held, so it may have an effect of its own, such as reaping a child with waitpid.
bool waitUntil(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

LoneTolvari::LoneTolvari() {
  std::filesystem::copy_file(programFolder() + "/" + kTolvari, folder_.path() / kTolvari);
}

PtyTerminal::Options LoneTolvari::options() const {
  PtyTerminal::Options o;
  o.program = folder_.path() / kTolvari;
  return o;
}

void LoneTolvari::writeFile(const std::filesystem::path& file, std::string_view text, mode_t mode) {
  // The stream is a temporary, closed at the end of this statement, so the text is written out
  // before the mode is set and the file can be started. An existing file is overwritten.
  std::ofstream(file) << text;
  chmod(file.c_str(), mode);
}

void LoneTolvari::writeDrillScript(std::string_view body) const {
  writeFile(folder_.path() / kDrlsize, "#!/bin/sh\n" + std::string(body) + "\n", 0755);
}

void expectMainMenuAfterItem12(const PtyTerminal::Options& options) {
  ScreenScript script(options, false);
  script.type("x").type("12").type("\r");
  // Compared before "q" is sent, while the menu is still on the screen.
  EXPECT_EQ(script.terminal().waitForScreen(script.model()), "");
  script.terminal().send("q\r");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  expectHandedBack(script.terminal());
}

// The model is built afresh and makes a single trip to item 12, so the terminal must match that
// same screen however many trips it has made.
void expectMainMenuBack(PtyTerminal& terminal) {
  HeadlessTolvari model;
  model.keys.type("x").line("12");
  model.run();
  EXPECT_EQ(terminal.waitForScreen(model.screen), "");
}

// Must start at the main menu. A failed ASSERT leaves only this function, so a caller that goes on
// typing should first check HasFatalFailure.
void lookUpThroughItem12(PtyTerminal& terminal) {
  terminal.send("12\r");
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  terminal.send("M");
  expectMainMenuBack(terminal);
}

}  // namespace tolvari::testing
