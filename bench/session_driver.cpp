/*
 * Drives tolvari in a pseudo-terminal and decides when it has finished reacting to a key. Sending
 * notes which program reads the input and how often it had switched context; waiting then combines
 * quiet output, that count and the sleep state of each program. The screen is read from the
 * terminal afterwards, so it is only meaningful once a wait has returned.
 */
#include "session_driver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "process_stats.h"

namespace tolvari::bench {

namespace {

// No output for this long, with every program asleep, means the session waits.
constexpr std::chrono::milliseconds kQuiet{15};

testing::PtyTerminal::Options tolvariOptions(std::string_view term, int rows, int columns) {
  testing::PtyTerminal::Options options = testing::programOptions(testing::kTolvari);
  options.program = tolvariProgram();
  options.environment = {"TERM=" + std::string(term), "LANG=C.UTF-8"};
  options.rows = rows;
  options.columns = columns;
  return options;
}

}  // namespace

// The reference lets a caller replace the path; a new path counts for drivers constructed
// afterwards, since each takes its options when it is built.
std::string& tolvariProgram() {
  static std::string program = testing::programOptions(testing::kTolvari).program;
  return program;
}

SessionDriver::SessionDriver(std::string_view term, int rows, int columns)
    : terminal_(tolvariOptions(term, rows, columns)) {}

std::vector<pid_t> SessionDriver::programs() const {
  std::vector<pid_t> all;
  if (terminal_.exited()) return all;
  all.push_back(terminal_.pid());
  // The list grows while it is walked, so that grandchildren are found too; an index stays valid
  // where push_back would invalidate iterators.
  for (std::size_t i = 0; i < all.size(); ++i) {
    for (const pid_t child : childrenOf(all[i])) all.push_back(child);
  }
  return all;
}

void SessionDriver::awaitWaiting() {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    terminal_.settle(kQuiet);
    if (terminal_.exited()) return;
    // The program that got the input has woken since (or is gone).
    if (reader_ > 0) {
      const auto reading = readProcess(reader_);
      // Without a new context switch the reader may still be in its old sleep, with the input
      // unread: a count of 40 before sending must reach at least 41.
      if (reading && reading->contextSwitches <= readerSwitches_) continue;
    }
    bool asleep = true;
    for (const pid_t pid : programs()) {
      const auto reading = readProcess(pid);
      // A program that has gone in the meantime counts as asleep; a state other than S costs
      // another round, until the deadline.
      asleep = asleep && (!reading || reading->state == 'S');
    }
    if (asleep) {
      terminal_.settle(kQuiet);  // anything written just before falling asleep
      return;
    }
  }
  throw std::runtime_error("the session did not settle");
}

void SessionDriver::awaitTitle() {
  if (!terminal_.waitForText(15, 32, "Any key to begin")) throw std::runtime_error("no title screen");
  // No input has been sent yet, so the check for a woken reader is switched off.
  reader_ = 0;
  awaitWaiting();
}

void SessionDriver::send(std::string_view bytes) {
  const std::vector<pid_t> running = programs();
  // The last program started is the one reading the keyboard.
  reader_ = running.empty() ? 0 : running.back();
  const auto before = readProcess(reader_);
  readerSwitches_ = before ? before->contextSwitches : 0;
  sent_ = std::chrono::steady_clock::now();
  terminal_.send(bytes);
}

std::chrono::microseconds SessionDriver::lastStepTime() const {
  const auto last = terminal_.lastOutputTime();
  // Output no newer than the input belongs to an earlier step.
  if (last <= sent_) return std::chrono::microseconds(0);
  return std::chrono::duration_cast<std::chrono::microseconds>(last - sent_);
}

void SessionDriver::step(std::string_view bytes) {
  send(bytes);
  awaitWaiting();
}

void SessionDriver::line(std::string_view text) { step(std::string(text) + std::string(kEnter)); }

ScreenCells SessionDriver::screen() const {
  ScreenCells cells;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const int code = terminal_.code(row, column);
      if (code < 0) throw std::runtime_error("a glyph outside code page 437 on the terminal");
      cells.cells[row][column] = {static_cast<std::uint8_t>(code), terminal_.attribute(row, column)};
    }
  }
  // Before the program starts, the cursor of a larger terminal is outside
  // the picture: taken as at its nearest cell.
  const VTermPos cursor = terminal_.cursor();
  // A cursor at row -3 is recorded at row 0.
  cells.cursorRow = static_cast<std::int16_t>(std::clamp(cursor.row, 0, kScreenRows - 1));
  cells.cursorColumn = static_cast<std::int16_t>(std::clamp(cursor.col, 0, kScreenColumns - 1));
  return cells;
}

}  // namespace tolvari::bench
