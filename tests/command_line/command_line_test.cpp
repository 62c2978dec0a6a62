// The command line read into one value: what it asks for, the settings, and
// the reason of a refusal, as GNU programs read and word theirs. What each
// option then does in the real programs is tested with them (tests/install).
#include "command_line/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace tolvari::command_line {
namespace {

// The request has no default, so each row must name it; the colour setting and the refusal are
// written only where a row expects them to differ from the defaults.
struct Case {
  std::vector<const char*> arguments;
  Request request;
  bool noColor = false;
  std::string refusal = {};
};

// GoogleTest finds this overload by argument-dependent lookup when PrintToString() is called
// below. The quotes keep an empty argument visible.
void PrintTo(const Case& c, std::ostream* out) {
  for (const char* argument : c.arguments) *out << "'" << argument << "' ";
}

// The span holds just the arguments, without a program name in front, and it points into the
// caller's vector. An empty vector gives an empty span, which reads as a plain run.
Options parse(const std::vector<const char*>& arguments, std::span<const Option> table = kOptions) {
  return parseArguments(std::span<const char* const>(arguments.data(), arguments.size()), table);
}

TEST(CommandLine, ReadsEveryFormIntoOneValue) {
  using enum Request;
  // Reading goes from left to right and stops at the first option that decides the request: "-hx"
  // asks for help without reaching the bad "x", while "--bogus" before "--version" is refused.
  // Settings read before the stop are kept, so "-Ch" and "-Cx" both leave noColor set. After "--"
  // nothing counts as an option.
  const std::vector<Case> cases = {
      {{}, kRun},
      {{"plain", "-", "more"}, kRun},
      {{"-C"}, kRun, true},
      {{"--no-color"}, kRun, true},
      {{"--no"}, kRun, true},
      {{"--n"}, kRun, true},
      {{"-CC"}, kRun, true},
      {{"plain", "-C", "--", "--bogus"}, kRun, true},
      {{"--", "-C", "--help"}, kRun},
      {{"-h"}, kHelp},
      {{"--he"}, kHelp},
      {{"-Ch"}, kHelp, true},
      {{"-hx"}, kHelp},
      {{"--v"}, kVersion},
      {{"--version", "--bogus"}, kVersion},
      {{"--bogus", "--version"}, kRefuse, false, "unrecognized option '--bogus'"},
      {{"--bogus=1"}, kRefuse, false, "unrecognized option '--bogus=1'"},
      {{"--=x"}, kRefuse, false, "unrecognized option '--=x'"},
      {{"--help=yes"}, kRefuse, false, "option '--help' doesn't allow an argument"},
      {{"--no=1"}, kRefuse, false, "option '--no-color' doesn't allow an argument"},
      {{"-Cx", "-h"}, kRefuse, true, "invalid option -- 'x'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    const Options options = parse(c.arguments);
    EXPECT_EQ(options.request, c.request);
    EXPECT_EQ(options.noColor, c.noColor);
    EXPECT_EQ(options.refusal, c.refusal);
  }
}

TEST(CommandLine, MainsArgumentsLeaveTheProgramsNameOut) {
  // "-h" sits where the program's name belongs. If it were read as an option, help would end the
  // reading before "-C" and noColor would stay false.
  const std::array<const char*, 3> argv = {"-h", "-C", nullptr};
  EXPECT_EQ(readCommandLine(2, argv.data()).noColor, true);
  // A count of 0 means that there is not even a program name to skip, so the reader must not step
  // past the start of the array.
  EXPECT_EQ(readCommandLine(0, argv.data() + 2).request, Request::kRun);
}

// An abbreviation names an option only while no other begins with it; a
// name given whole is that option even where it begins another.
TEST(CommandLine, AnAbbreviationOfSeveralIsRefused) {
  // Each entry leaves a different mark on the options, which shows the one that was picked. "al"
  // begins both other names, "alph" fits only "alpha", and "alp" fits two.
  constexpr std::array<Option, 3> kTable{{
      {'a', "alpha", "", [](Options& o) { o.noColor = true; }},
      {'\0', "alps", "", [](Options& o) { o.request = Request::kHelp; }},
      {'\0', "al", "", [](Options& o) { o.request = Request::kVersion; }},
  }};
  EXPECT_EQ(parse({"--al"}, kTable).request, Request::kVersion);
  EXPECT_TRUE(parse({"--alph"}, kTable).noColor);
  const Options ambiguous = parse({"--alp"}, kTable);
  EXPECT_EQ(ambiguous.request, Request::kRefuse);
  EXPECT_EQ(ambiguous.refusal, "option '--alp' is ambiguous; possibilities: '--alpha' '--alps'");
}

// --help lists the table's options in its order, their descriptions in one
// column.
TEST(CommandLine, HelpListsTheTable) {
  // The second field opens the help text and the third ends up in its last line. An option without
  // a short letter is indented so that the long names still line up.
  const Program program{"tolvari", "Usage: tolvari\n", "man tolvari"};
  EXPECT_EQ(helpText(program),
            "Usage: tolvari\n"
            "\n"
            "Options:\n"
            "  -C, --no-color        draw without colour (as NO_COLOR does)\n"
            "  -h, --help            show this text and exit\n"
            "      --version         show the version and exit\n"
            "Any other option is refused; an argument that is no option is ignored.\n"
            "\n"
            "The manual: man tolvari\n");
  // The program's name appears twice, in front of the reason and in the hint, so both must come
  // from the same argument.
  EXPECT_EQ(refusalText("drlsize", "invalid option -- 'x'"),
            "drlsize: invalid option -- 'x'\nTry 'drlsize --help' for more information.\n");
}

struct QueryCase {
  std::vector<const char*> arguments;
  Request request;
  // The queries expected, in the order of the command line, each with its kind and its arguments.
  std::vector<Query> queries = {};
  bool tabSeparated = false;
  std::string refusal = {};
};

void PrintTo(const QueryCase& c, std::ostream* out) {
  for (const char* argument : c.arguments) *out << "'" << argument << "' ";
}

// A query option's arguments follow it, the first also after "=", whatever
// they begin with; the queries are kept in order and make the request an
// answer.
TEST(CommandLine, QueryOptionsTakeTheirArgumentsInEveryForm) {
  using enum Request;
  using enum QueryKind;
  // A query option takes the arguments it needs without looking at them, so "--roman --tsv" asks
  // for the value "--tsv" and tabSeparated stays false. "--thread=" passes one empty argument,
  // which is not the same as a missing one. "--tsv" may stand before its query, so its lack of one
  // can be told only after the whole line is read; the setting is still true in that refusal.
  const std::vector<QueryCase> cases = {
      {{"--thread", "1/4-20"}, kAnswer, {{kThread, {"1/4-20"}}}},
      {{"--thread=1/4-20"}, kAnswer, {{kThread, {"1/4-20"}}}},
      {{"--thr", "1/4-20"}, kAnswer, {{kThread, {"1/4-20"}}}},
      {{"--thread="}, kAnswer, {{kThread, {""}}}},
      {{"--convert", "3.3", "1"}, kAnswer, {{kConvert, {"3.3", "1"}}}},
      {{"--convert=3.3", "-1"}, kAnswer, {{kConvert, {"3.3", "-1"}}}},
      {{"--roman", "--tsv"}, kAnswer, {{kRoman, {"--tsv"}}}},
      {{"--tsv", "--gauge", "12", "-C", "--drill", ".25"},
       kAnswer,
       {{kGauge, {"12"}}, {kDrill, {".25"}}},
       true},
      {{"plain", "--list", "threads", "--", "--thread", "x"}, kAnswer, {{kList, {"threads"}}}},
      {{"--thread", "x", "--help"}, kHelp, {{kThread, {"x"}}}},
      {{"--thread"}, kRefuse, {}, false, "option '--thread' requires an argument"},
      {{"--convert", "3.3"},
       kRefuse,
       {},
       false,
       "option '--convert' requires two arguments: CONVERSION NUMBER"},
      {{"--t", "x"}, kRefuse, {}, false, "option '--t' is ambiguous; possibilities: '--tsv' '--thread'"},
      {{"--tsv"}, kRefuse, {}, true, "option '--tsv' needs a query, such as '--list conversions'"},
      {{"--tsv=1", "--list", "x"}, kRefuse, {}, false, "option '--tsv' doesn't allow an argument"},
  };
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c));
    // The default table has only the colour, help and version options, so the query options need
    // this one.
    const Options options = parse(c.arguments, kTolvariOptions);
    EXPECT_EQ(options.request, c.request);
    EXPECT_EQ(options.refusal, c.refusal);
    EXPECT_EQ(options.tabSeparated, c.tabSeparated);
    // The loop below indexes the parsed queries by the expected count, so a differing size must
    // stop the test here instead of reading past the end.
    ASSERT_EQ(options.queries.size(), c.queries.size());
    for (std::size_t i = 0; i < c.queries.size(); ++i) {
      EXPECT_EQ(options.queries[i].kind, c.queries[i].kind);
      EXPECT_EQ(options.queries[i].arguments, c.queries[i].arguments);
    }
  }
  // The drill program has its own queries only.
  EXPECT_EQ(parse({"--d", ".25"}, kDrillProgramOptions).request, kAnswer);
  EXPECT_EQ(parse({"--thread", "1/4-20"}, kDrillProgramOptions).refusal, "unrecognized option '--thread'");
}

}  // namespace
}  // namespace tolvari::command_line
