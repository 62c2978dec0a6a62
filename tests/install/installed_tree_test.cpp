// The installed tree, as `make install` or the Debian package lays it out:
// its tolvari answers --version and finds the drill program in its libexec
// folder; bin/drlsize runs the drill program alone; bash completes both
// programs' options. The tree is the one
// TOLVARI_INSTALLED_TREE names (the prefix folder of an install or of an
// unpacked package), else this build installed into a folder of the test's.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "install/install_support.h"

namespace tolvari::testing {
namespace {

namespace fs = std::filesystem;

class InstalledTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (const char* given = std::getenv("TOLVARI_INSTALLED_TREE"); given != nullptr && *given != '\0') {
      tree_ = new fs::path(given);
      return;
    }
    destination_ = new TemporaryFolder();
    const std::string command = "DESTDIR='" + destination_->path().string() +
                                "' '" TOLVARI_CMAKE_COMMAND "' --install '" TOLVARI_BUILD_FOLDER
                                "' --prefix /usr/local >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    tree_ = new fs::path(destination_->path() / "usr" / "local");
  }
  static void TearDownTestSuite() {
    delete tree_;
    delete destination_;
  }

  static fs::path tree() { return *tree_; }

 private:
  static inline fs::path* tree_ = nullptr;
  static inline TemporaryFolder* destination_ = nullptr;
};

TEST_F(InstalledTree, HasTheProgramsWhereTheyBelong) {
  const fs::path drill = tree() / "libexec" / "tolvari" / "drlsize.ovl";
  for (const fs::path& program : {tree() / "bin" / "tolvari", drill}) {
    struct stat status {};
    ASSERT_EQ(stat(program.c_str(), &status), 0) << program;
    EXPECT_TRUE(S_ISREG(status.st_mode) && (status.st_mode & 0111) == 0111) << program;
  }
  EXPECT_TRUE(fs::is_symlink(tree() / "bin" / "drlsize"));
  EXPECT_EQ(fs::canonical(tree() / "bin" / "drlsize"), fs::canonical(drill));
  EXPECT_FALSE(fs::exists(tree() / "bin" / "drlsize.ovl"));
}

