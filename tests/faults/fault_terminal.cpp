#include "faults/fault_terminal.h"

#include <signal.h>
#include <sys/prctl.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "catalogue/standard_math_menu.h"
#include "drill/drill_program.h"
#include "tolvari/tolvari_program.h"

namespace tolvari::testing {

namespace {

struct Step {
  std::string_view keys;
  int row;
  int column;
  std::string_view shows;  // UTF-8
};

constexpr Step kPastTitle{"x", 15, 23, "Number of choice or (Q) to quit?"};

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
  if (state == Waiting::kDrillAlone) return {"", 9, 25, "Input decimal size wanted: "};
  return {"", 15, 32, "Any key to begin"};
}

}  // namespace

std::string nameOf(Waiting state) {
  constexpr std::array<const char*, 10> kNames = {
      "Title",       "MainMenu",  "ConversionMenu", "NumberErrorBox", "ThreadViewer",
      "GaugeViewer", "RomanMenu", "RomanErrorBox",  "DrillChild",     "DrillAlone",
  };
  return kNames[static_cast<std::size_t>(state)];
}

void PrintTo(Waiting state, std::ostream* out) { *out << nameOf(state); }

const char* programFor(Waiting state) { return state == Waiting::kDrillAlone ? kDrlsize : kTolvari; }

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
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // pid (command) state ppid ...
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + close + 1, " %c %d", &state, &parent) == 2 && parent == pid) {
      children.push_back(std::stoi(name));
    }
  }
  return children;
}

bool processExists(pid_t pid) { return kill(pid, 0) == 0 || errno != ESRCH; }

void adoptOrphans() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

}  // namespace tolvari::testing
