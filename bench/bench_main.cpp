// Runs the benchmarks and prints one table: bytes on the wire against a lower
// bound and ncurses, start-up against a minimal program, CPU time while
// waiting, key repeat in the thread viewer, peak memory, and queries
// answered into a pipe against the minimal program.
//
//   tolvari_bench [--idle-ms N] [--runs N] [--sessions N] [--portable PROGRAM] [--tolvari PROGRAM]
//
// --idle-ms: how long to sit still in each waiting state (3000); --runs: the
// start-ups of each program (25); --sessions: how many times the session
// runs for the memory figures (3; only the first sits still); --portable:
// the tolvari of a portable build (TOLVARI_PORTABLE), whose start-up and
// memory are shown beside those of the one built here; --tolvari: another
// build's tolvari measured in its place (its drill program beside it), to
// set two builds side by side.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "codec/terminal_traits.h"
#include "curses_replay.h"
#include "lower_bound.h"
#include "process_stats.h"
#include "query_run.h"
#include "scripted_session.h"
#include "session_driver.h"
#include "terminfo_moves.h"

namespace tolvari::bench {

namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

constexpr int kKeyRepeatKeys = 1000;

// num / den with two decimals, rounded.
std::string ratio(std::int64_t num, std::int64_t den) {
  if (den <= 0) return "-";
  const std::int64_t hundredths = (num * 200 + den) / (2 * den);
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%02lld", static_cast<long long>(hundredths / 100),
                static_cast<long long>(hundredths % 100));
  return text;
}

// num / den <= limit / 100
bool within(std::int64_t num, std::int64_t den, std::int64_t limitHundredths) {
  return num * 100 <= limitHundredths * den;
}

std::string milliseconds(std::int64_t micros) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld.%02lld ms", static_cast<long long>(micros / 1000),
                static_cast<long long>(micros % 1000 / 10));
  return text;
}

std::string number(std::int64_t n) { return std::to_string(n); }

std::int64_t median(std::vector<std::int64_t> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

bool sameScreen(const ScreenCells& a, const ScreenCells& b) {
  return a.cells == b.cells && a.cursorRow == b.cursorRow && a.cursorColumn == b.cursorColumn;
}

struct Row {
  std::string figure;
  std::string ours;
  std::string reference;
  std::string ratio;
  std::string target;
  std::string met;
};

void printTable(const std::vector<Row>& rows) {
  std::printf("| Figure | tolvari | Reference | Ratio | Target | Met |\n");
  std::printf("|---|---:|---:|---:|---|---|\n");
  for (const Row& r : rows) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", r.figure.c_str(), r.ours.c_str(), r.reference.c_str(),
                r.ratio.c_str(), r.target.c_str(), r.met.c_str());
  }
}

const char* yesNo(bool met) { return met ? "yes" : "**no**"; }

// Figure 2 and the reference for figure 5: exec to title screen, ours and the
// minimal program writing the same bytes.
struct StartUp {
  std::int64_t oursMicros = 0;
  std::int64_t minimalMicros = 0;
  long minimalPeakKilobytes = 0;
  std::size_t titleBytes = 0;
};

StartUp measureStartUp(int runs) {
  std::string title;
  {
    SessionDriver session;
    session.awaitTitle();
    title = session.terminal().output();
  }
  if (title.find('\0') != std::string::npos) throw std::runtime_error("the title screen's bytes hold a NUL");
  testing::PtyTerminal::Options minimal = testing::programOptions("minimal_writer");
  minimal.arguments = {title};

  // The time until the terminal has every byte of the title screen; then,
  // for the minimal program, its peak memory while it waits to exit.
  auto timeToTitle = [&](const testing::PtyTerminal::Options& options, long* peak) {
    testing::PtyTerminal terminal(options);
    if (!terminal.waitFor([&] { return terminal.output().size() >= title.size(); })) {
      throw std::runtime_error("no title screen from " + options.program);
    }
    const auto micros = std::chrono::duration_cast<microseconds>(steady_clock::now() - terminal.startTime());
    if (peak != nullptr) {
      terminal.waitFor([&] {
        const auto reading = readProcess(terminal.pid());
        return !reading || reading->state == 'S';
      });
      *peak = readProcess(terminal.pid()).value_or(ProcessReading{}).peakKilobytes;
      terminal.send("\r");  // a line: the terminal is as the program found it
      terminal.waitForExit();
    }
    return static_cast<std::int64_t>(micros.count());
  };
  minimal.arguments.push_back("--stay");

  constexpr int kWarmUp = 3;
  std::vector<std::int64_t> ours;
  std::vector<std::int64_t> least;
  std::vector<std::int64_t> peaks;
  for (int run = 0; run < kWarmUp + runs; ++run) {
    long peak = 0;
    testing::PtyTerminal::Options tolvari;
    tolvari.program = tolvariProgram();
    const std::int64_t a = timeToTitle(tolvari, nullptr);
    const std::int64_t b = timeToTitle(minimal, &peak);
    if (run < kWarmUp) continue;
    ours.push_back(a);
    least.push_back(b);
    peaks.push_back(peak);
  }
  return {median(ours), median(least), static_cast<long>(median(peaks)), title.size()};
}

