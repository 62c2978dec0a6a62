/*
 * Plays one fixed series of keys into tolvari and records what each step cost. The script at the
 * end calls a recorder, which passes the keys to a session driver, waits for the screen to settle
 * and appends an entry to the record. Between steps the script checks for expected texts, so that
 * a wrong turn stops the run. The order of the steps matters, because each one relies on the
 * screen the one before it left.
 */
#include "scripted_session.h"

#include <stdexcept>
#include <string>
#include <thread>

#include "process_stats.h"
#include "session_driver.h"

namespace tolvari::bench {

namespace {

// One line typed into each of the ten conversion menus: the menu's number,
// the conversion's number and the quantity.
struct MenuVisit {
  const char* menu;
  const char* conversion;
  const char* quantity;
};
// The quantities are typed as text, and each visit makes four steps: menu, conversion, quantity
// and the way back, so 40 steps for the ten.
constexpr MenuVisit kMenuVisits[] = {
    {"1", "1", "3520"}, {"2", "2", "12.5"}, {"3", "3", "40"}, {"4", "1", "7.25"},  {"5", "2", "3"},
    {"6", "1", "100"},  {"7", "3", "0.5"},  {"8", "1", "16"}, {"9", "2", "2.125"}, {"13", "1", "98.6"},
};

// Fills a record owned by the caller, which has to outlive it. The call order is start once, then
// steps and idle readings, and finish after the step that quits.
class Recorder {
 public:
  Recorder(SessionRecord& record, std::chrono::milliseconds idleWait, std::string_view term, int rows,
           int columns)
      : record_(record), idleWait_(idleWait), driver_(term, rows, columns) {
    record_.before = driver_.screen();
  }

  void start() {
    driver_.awaitTitle();
    add("start, to the title screen", "");
  }

  // The driver returns only when the session waits again or has ended. Then add creates the entry,
  // and only after that can its time and samePrograms be filled in through steps.back().
  void step(const char* part, std::string_view bytes) {
    const std::size_t before = driver_.programs().size();
    driver_.step(bytes);
    add(part, std::string(bytes));
    record_.steps.back().time = driver_.lastStepTime();
    // Only the number of programs is compared: one before and two after means drlsize was started,
    // so the step's time includes a program start.
    record_.steps.back().samePrograms = !driver_.terminal().exited() && driver_.programs().size() == before;
  }
  void line(const char* part, std::string_view text) { step(part, std::string(text) + std::string(kEnter)); }

  // Sits still in the state the session is in and reads what each program
  // used meanwhile.
  void idle(const char* state) {
    // An idle wait of zero turns the readings off, and no entries are made.
    if (idleWait_.count() == 0) return;
    const std::vector<pid_t> programs = driver_.programs();
    std::vector<ProcessReading> before;
    for (const pid_t pid : programs) before.push_back(readProcess(pid).value_or(ProcessReading{}));
    std::this_thread::sleep_for(idleWait_);
    for (std::size_t i = 0; i < programs.size(); ++i) {
      // A program that ends during the wait falls back to its first reading, so its differences
      // come out as 0 and not as negative numbers.
      const ProcessReading after = readProcess(programs[i]).value_or(before[i]);
      // The driver lists the program it started first, so index 0 is tolvari and any later one is
      // counted as drlsize.
      record_.idle.push_back({state, i == 0 ? "tolvari" : "drlsize", after.cpuTicks - before[i].cpuTicks,
                              after.contextSwitches - before[i].contextSwitches});
    }
  }

  // Makes sure the session is where the script thinks it is: the text (UTF-8)
  // shows somewhere on the terminal.
  void expect(std::string_view text) const {
    // Rows are searched one at a time, so the text must lie within a single row.
    for (int row = 0; row < kScreenRows; ++row) {
      if (driver_.terminal().text(row).find(text) != std::string::npos) return;
    }
    throw std::runtime_error("the session lost its way: no \"" + std::string(text) + "\" on the screen");
  }

  // The peak resident set of tolvari, or of drlsize while it runs.
  long peakKilobytes() const {
    // The last program listed is read, so the moment of the call decides whose peak it is. The
    // list is empty once the program has exited, so this has to be called before the quit.
    const std::vector<pid_t> programs = driver_.programs();
    const auto reading = readProcess(programs.back());
    return reading ? reading->peakKilobytes : 0;
  }

  void finish() {
    // An exit status of -1 stands for a wait that brought no status.
    record_.exitStatus = driver_.terminal().waitForExit().value_or(-1);
    record_.totalBytes = driver_.terminal().output().size();
  }

