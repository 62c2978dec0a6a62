/*
 * Builds the drill program's answers for the command line as data, leaving the printing to its
 * caller. A lookup reads its argument as a size, refuses it when it is out of range, and otherwise
 * turns the drill or pair of drills found into one or two lines; the listing makes a line of each
 * table row. Both are reached through a table indexed by the kind of query.
 */
#include "drill_answers/drill_answers.h"

#include <array>
#include <string_view>

#include "drill_table/drill_table.h"
#include "drill_table/find_drill.h"
#include "numbers/decimal.h"

namespace tolvari {

namespace {

using command_line::Answer;
using command_line::AnswerLine;
using command_line::trimmed;

constexpr std::array<std::string_view, 4> kLookupHeader = {"entered", "match", "size", "drill"};
constexpr std::array<std::string_view, 2> kListHeader = {"size", "drill"};

// The size and the designation as the drill program shows them, unpadded.
std::string sizeText(const DrillEntry& drill) { return std::string(trimmed(formatDecimal(drill.size))); }
std::string designation(const DrillEntry& drill) { return std::string(trimmed(drill.designation)); }

// Gives one result in two forms: a sentence, and fields that must keep the order of kLookupHeader.
// For .25 these are "Exact Match! 0.25000 E&1/4" and .25, exact, 0.25000, E&1/4.
AnswerLine lookupLine(const std::string& entered, std::string_view words, std::string_view match,
                      const DrillEntry& drill) {
  return {std::string(words) + " " + sizeText(drill) + " " + designation(drill),
          {entered, std::string(match), sizeText(drill), designation(drill)}};
}

}  // namespace

Answer answerDrill(std::span<const std::string> arguments) {
  // There must be at least one argument, as front() on an empty span is undefined.
  const std::string& entered = arguments.front();
  const Decimal size = drillSizeFromLine(entered);
  if (!isAcceptableDrillSize(size)) return command_line::refused(std::string(kOutOfRangeWords));
  // Every acceptable size lies on a drill or between two.
  const DrillMatch match = *findDrill(size);
  Answer answer{.header = kLookupHeader};
  if (match.outcome == DrillOutcome::kExact) {
    answer.lines.push_back(lookupLine(entered, kExactMatchWords, "exact", drillEntry(match.entry)));
  } else {
    answer.lines.push_back(lookupLine(entered, kClosestSmallerWords, "smaller", drillEntry(match.entry)));
    // The larger drill exists, because findDrill gives no pair for the last entry.
    answer.lines.push_back(lookupLine(entered, kClosestLargerWords, "larger", drillEntry(match.entry + 1)));
  }
  return answer;
}

Answer listDrills() {
  Answer answer{.header = kListHeader};
  for (const DrillEntry& drill : kDrillTable) {
    answer.lines.push_back(
        {sizeText(drill) + " " + designation(drill), {sizeText(drill), designation(drill)}});
  }
  return answer;
}

namespace {

constexpr std::array<command_line::Listing, 1> kListings = {{{"drills", listDrills}}};

Answer answerDrillProgramList(std::span<const std::string> arguments) {
  return command_line::answerList(arguments, kListings);
}

// Kinds not assigned here keep their value-initialised entry.
constexpr command_line::Answerers answerersByKind() {
  command_line::Answerers answerers{};
  answerers[static_cast<std::size_t>(command_line::QueryKind::kDrill)] = answerDrill;
  answerers[static_cast<std::size_t>(command_line::QueryKind::kList)] = answerDrillProgramList;
  return answerers;
}

}  // namespace

const command_line::Answerers kDrillProgramAnswerers = answerersByKind();

}  // namespace tolvari