// Figure 6: a query answered into a pipe, exec to exit, and its peak memory,
// ours and the minimal program writing the same bytes.
struct QueryFigures {
  std::string command;
  std::size_t bytes = 0;
  std::int64_t oursMicros = 0;
  std::int64_t minimalMicros = 0;
  long oursPeakKilobytes = 0;
  long minimalPeakKilobytes = 0;
};

QueryFigures measureQuery(const std::vector<std::string>& arguments, int runs) {
  const std::string minimal = testing::programFolder() + "/minimal_writer";
  const QueryRun first = runQuery(tolvariProgram(), arguments);
  if (first.status != 0 || first.out.empty()) throw std::runtime_error("the query was not answered");
  QueryFigures figures{"tolvari", first.out.size()};
  for (const std::string& argument : arguments) figures.command += " " + argument;
  constexpr int kWarmUp = 3;
  std::vector<std::int64_t> ours;
  std::vector<std::int64_t> least;
  std::vector<std::int64_t> oursPeaks;
  std::vector<std::int64_t> leastPeaks;
  for (int run = 0; run < kWarmUp + runs; ++run) {
    const QueryRun a = runQuery(tolvariProgram(), arguments);
    const QueryRun b = runQuery(minimal, {first.out});
    if (a.out != first.out || b.out != first.out) throw std::runtime_error("a query answered otherwise");
    if (run < kWarmUp) continue;
    ours.push_back(a.micros);
    least.push_back(b.micros);
    // Traced, apart from the timed runs.
    oursPeaks.push_back(peakOfQuery(tolvariProgram(), arguments).value_or(0));
    leastPeaks.push_back(peakOfQuery(minimal, {first.out}).value_or(0));
  }
  figures.oursMicros = median(ours);
  figures.minimalMicros = median(least);
  figures.oursPeakKilobytes = static_cast<long>(median(oursPeaks));
  figures.minimalPeakKilobytes = static_cast<long>(median(leastPeaks));
  return figures;
}

void queryRows(const std::vector<QueryFigures>& queries, int runs, std::vector<Row>* rows) {
  const std::string ofRuns = ", median of " + number(runs);
  for (const QueryFigures& q : queries) {
    rows->push_back({"6. Query, exec to exit, `" + q.command + "` (" +
                         number(static_cast<std::int64_t>(q.bytes)) + " bytes into a pipe)" + ofRuns,
                     milliseconds(q.oursMicros), "minimal program " + milliseconds(q.minimalMicros),
                     ratio(q.oursMicros, q.minimalMicros), "≤ 1.5",
                     yesNo(within(q.oursMicros, q.minimalMicros, 150))});
  }
  for (const QueryFigures& q : queries) {
    rows->push_back({"6. Peak resident memory (VmHWM at its exit), `" + q.command + "`" + ofRuns,
                     number(q.oursPeakKilobytes) + " kB",
                     "minimal program " + number(q.minimalPeakKilobytes) + " kB",
                     ratio(q.oursPeakKilobytes, q.minimalPeakKilobytes), "report", "-"});
  }
}

// Figure 4: the Downs written at once into a freshly entered thread viewer.
struct KeyRepeat {
  std::int64_t micros = 0;
  std::size_t bytes = 0;
};

