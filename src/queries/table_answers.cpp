// The thread table and the wire gauges answered from the shell: their rows
// as the viewers show them.

#include <array>
#include <string_view>
#include <vector>

#include "queries/tolvari_answers.h"
#include "tables/thread_table.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {

namespace {

using command_line::Answer;
using command_line::AnswerLine;
using command_line::trimmed;

constexpr std::array<std::string_view, 4> kThreadHeader = {"thread", "outside", "root", "tap_drill"};
constexpr std::array<std::string_view, 7> kGaugeHeader = {"gauge", "american", "birmingham",  "washburn_moen",
                                                          "music", "imperial", "stubbs_steel"};

// Where a thread row's fields stand: the size with its threads per inch in
// characters 1-9, the outside diameter ending at character 18, the root
// diameter in 26-30 and the tap drill from 37 or 38 (counted from 1).
constexpr std::size_t kOutsideStart = 9;
constexpr std::size_t kRootStart = 18;
constexpr std::size_t kTapDrillStart = 31;

std::string withoutTrailingSpaces(std::string_view text) {
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));
}

std::string lowerCaseWithoutSpaces(std::string_view text) {
  std::string key;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return key;
}

// A thread as the command line names it: its size and threads per inch in
// small letters without spaces, the inch sizes also without "IN." ("1 IN.-8"
// is "1-8": no numbered size 1 has 8, 12, 14 or 27 threads per inch).
std::string threadKey(std::string_view name) {
  std::string key = lowerCaseWithoutSpaces(name);
  for (const std::string_view inch : {"1in.-", "1in-"}) {
    if (key.starts_with(inch)) key.replace(0, inch.size(), "1-");
  }
  return key;
}

std::string_view threadName(std::string_view row) { return trimmed(row.substr(0, kOutsideStart)); }

AnswerLine threadLine(std::string_view row) {
  return {withoutTrailingSpaces(row),
          {std::string(threadName(row)),
           std::string(trimmed(row.substr(kOutsideStart, kRootStart - kOutsideStart))),
           std::string(trimmed(row.substr(kRootStart, kTapDrillStart - kRootStart))),
           std::string(trimmed(row.substr(kTapDrillStart)))}};
}

// A gauge's line: its designation and each standard's diameter in the
// widths the table holds them, so that a list of them lines up.
AnswerLine gaugeLine(const WireGauge& gauge) {
  AnswerLine line{std::string(gauge.designation), {std::string(trimmed(gauge.designation))}};
  for (const std::string_view diameter : gauge.diameters) {
    line.text += " " + std::string(diameter);
    line.fields.emplace_back(trimmed(diameter));
  }
  line.text = withoutTrailingSpaces(line.text);
  return line;
}

}  // namespace

Answer answerThread(std::span<const std::string> arguments) {
  const std::string key = threadKey(arguments.front());
  for (const std::string_view row : kThreadTable) {
    if (threadKey(threadName(row)) == key) return {.header = kThreadHeader, .lines = {threadLine(row)}};
  }
  return command_line::misused(command_line::invalidArgument(arguments.front(), "thread") +
                               "\nThe threads are listed by 'tolvari --list threads'.");
}

Answer listThreads() {
  Answer answer{.header = kThreadHeader};
  for (const std::string_view row : kThreadTable) answer.lines.push_back(threadLine(row));
  return answer;
}

Answer answerGauge(std::span<const std::string> arguments) {
  const std::string key = lowerCaseWithoutSpaces(arguments.front());
  for (const WireGauge& gauge : kWireGaugeTable) {
    if (lowerCaseWithoutSpaces(gauge.designation) == key)
      return {.header = kGaugeHeader, .lines = {gaugeLine(gauge)}};
  }
  return command_line::misused(command_line::invalidArgument(arguments.front(), "gauge") +
                               "\nThe gauges are 7/0 to 1/0 and 1 to 40 ('tolvari --list gauges').");
}

Answer listGauges() {
  Answer answer{.header = kGaugeHeader};
  for (const WireGauge& gauge : kWireGaugeTable) answer.lines.push_back(gaugeLine(gauge));
  return answer;
}

}  // namespace tolvari