 private:
  void add(const char* part, std::string keys) {
    const std::size_t written = driver_.terminal().output().size();
    // The quit draws the cleared screen before the program leaves the
    // alternate screen, which hides it from then on: that is its screen.
    const ScreenCells screen = driver_.terminal().exited() ? ScreenCells{} : driver_.screen();
    // The output only grows, so a step's bytes are the difference from the total already accounted
    // for: 1000 before and 1040 now gives 40.
    record_.steps.push_back({part, std::move(keys), screen, written - accounted_});
    accounted_ = written;
  }

  SessionRecord& record_;
  std::chrono::milliseconds idleWait_;
  SessionDriver driver_;
  std::size_t accounted_ = 0;
};

}  // namespace

SessionRecord runScriptedSession(std::chrono::milliseconds idleWait, std::string_view term, int rows,
                                 int columns) {
  SessionRecord record;
  Recorder session(record, idleWait, term, rows, columns);

  session.start();
  session.expect("Any key to begin");
  session.idle("title screen");
  session.step("main menu", "x");
  session.expect("Number of choice or (Q) to quit");
  session.idle("main menu prompt");
  session.line("main menu", "99");  // not an option: the menu again

  for (const MenuVisit& visit : kMenuVisits) {
    session.line("conversion menus", visit.menu);
    session.expect("Number of choice or (M)Main Menu");
    session.line("conversion menus", visit.conversion);
    session.line("conversion menus", visit.quantity);
    session.expect(".");  // the result, with its five decimals
    // One menu stands for all ten here, so the idle wait is spent once and not ten times.
    if (std::string_view(visit.menu) == "1") session.idle("conversion menu prompt");
    session.line("conversion menus", "m");
    session.expect("Number of choice or (Q) to quit");
  }

  session.line("number entry error box", "1");
  session.line("number entry error box", "1");
  // The comma in place of a point makes this entry invalid, which brings up the error box.
  session.line("number entry error box", "12,5");
  session.expect("You must enter a number here");
  session.idle("number entry error box");
  session.step("number entry error box", "m");
  session.expect("Number of choice or (Q) to quit");

  session.line("thread viewer", "10");
  session.expect("Basic Thread and Tap drill sizes");
  session.idle("thread viewer");
  // Each key press is a step of its own, so the viewer adds 242 entries: one to open it, 240 for
  // the arrows and one to leave.
  for (int i = 0; i < 120; ++i) session.step("thread viewer", kDown);
  for (int i = 0; i < 120; ++i) session.step("thread viewer", kUp);
  session.step("thread viewer", kEnter);

  session.line("wire gauge viewer", "11");
  session.expect("Standard Wire Gauge sizes");
  session.idle("wire gauge viewer");
  for (int i = 0; i < 50; ++i) {
    session.step("wire gauge viewer", kDown);
    session.step("wire gauge viewer", " ");
  }
  session.step("wire gauge viewer", kEnter);

  session.line("Roman numerals", "14");
  session.line("Roman numerals", "1");
  session.line("Roman numerals", "mcmxciv");
  session.expect("Arabic Numbers:   1994");
  session.line("Roman numerals", "2");
  session.line("Roman numerals", "3888");
  session.expect("Roman Numerals: MMMDCCCLXXXVIII");
  session.line("Roman numerals", "1");
  session.line("Roman numerals", "MMXIVQ");  // no numeral: the error box
  session.expect("<any key to continue>");
  session.idle("Roman error box");
  session.step("Roman numerals", "x");
  session.line("Roman numerals", "m");
  session.expect("Number of choice or (Q) to quit");

  // Only tolvari is running at this point, so this is its own peak.
  record.tolvariPeakBeforeDrillKilobytes = session.peakKilobytes();
  session.line("drill lookups", "12");
  session.expect("Input decimal size wanted:");
  session.line("drill lookups", ".25");
  session.expect("E&1/4");
  session.step("drill lookups", " ");
  session.line("drill lookups", "3");
  session.expect("Outside acceptable range.");
  session.line("drill lookups", "0.15625");
  session.expect("N.22");
  session.idle("drlsize waiting for a key");
  session.step("drill lookups", "x");
  session.line("drill lookups", "1.99999");
  session.expect("2 IN");
  // Taken before the "m" below, while drlsize is still the last program listed.
  record.drlsizePeakKilobytes = session.peakKilobytes();
  session.step("drill lookups", "m");
  session.expect("Number of choice or (Q) to quit");

  // Back at the main menu tolvari is the last program again, and the quit has not yet ended it.
  record.tolvariPeakKilobytes = session.peakKilobytes();
  session.line("quit", "q");
  session.finish();
  return record;
}

}  // namespace tolvari::bench