KeyRepeat measureKeyRepeat(const ScreenCells& finalScreen) {
  SessionDriver session;
  session.awaitTitle();
  session.step("x");
  session.line("10");
  std::string keys;
  for (int i = 0; i < kKeyRepeatKeys; ++i) keys += kDown;
  const std::size_t before = session.terminal().output().size();
  const auto start = steady_clock::now();
  session.send(keys);
  if (!session.terminal().waitFor([&] { return sameScreen(session.screen(), finalScreen); })) {
    throw std::runtime_error("the key repeat did not end on the table's last row");
  }
  const auto micros = std::chrono::duration_cast<microseconds>(steady_clock::now() - start);
  session.awaitWaiting();
  KeyRepeat result{static_cast<std::int64_t>(micros.count()), session.terminal().output().size() - before};
  session.step(kEnter);
  session.line("q");
  return result;
}

struct Options {
  int idleMilliseconds = 3000;
  int runs = 25;
  int sessions = 3;      // the peak memory is the median over them
  std::string portable;  // the portable build's tolvari, or none
};

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--idle-ms") == 0) options.idleMilliseconds = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--runs") == 0) options.runs = std::atoi(argv[i + 1]);
    if (std::strcmp(argv[i], "--sessions") == 0) options.sessions = std::max(1, std::atoi(argv[i + 1]));
    if (std::strcmp(argv[i], "--portable") == 0) options.portable = argv[i + 1];
    if (std::strcmp(argv[i], "--tolvari") == 0) tolvariProgram() = argv[i + 1];
  }
  return options;
}

// The terminal types the session's bytes are reported for; the first is the
// one every other figure is taken with.
// Each rendering: 256 colours (xterm, tmux, GNU screen), 24-bit colour
// (a direct-colour type), 16 colours (the Linux console), and none (the
// VT100).
constexpr const char* kTerms[] = {"xterm-256color", "tmux-256color", "screen",
                                  "xterm-direct",   "linux",         "vt100"};
// The larger terminal of figure 1.
constexpr int kLargerRows = 40;
constexpr int kLargerColumns = 120;

// The colours tolvari gives a terminal of that type (outside tmux and GNU
// screen, as in the pseudo-terminal of the benchmarks).
codec::ColorMode colorsFor(const char* term) { return boundTerminalFor(term).colors; }

// Figure 1: the session's screens through the lower bound and ncurses.
struct Bytes {
  const char* term = "";
  std::string size;  // of a terminal larger than the screen: "120 × 40"; else ""

  std::size_t ours = 0;
  std::vector<std::size_t> least;  // per step
  std::size_t leastTotal = 0;
  CursesBytes curses;
  // The steps whose stream went below the bound: a bound must have none.
  int oursBelow = 0;
  int cursesBelow = 0;
  int cursesShown = 0;  // steps where ncurses showed the screen (8 colours show others)
};

// colours: a session in colour through the same steps; the screens as the
// model has them, where the terminal shows no colour to read them from.
Bytes measureBytes(const SessionRecord& session, const char* term, const SessionRecord& colours,
                   std::string size = "") {
  Bytes bytes;
  bytes.term = term;
  bytes.size = std::move(size);
  bytes.ours = session.totalBytes;
  const bool plain = colorsFor(term) == codec::ColorMode::kPlain;
  if (plain && colours.steps.size() != session.steps.size())
    throw std::runtime_error("the plain session took other steps");
  const SessionRecord& model = plain ? colours : session;
  std::vector<ScreenCells> screens;
  for (const SessionStep& step : model.steps) screens.push_back(step.screen);
  LowerBound bound(model.before, boundTerminalFor(term));
  for (const ScreenCells& screen : screens) {
    bytes.least.push_back(bound.next(screen));
    bytes.leastTotal += bytes.least.back();
  }
  bytes.curses = renderThroughCurses(screens, term, colorsFor(term));
  for (std::size_t i = 0; i < screens.size(); ++i) {
    // A larger terminal's bound is that of the same screens at the top left:
    // only ours at the screen's size is held to it.
    if (bytes.size.empty() && session.steps[i].bytes < bytes.least[i]) ++bytes.oursBelow;
    if (i >= bytes.curses.screens.size() || !bytes.curses.shown[i]) continue;
    ++bytes.cursesShown;
    if (bytes.curses.screens[i] < bytes.least[i]) ++bytes.cursesBelow;
  }
  return bytes;
}

