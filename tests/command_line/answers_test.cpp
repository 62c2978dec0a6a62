// The answers of the queries put together: text or tab-separated lines, the
// refused values and the usage errors, as the host then writes them.
#include "command_line/answers.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tolvari::command_line {
namespace {

// The two headers share their first column and differ only in the second, which is enough for
// tab-separated output to print a header again when a query of the other kind follows.
constexpr std::array<std::string_view, 2> kPairHeader = {"value", "twice"};
constexpr std::array<std::string_view, 1> kLoneHeader = {"value"};

// Doubles a digit; refuses anything else as the screens would; "?" names
// nothing.
Answer twice(std::span<const std::string> arguments) {
  // front() needs at least one argument; twiceOf() and loneOf() below give exactly one, which may
  // be an empty string.
  const std::string& value = arguments.front();
  // This test comes before the digit check, which would otherwise turn "?" into a refused value
  // with status 1 instead of a usage error with status 2.
  if (value == "?") return misused(invalidArgument(value, "twice"));
  // The length is checked too, so "12" is refused by its size although it starts with a digit, and
  // the doubled value stays within 0 to 18.
  if (value.size() != 1 || value[0] < '0' || value[0] > '9') return refused("You must enter a number here");
  const std::string doubled = std::to_string(2 * (value[0] - '0'));
  return {.header = kPairHeader, .lines = {{value + " twice is " + doubled, {value, doubled}}}};
}

Answer lone(std::span<const std::string> arguments) {
  return {.header = kLoneHeader, .lines = {{arguments.front(), {arguments.front()}}}};
}

Reply reply(std::vector<Query> queries, bool tabSeparated) {
  // The table is indexed by the query's kind, and only two kinds get a function here, so the
  // queries passed in must be of kConvert or kRoman.
  Answerers answerers{};
  answerers[static_cast<std::size_t>(QueryKind::kConvert)] = twice;
  answerers[static_cast<std::size_t>(QueryKind::kRoman)] = lone;
  Options options;
  options.request = Request::kAnswer;
  options.tabSeparated = tabSeparated;
  options.queries = std::move(queries);
  return answerQueries(options, answerers, "tolvari");
}

Query twiceOf(std::string value) { return {QueryKind::kConvert, {std::move(value)}}; }
Query loneOf(std::string value) { return {QueryKind::kRoman, {std::move(value)}}; }

TEST(Answers, OneLineEachInOrderAsTextOrUnderAHeaderWhereTheColumnsChange) {
  const std::vector<Query> queries = {twiceOf("1"), twiceOf("4"), loneOf("x"), twiceOf("2")};
  const Reply text = reply(queries, false);
  EXPECT_EQ(text.out, "1 twice is 2\n4 twice is 8\nx\n2 twice is 4\n");
  EXPECT_EQ(text.err, "");
  EXPECT_EQ(text.status, 0);
  const Reply columns = reply(queries, true);
  // The first two answers share one header; "x" brings its own, and the last query prints the
  // first header again because the columns changed back.
  EXPECT_EQ(columns.out, "value\ttwice\n1\t2\n4\t8\nvalue\nx\nvalue\ttwice\n2\t4\n");
  EXPECT_EQ(columns.status, 0);
}

TEST(Answers, ARefusedValueIsOneLineOnStandardErrorAndTheOthersAreStillAnswered) {
  const Reply r = reply({twiceOf("12"), twiceOf("3"), twiceOf(""), twiceOf("4\n5\t")}, true);
  EXPECT_EQ(r.out, "value\ttwice\n3\t6\n");
  // The newline and the tab inside the last value come out as "?", so a refusal cannot spread over
  // several lines. One refusal is enough for status 1, although "3" was answered.
  EXPECT_EQ(r.err,
            "tolvari: '12': You must enter a number here\n"
            "tolvari: '': You must enter a number here\n"
            "tolvari: '4?5?': You must enter a number here\n");
  EXPECT_EQ(r.status, 1);
}

TEST(Answers, AQueryThatNamesNothingIsAUsageErrorAndNothingIsAnswered) {
  // "1" could be answered and "x" is merely refused, both ahead of "?", yet neither leaves a trace
  // in the output or the errors.
  const Reply r = reply({twiceOf("1"), twiceOf("x"), twiceOf("?"), twiceOf("2")}, false);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "tolvari: invalid argument '?' for '--twice'\nTry 'tolvari --help' for more information.\n");
  EXPECT_EQ(r.status, 2);
}

Answer listOfOnes() { return {.header = kLoneHeader, .lines = {{"1", {"1"}}}}; }
Answer listOfTwos() { return {.header = kLoneHeader, .lines = {{"2", {"2"}}}}; }

// A table is named whole or by its start, in any case; naming none or
// several lists what it may be, as GNU programs do.
TEST(Answers, ListNamesItsTableAsGnuProgramsNameTheirArguments) {
  constexpr std::array<Listing, 3> kListings = {
      {{"threads", listOfOnes}, {"tens", listOfTwos}, {"t", listOfOnes}}};
  const auto list = [&](std::string name) {
    return answerList(std::vector<std::string>{std::move(name)}, kListings);
  };
  EXPECT_EQ(list("threads").lines.front().text, "1");
  EXPECT_EQ(list("TE").lines.front().text, "2");
  EXPECT_EQ(list("T").lines.front().text, "1");  // a name given whole is that table
  EXPECT_EQ(list("th").misuse, "");
  EXPECT_EQ(list("x").misuse,
            "invalid argument 'x' for '--list'\nValid arguments are:\n  - 'threads'\n  - 'tens'\n  - 't'");
  constexpr std::array<Listing, 2> kTwo = {{{"threads", listOfOnes}, {"tens", listOfTwos}}};
  EXPECT_EQ(answerList(std::vector<std::string>{"t"}, kTwo).misuse,
            "ambiguous argument 't' for '--list'\nValid arguments are:\n  - 'threads'\n  - 'tens'");
  // An empty name begins both tables' names but counts as invalid, not as ambiguous.
  EXPECT_TRUE(answerList(std::vector<std::string>{""}, kTwo)
                  .misuse.starts_with("invalid argument '' for '--list'\n"));
}

}  // namespace
}  // namespace tolvari::command_line
