// Where tolvari finds the drill program: beside its own executable (the
// build tree), else in ../libexec/tolvari from there (the installed tree);
// the folders of its resolved path, not of a link to it; never the current
// directory or the search path.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <ostream>
#include <string>

#include "install/install_support.h"

namespace tolvari::testing {
namespace {

namespace fs = std::filesystem;

// A tree of copies of the built programs, with tolvari in bin/.
class ChildProgramPath : public ::testing::Test {
 protected:
  void SetUp() override { copyInto(programFolder() + "/tolvari", bin()); }

  fs::path bin() const { return root_.path() / "bin"; }
  fs::path libexec() const { return root_.path() / "libexec" / "tolvari"; }
  void putDrillProgram(const fs::path& folder) const { copyInto(programFolder() + "/drlsize.ovl", folder); }
  // A drill program file that only leaves a mark when it runs.
  fs::path putDecoy(const fs::path& folder) const {
    fs::create_directories(folder);
    const fs::path mark = root_.path() / ("ran-" + folder.filename().string());
    std::ofstream(folder / "drlsize.ovl") << "#!/bin/sh\n: > '" << mark.string() << "'\n";
    chmod((folder / "drlsize.ovl").c_str(), 0755);
    return mark;
  }

  // Starts tolvari from program, chooses item 12 and expects the drill
  // program at expected to run, then leaves it and tolvari.
  void expectDrillProgramRuns(const fs::path& program, const fs::path& expected,
                              PtyTerminal::Options options = {}) const {
    options.program = program.string();
    PtyTerminal terminal(options);
    ASSERT_TRUE(reachMainMenu(terminal));
    EXPECT_EQ(chooseDrillLookup(terminal), fs::canonical(expected).string());
    ASSERT_TRUE(lookUpAndLeave(terminal));
    ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
    terminal.send("q\r");
    EXPECT_EQ(terminal.waitForExit(), 0);
  }

  TemporaryFolder root_;
};

TEST_F(ChildProgramPath, BesideTheExecutable) {
  putDrillProgram(bin());
  expectDrillProgramRuns(bin() / "tolvari", bin() / "drlsize.ovl");
}

TEST_F(ChildProgramPath, InTheLibexecFolder) {
  putDrillProgram(libexec());
  expectDrillProgramRuns(bin() / "tolvari", libexec() / "drlsize.ovl");
}

TEST_F(ChildProgramPath, BesideComesFirst) {
  putDrillProgram(bin());
  const fs::path mark = putDecoy(libexec());
  expectDrillProgramRuns(bin() / "tolvari", bin() / "drlsize.ovl");
  EXPECT_FALSE(fs::exists(mark));
}

// Started through a link in another folder, tolvari looks from the folder
// it really is in: a drill program beside the link is not its own.
TEST_F(ChildProgramPath, FromTheResolvedPath) {
  putDrillProgram(libexec());
  const fs::path elsewhere = root_.path() / "links" / "bin";
  const fs::path mark = putDecoy(elsewhere);
  putDecoy(root_.path() / "links" / "libexec" / "tolvari");
  fs::create_symlink(bin() / "tolvari", elsewhere / "tolvari");
  expectDrillProgramRuns(elsewhere / "tolvari", libexec() / "drlsize.ovl");
  EXPECT_FALSE(fs::exists(mark));
}

// Started by a bare name the shell found on the search path (after empty and
// "." entries), or by a path relative to the current directory, tolvari
// finds its own folder as when started by its full path; a drill program in
// the current directory is not its own.
struct StartedAs {
  const char* name;
  const char* command;  // run by sh -c, in the folder holding bin/
};

void PrintTo(const StartedAs& started, std::ostream* out) { *out << started.name; }

class ChildProgramPathStartedAs : public ChildProgramPath, public ::testing::WithParamInterface<StartedAs> {};

TEST_P(ChildProgramPathStartedAs, FindsItsOwnFolder) {
  putDrillProgram(bin());
  const fs::path mark = putDecoy(root_.path());
  PtyTerminal::Options options;
  options.arguments = {"-c", GetParam().command};
  options.workingDirectory = root_.path().string();
  options.environment.push_back("PATH=::.:" + bin().string());
  expectDrillProgramRuns("/bin/sh", bin() / "drlsize.ovl", options);
  EXPECT_FALSE(fs::exists(mark));
}

INSTANTIATE_TEST_SUITE_P(Names, ChildProgramPathStartedAs,
                         ::testing::Values(StartedAs{"ByNameOnThePath", "exec tolvari"},
                                           StartedAs{"ByRelativePath", "exec bin/tolvari"},
                                           StartedAs{"ByDotSlash", "cd bin && exec ./tolvari"}),
                         [](const ::testing::TestParamInfo<StartedAs>& test) {
                           return std::string(test.param.name);
                         });

// tolvari alone: drill programs in the current directory and on the search
// path are not run; the main menu comes back and everything else works.
TEST_F(ChildProgramPath, NeverTheCurrentDirectoryOrThePath) {
  const fs::path current = root_.path() / "current";
  const fs::path onPath = root_.path() / "on-path";
  const fs::path currentMark = putDecoy(current);
  const fs::path pathMark = putDecoy(onPath);
  PtyTerminal::Options options;
  options.program = (bin() / "tolvari").string();
  options.workingDirectory = current.string();
  options.environment.push_back("PATH=" + onPath.string() + ":.");
  PtyTerminal terminal(options);
  ASSERT_TRUE(reachMainMenu(terminal));
  terminal.send("12\r");
  terminal.settle();
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("1\r");
  ASSERT_TRUE(terminal.waitForText(19, 23, "Number of choice or (M)Main Menu?"));
  terminal.send("m\r");
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_FALSE(fs::exists(currentMark));
  EXPECT_FALSE(fs::exists(pathMark));
}

}  // namespace
}  // namespace tolvari::testing