// Figure 5: the peak memory of each program, median over sessions.
struct Peaks {
  long tolvari = 0;
  long tolvariBeforeDrill = 0;
  long drlsize = 0;
};

Peaks measurePeaks(const SessionRecord& first, int sessions, std::vector<SessionRecord>* others = nullptr) {
  std::vector<std::int64_t> tolvari = {first.tolvariPeakKilobytes};
  std::vector<std::int64_t> beforeDrill = {first.tolvariPeakBeforeDrillKilobytes};
  std::vector<std::int64_t> drlsize = {first.drlsizePeakKilobytes};
  for (int again = 1; again < sessions; ++again) {
    std::fprintf(stderr, "the session again, for the memory...\n");
    const SessionRecord other = runScriptedSession(std::chrono::milliseconds(0), kDefaultTerm);
    // Each step waits for the screen to settle, so every run writes the same.
    if (other.totalBytes != first.totalBytes) {
      std::fprintf(stderr, "note: this session wrote %zu bytes, the first %zu\n", other.totalBytes,
                   first.totalBytes);
    }
    tolvari.push_back(other.tolvariPeakKilobytes);
    beforeDrill.push_back(other.tolvariPeakBeforeDrillKilobytes);
    drlsize.push_back(other.drlsizePeakKilobytes);
    if (others != nullptr) others->push_back(other);
  }
  return {static_cast<long>(median(tolvari)), static_cast<long>(median(beforeDrill)),
          static_cast<long>(median(drlsize))};
}

// The thread viewer's Downs in the session that moved the bar: what one step
// of the key repeat costs when each step is a screen of its own.
struct RepeatSteps {
  std::int64_t count = 0;
  std::int64_t least = 0;
  std::int64_t curses = 0;
  const ScreenCells* last = nullptr;  // the screen on the table's last row
};

RepeatSteps threadViewerSteps(const SessionRecord& session, const Bytes& bytes) {
  RepeatSteps steps;
  for (std::size_t i = 1; i < session.steps.size(); ++i) {
    const SessionStep& step = session.steps[i];
    if (step.part != "thread viewer" || step.keys != kDown ||
        sameScreen(step.screen, session.steps[i - 1].screen)) {
      continue;
    }
    ++steps.count;
    steps.least += static_cast<std::int64_t>(bytes.least[i]);
    steps.curses += static_cast<std::int64_t>(bytes.curses.screens[i]);
    steps.last = &step.screen;
  }
  if (steps.last == nullptr) throw std::runtime_error("no Down moved the thread viewer's bar");
  return steps;
}

// Figure 4: the slowest step of the session that only draws (no program
// started or ended), each step's time the least of the sessions taken.
struct SlowestStep {
  std::int64_t micros = 0;
  std::string what;
};

SlowestStep slowestStep(const SessionRecord& first, const std::vector<SessionRecord>& again) {
  SlowestStep slowest;
  for (std::size_t i = 1; i < first.steps.size(); ++i) {
    const SessionStep& step = first.steps[i];
    if (!step.samePrograms) continue;
    std::int64_t least = step.time.count();
    for (const SessionRecord& other : again) {
      if (i < other.steps.size() && other.steps[i].time.count() > 0)
        least = std::min<std::int64_t>(least, other.steps[i].time.count());
    }
    if (least > slowest.micros) {
      std::string keys;
      for (const char c : step.keys)
        keys += c == '\r' ? std::string("Enter") : c == '\x1b' ? std::string("ESC ") : std::string(1, c);
      slowest = {least, step.part + ", " + keys};
    }
  }
  return slowest;
}

std::string idleFigures(const SessionRecord& session, const std::string& state, bool* allZero,
                        std::string* wakeUps) {
  std::string ticks;
  for (const IdleReading& idle : session.idle) {
    if (idle.state != state) continue;
    const std::string who =
        idle.program == "tolvari" && state.rfind("drlsize", 0) != 0 ? "" : " " + idle.program;
    if (!ticks.empty()) ticks += ", ";
    if (!wakeUps->empty()) *wakeUps += ", ";
    ticks += number(idle.ticks) + " ticks" + who;
    *wakeUps += number(idle.wakeUps) + " wake-ups" + who;
    *allZero = *allZero && idle.ticks == 0;
  }
  return ticks;
}