TEST_F(InstalledTree, TolvariFindsTheDrillProgramInItsLibexecFolder) {
  PtyTerminal::Options options;
  options.program = (tree() / "bin" / "tolvari").string();
  options.arguments = {"--version"};
  {
    PtyTerminal version(options);
    EXPECT_EQ(version.waitForExit(), 0);
    EXPECT_EQ(version.output(), std::string("tolvari ") + kVersion + "\r\n");
  }
  options.arguments.clear();
  PtyTerminal terminal(options);
  ASSERT_TRUE(reachMainMenu(terminal));
  EXPECT_EQ(chooseDrillLookup(terminal),
            fs::canonical(tree() / "libexec" / "tolvari" / "drlsize.ovl").string());
  ASSERT_TRUE(lookUpAndLeave(terminal));
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

TEST_F(InstalledTree, DrlsizeRunsAlone) {
  PtyTerminal::Options options;
  options.program = (tree() / "bin" / "drlsize").string();
  options.arguments = {"--version"};
  {
    PtyTerminal version(options);
    EXPECT_EQ(version.waitForExit(), 0);
    EXPECT_EQ(version.output(), std::string("drlsize (tolvari) ") + kVersion + "\r\n");
  }
  options.arguments.clear();
  PtyTerminal terminal(options);
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  ASSERT_TRUE(lookUpAndLeave(terminal));
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_FALSE(terminal.alternateScreen());
}

// An install whose bin folder is a link to usr/bin, as on a system whose
// /bin links to /usr/bin when the prefix is "/": tolvari runs from usr/bin,
// and still finds the drill program the install put in libexec/tolvari; the
// drlsize link resolves.
TEST(MergedUsrInstall, TolvariFindsTheDrillProgramAndTheLinkResolves) {
  const TemporaryFolder prefix;
  fs::create_directories(prefix.path() / "usr" / "bin");
  fs::create_directory_symlink("usr/bin", prefix.path() / "bin");
  const std::string command = "'" TOLVARI_CMAKE_COMMAND "' --install '" TOLVARI_BUILD_FOLDER "' --prefix '" +
                              prefix.path().string() + "' >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const fs::path drill = prefix.path() / "libexec" / "tolvari" / "drlsize.ovl";
  ASSERT_TRUE(fs::exists(drill));
  ASSERT_TRUE(fs::exists(prefix.path() / "bin" / "drlsize")) << "the drlsize link points nowhere";
  EXPECT_EQ(fs::canonical(prefix.path() / "bin" / "drlsize"), fs::canonical(drill));

  PtyTerminal::Options options;
  options.program = (prefix.path() / "bin" / "tolvari").string();
  PtyTerminal terminal(options);
  ASSERT_TRUE(reachMainMenu(terminal));
  EXPECT_EQ(chooseDrillLookup(terminal), fs::canonical(drill).string());
  ASSERT_TRUE(lookUpAndLeave(terminal));
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

// $1 the completion file, $2 the command, $3 the line up to the cursor: what
// the file offers there.
constexpr const char* kCompletionScript = R"(
source "$1" || exit 3
spec=$(complete -p "$2") || exit 4
[[ $spec == *' -o '* ]] && exit 5
function=${spec#*-F }
function=${function%% *}
read -ra COMP_WORDS <<<"$3"
[[ $3 == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=$3
COMP_POINT=${#3}
"$function" "$2" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}")";

std::string offered(const fs::path& tree, const std::string& command, const std::string& line) {
  const fs::path file = tree / "share" / "bash-completion" / "completions" / command;
  const Ran ran = runWithoutTerminal(
      "/bin/bash", {"--norc", "--noprofile", "-c", kCompletionScript, "bash", file.string(), command, line});
  EXPECT_EQ(ran.status, 0) << line;
  EXPECT_EQ(ran.err, "") << line;
  return ran.out;
}

// The completion file of each program, sourced in bash as bash-completion's
// loader sources it, completes a command line: its options, and nothing else
// (no file names, nothing after "--").
TEST_F(InstalledTree, BashCompletesTheOptions) {
  struct Case {
    std::string line;
    std::string offered;
    std::string drillProgramOffers;
  };
  const std::vector<Case> cases = {
      {"--", "--help\n--version\n--no-color\n--tsv\n--convert\n--thread\n--gauge\n--drill\n--roman\n--list\n",
       "--help\n--version\n--no-color\n--tsv\n--drill\n--list\n"},
      {"-",
       "-h\n--help\n--version\n-C\n--no-color\n--tsv\n--convert\n--thread\n--gauge\n--drill\n--roman\n--"
       "list\n",
       "-h\n--help\n--version\n-C\n--no-color\n--tsv\n--drill\n--list\n"},
      {"--v", "--version\n", "--version\n"},
      {"plain --he", "--help\n", "--help\n"},
      {"--t", "--tsv\n--thread\n", "--tsv\n"},
      {"-- --", "", ""},
      {"plain ", "", ""},
      {"", "", ""},
  };
  for (const char* command : {"tolvari", "drlsize"}) {
    for (const Case& c : cases) {
      const std::string line = std::string(command) + " " + c.line;
      EXPECT_EQ(offered(tree(), command, line),
                command == std::string("tolvari") ? c.offered : c.drillProgramOffers)
          << line;
    }
  }
}

// The query options' values, which the completion has the program being
// completed list: each needs no quoting, and the program takes every one.
TEST_F(InstalledTree, BashCompletesTheQueriesValues) {
  const std::string tolvari = (tree() / "bin" / "tolvari").string();
  const std::string drlsize = (tree() / "bin" / "drlsize").string();
  const struct {
    std::string line;
    std::string offered;
  } cases[] = {
      {tolvari + " --thread 1/4", "1/4-20\n1/4-24\n1/4-27\n1/4-28\n1/4-32\n"},
      {tolvari + " --thread 1-", "1-56\n1-64\n1-72\n1-8\n1-12\n1-14\n1-27\n"},
      {tolvari + " --thr=.1", "--thr=.131-48\n"},
      {tolvari + " --convert inch", "inch-barleycorn\ninch-centimetres\ninch-millimetres\n"},
      {tolvari + " --convert sq.rods-r", "sq.rods-rood-r\n"},
      {tolvari + " --convert 13.", "13.1\n13.2\n13.3\n13.4\n13.5\n13.6\n"},
      // A label two menus share is offered by neither: their numbers name them.
      {tolvari + " --convert gallons-l", ""},
      {tolvari + " --convert 3.3 ", ""},
      {tolvari + " --gauge 7", "7/0\n7\n"},
      {tolvari + " --tsv --list ", "threads\ngauges\ndrills\nconversions\n"},
      {tolvari + " --drill ", ""},
      {drlsize + " --list ", "drills\n"},
      {drlsize + " --thread ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(offered(tree(), "tolvari", c.line), c.offered) << c.line;
  for (const char* option : {"--convert", "--thread", "--gauge", "--list"}) {
    SCOPED_TRACE(option);
    std::vector<std::string> arguments;
    std::istringstream values(offered(tree(), "tolvari", tolvari + " " + option + " "));
    for (std::string value; std::getline(values, value);) {
      EXPECT_EQ(value.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./-"),
                std::string::npos)
          << value;
      arguments.insert(arguments.end(), {option, value});
      if (std::string(option) == "--convert") arguments.push_back("1");
    }
    EXPECT_GE(arguments.size(), 8u);
    const Ran ran = runWithoutTerminal(tolvari, arguments);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, "");
  }
}

}  // namespace
}  // namespace tolvari::testing