std::vector<Row> figures(const Options& options, const SessionRecord& session, const std::vector<Bytes>& all,
                         const Peaks& peaks, const RepeatSteps& steps, const StartUp& startUp,
                         const KeyRepeat& repeat, const SlowestStep& slowest) {
  std::vector<Row> rows;
  const std::string screens = number(static_cast<std::int64_t>(session.steps.size())) + " screens";
  for (const Bytes& bytes : all) {
    const auto ours = static_cast<std::int64_t>(bytes.ours);
    const auto least = static_cast<std::int64_t>(bytes.leastTotal);
    const auto curses = static_cast<std::int64_t>(bytes.curses.total);
    const std::string figure = "1. Bytes written, whole session (" + screens + "), TERM=" + bytes.term +
                               (bytes.size.empty() ? "" : ", " + bytes.size + " terminal");
    rows.push_back({figure, number(ours), "lower bound " + number(least), ratio(ours, least),
                    "≤ 1.05 × lower bound", yesNo(within(ours, least, 105))});
    // The target against ncurses is set for the first terminal type (ncurses
    // draws at the top left: no comparison on a larger terminal).
    const bool first = &bytes == &all.front();
    if (!bytes.size.empty()) continue;
    rows.push_back({figure, number(ours), "ncurses " + number(curses), ratio(ours, curses),
                    first ? "≤ 0.75 × ncurses" : "report", first ? yesNo(within(ours, curses, 75)) : "-"});
  }

  // The bound checked against every step of every stream measured.
  int oursBelow = 0;
  int cursesBelow = 0;
  int cursesShown = 0;
  std::string where;
  for (const Bytes& bytes : all) {
    oursBelow += bytes.oursBelow;
    cursesBelow += bytes.cursesBelow;
    cursesShown += bytes.cursesShown;
    if (bytes.oursBelow + bytes.cursesBelow > 0)
      where += std::string(where.empty() ? " (" : ", ") + bytes.term;
  }
  if (!where.empty()) where += ")";
  rows.push_back({"1. Steps that go below the lower bound, of " +
                      number(static_cast<std::int64_t>(all.size())) + " sessions of " + screens + where,
                  number(oursBelow), "ncurses " + number(cursesBelow), "-", "0",
                  yesNo(oursBelow + cursesBelow == 0)});

  rows.push_back({"2. Start-up, exec to title screen complete (" +
                      number(static_cast<std::int64_t>(startUp.titleBytes)) + " bytes), median of " +
                      number(options.runs),
                  milliseconds(startUp.oursMicros), "minimal program " + milliseconds(startUp.minimalMicros),
                  ratio(startUp.oursMicros, startUp.minimalMicros), "≤ 1.2",
                  yesNo(within(startUp.oursMicros, startUp.minimalMicros, 120))});

  std::vector<std::string> states;
  for (const IdleReading& idle : session.idle) {
    if (std::find(states.begin(), states.end(), idle.state) == states.end()) states.push_back(idle.state);
  }
  const std::string waitText = options.idleMilliseconds % 1000 == 0
                                   ? number(options.idleMilliseconds / 1000) + " s"
                                   : number(options.idleMilliseconds) + " ms";
  for (const std::string& state : states) {
    bool allZero = true;
    std::string wakeUps;
    const std::string ticks = idleFigures(session, state, &allZero, &wakeUps);
    rows.push_back({"3. CPU time in " + waitText + " of waiting: " + state, ticks, wakeUps, "-", "0 ticks",
                    yesNo(allZero)});
  }

  rows.push_back({"4. Slowest key step, from the key to the last byte of its screen (" + slowest.what +
                      "), least of " + number(options.sessions) + " sessions",
                  milliseconds(slowest.micros), "-", "-", "≤ 0.3 ms", yesNo(slowest.micros <= 300)});
  rows.push_back({"4. Key repeat: " + number(kKeyRepeatKeys) + " Downs written at once, to the final screen",
                  milliseconds(repeat.micros), "-", "-", "report", "-"});
  const auto repeatBytes = static_cast<std::int64_t>(repeat.bytes);
  rows.push_back(
      {"4. Key repeat: bytes per step (" + number(repeatBytes) + " bytes / " + number(steps.count) +
           " steps that move the bar)",
       ratio(repeatBytes, steps.count),
       "lower bound " + ratio(steps.least, steps.count) + ", ncurses " + ratio(steps.curses, steps.count),
       ratio(repeatBytes, steps.least), "≤ 1.3 × lower bound", yesNo(within(repeatBytes, steps.least, 130))});

  const std::string medians = ", median of " + number(options.sessions) + " sessions";
  const long minimal = startUp.minimalPeakKilobytes;
  const std::string reference =
      "minimal program " + number(minimal) + " kB (median of " + number(options.runs) + ")";
  rows.push_back({"5. Peak resident memory (VmHWM), tolvari" + medians, number(peaks.tolvari) + " kB",
                  reference, ratio(peaks.tolvari, minimal), "≤ 1.3",
                  yesNo(within(peaks.tolvari, minimal, 130))});
  rows.push_back({"5. (tolvari's peak before item 12 starts drlsize)",
                  number(peaks.tolvariBeforeDrill) + " kB", reference,
                  ratio(peaks.tolvariBeforeDrill, minimal), "-", "-"});
  rows.push_back({"5. Peak resident memory (VmHWM), drlsize" + medians, number(peaks.drlsize) + " kB",
                  reference, ratio(peaks.drlsize, minimal), "≤ 1.3",
                  yesNo(within(peaks.drlsize, minimal, 130))});
  return rows;
}

// Where the bytes go, part by part of the session.
void printParts(const SessionRecord& session, const Bytes& bytes) {
  std::printf(
      "\nTERM=%s%s%s\n\n| Part of the session | Steps | tolvari | ncurses | Lower bound "
      "|\n|---|---:|---:|---:|---:|\n",
      bytes.term, bytes.size.empty() ? "" : ", ", bytes.size.c_str());
  std::vector<std::string> parts;
  for (const SessionStep& step : session.steps) {
    if (std::find(parts.begin(), parts.end(), step.part) == parts.end()) parts.push_back(step.part);
  }
  std::size_t oursInSteps = 0;
  std::size_t cursesInSteps = 0;
  for (const std::string& part : parts) {
    std::size_t count = 0;
    std::size_t ours = 0;
    std::size_t curses = 0;
    std::size_t least = 0;
    for (std::size_t i = 0; i < session.steps.size(); ++i) {
      if (session.steps[i].part != part) continue;
      ++count;
      ours += session.steps[i].bytes;
      curses += bytes.curses.screens[i];
      least += bytes.least[i];
    }
    oursInSteps += ours;
    cursesInSteps += curses;
    std::printf("| %s | %zu | %zu | %zu | %zu |\n", part.c_str(), count, ours, curses, least);
  }
  std::printf("| setting up and leaving the terminal | - | %zu | %zu | 0 |\n",
              session.totalBytes - oursInSteps, bytes.curses.total - cursesInSteps);
}

// Figures 2 and 5 for the portable build's programs, beside the rows of the
// programs built here (the references are the same minimal program's).
void portableFigures(const Options& options, const StartUp& here, const Peaks& herePeaks,
                     std::vector<Row>* rows) {
  tolvariProgram() = options.portable;
  std::fprintf(stderr, "the portable path: the session, for the memory...\n");
  const SessionRecord first = runScriptedSession(std::chrono::milliseconds(0), kDefaultTerm);
  if (first.exitStatus != 0) throw std::runtime_error("the portable session did not end with status 0");
  const Peaks peaks = measurePeaks(first, options.sessions);
  std::fprintf(stderr, "the portable path: start-up, %d runs each...\n", options.runs);
  const StartUp startUp = measureStartUp(options.runs);
  const auto at = [&](const std::string& figure) {
    return std::find_if(rows->begin(), rows->end(),
                        [&](const Row& row) { return row.figure.rfind(figure, 0) == 0; });
  };
  const std::string ofRuns = ", median of " + number(options.runs);
  const std::string ofSessions = ", median of " + number(options.sessions) + " sessions";
  const std::string minimal = "minimal program ";
  rows->insert(at("3."), {"2. (portable path) Start-up, exec to title screen complete" + ofRuns,
                          milliseconds(startUp.oursMicros),
                          minimal + milliseconds(startUp.minimalMicros) + "; Linux path " +
                              milliseconds(here.oursMicros),
                          ratio(startUp.oursMicros, startUp.minimalMicros), "≤ 1.2",
                          yesNo(within(startUp.oursMicros, startUp.minimalMicros, 120))});
  const long least = startUp.minimalPeakKilobytes;
  const auto memory = [&](const char* program, long ours, long onLinux) {
    return Row{std::string("5. (portable path) Peak resident memory (VmHWM), ") + program + ofSessions,
               number(ours) + " kB",
               minimal + number(least) + " kB; Linux path " + number(onLinux) + " kB",
               ratio(ours, least),
               "≤ 1.3",
               yesNo(within(ours, least, 130))};
  };
  rows->push_back(memory("tolvari", peaks.tolvari, herePeaks.tolvari));
  rows->push_back(memory("drlsize", peaks.drlsize, herePeaks.drlsize));
}

int run(const Options& options) {
  std::fprintf(stderr, "the session, sitting still %d ms in each waiting state...\n",
               options.idleMilliseconds);
  const SessionRecord session =
      runScriptedSession(std::chrono::milliseconds(options.idleMilliseconds), kTerms[0]);
  if (session.exitStatus != 0) throw std::runtime_error("the session did not end with status 0");
  std::vector<SessionRecord> again;
  const Peaks peaks = measurePeaks(session, options.sessions, &again);
  const SlowestStep slowest = slowestStep(session, again);
  std::fprintf(stderr, "the lower bound and ncurses...\n");
  std::vector<Bytes> bytes = {measureBytes(session, kTerms[0], session)};
  std::vector<SessionRecord> others;
  for (const char* term : kTerms) {
    if (term == kTerms[0]) continue;
    std::fprintf(stderr, "the session again, TERM=%s...\n", term);
    others.push_back(runScriptedSession(std::chrono::milliseconds(0), term));
    if (others.back().exitStatus != 0) throw std::runtime_error("the session did not end with status 0");
    bytes.push_back(measureBytes(others.back(), term, session));
  }
  // The picture at the centre of a larger terminal: its moves add the
  // offset, the clear is in the terminal's own colours and no erase runs to
  // the end of a line, against the same screens' lower bound.
  // (A build from before the picture was centred has no such row.)
  std::fprintf(stderr, "the session again, TERM=%s, %d x %d...\n", kTerms[0], kLargerColumns, kLargerRows);
  try {
    SessionRecord larger =
        runScriptedSession(std::chrono::milliseconds(0), kTerms[0], kLargerRows, kLargerColumns);
    if (larger.exitStatus != 0) throw std::runtime_error("the session did not end with status 0");
    bytes.push_back(measureBytes(larger, kTerms[0], session,
                                 std::to_string(kLargerColumns) + " × " + std::to_string(kLargerRows)));
    others.push_back(std::move(larger));
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "no figures for the larger terminal: %s\n", error.what());
  }
  const RepeatSteps steps = threadViewerSteps(session, bytes.front());
  std::fprintf(stderr, "start-up, %d runs each...\n", options.runs);
  const StartUp startUp = measureStartUp(options.runs);
  std::fprintf(stderr, "key repeat...\n");
  const KeyRepeat repeat = measureKeyRepeat(*steps.last);

  std::fprintf(stderr, "queries, %d runs each...\n", options.runs);
  // (A build from before the queries has no such rows.)
  std::vector<QueryFigures> queries;
  try {
    queries = {measureQuery({"--convert", "3.3", "1"}, options.runs),
               measureQuery({"--list", "conversions"}, options.runs)};
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "no figures for the queries: %s\n", error.what());
  }

  std::vector<Row> rows = figures(options, session, bytes, peaks, steps, startUp, repeat, slowest);
  if (!options.portable.empty()) portableFigures(options, startUp, peaks, &rows);
  queryRows(queries, options.runs, &rows);
  printTable(rows);
  printParts(session, bytes.front());
  for (std::size_t i = 0; i < others.size(); ++i) printParts(others[i], bytes[i + 1]);
  return 0;
}

}  // namespace

}  // namespace tolvari::bench

int main(int argc, char** argv) {
  try {
    return tolvari::bench::run(tolvari::bench::parse(argc, argv));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tolvari_bench: %s\n", e.what());
    return 1;
  }
}
