// Every function of tolvari, driven through a real terminal: each step must
// leave on the terminal exactly the screen the model shows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/handed_back.h"
#include "support/screen_script.h"

namespace tolvari {
namespace {

using testing::kTolvari;
using testing::programOptions;
using testing::PtyTerminal;
using testing::ScreenScript;

TEST(ConversionsInTheTerminal, OneConversionInEachMenu) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x");
  const struct {
    const char* menu;
    const char* choice;
    const char* number;
  } conversions[] = {{"1", "1", "1"},     {"2", "3", "2.5"},      {"3", "5", "-7"},  {"4", "2", "16"},
                     {"5", "4", "3.333"}, {"6", "1", "8"},        {"7", "2", "0.5"}, {"8", "1", "12"},
                     {"9", "3", "1000"},  {"13", "2", "37.77777"}};
  for (const auto& c : conversions) {
    script.line(c.menu).line(c.choice).line(c.number).line("M");
  }
}

TEST(ConversionsInTheTerminal, TheErrorBoxLeadsToTheMainMenuOrOut) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("1").line("1").line("abc");  // the error box
  script.type("x").type("M");                        // x is ignored, M goes to the main menu
  script.line("13").line("1").line("5.");
  script.press(VTERM_KEY_RIGHT, Key{77, true});  // the Right arrow reads as "M"
  script.line("2").line("1").line("");
  script.terminal().send("q");
  EXPECT_EQ(script.terminal().waitForExit(), 0);
  EXPECT_FALSE(script.terminal().alternateScreen());
}

TEST(ViewersInTheTerminal, ArrowsInBothCursorModesSpaceAndEnter) {
  for (const bool application : {false, true}) {
    ScreenScript script(programOptions(kTolvari));
    script.terminal().setApplicationCursorKeys(application);
    script.type("x").line("10");
    for (int i = 0; i < 6; ++i) script.press(VTERM_KEY_DOWN, Key{80, true});
    script.press(VTERM_KEY_UP, Key{72, true});
    script.press(VTERM_KEY_PAGEDOWN, Key{81, true});  // no paging: only a redraw
    script.type("\r").line("11");
    for (int i = 0; i < 5; ++i) script.press(VTERM_KEY_DOWN, Key{80, true});
    script.type(" ");
    script.press(VTERM_KEY_UP, Key{72, true});
    script.type(" ").type("\r");
  }
}

TEST(RomanInTheTerminal, BothDirectionsAndTheErrorBox) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("14").line("1").line("mcmxciv").line("2").line("1994");
  script.line("2").line("10001").type("k");  // error box, any key
  script.line("m");
}

TEST(DrillLookupInTheTerminal, PaintsOverTheMainMenuAndComesBackToIt) {
  ScreenScript script(programOptions(kTolvari));
  script.type("x").line("12");
  // The child's panel leaves the main menu's frame and divider around it.
  PtyTerminal& terminal = script.terminal();
  EXPECT_EQ(terminal.text(5, 0, 3), "╠══");
  EXPECT_EQ(terminal.text(0, 0, 1), "╔");
  script.line(".25").type("x").line("0.15625").line("3");  // out of range, then asks again
  script.line("1.99999").type("M");
  // Back at a freshly drawn main menu; what the child left in column 79 and
  // row 24 agrees too (the whole screen is compared).
  script.line("12").line("2").press(VTERM_KEY_RIGHT, Key{77, true});
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
}

// tolvari copied into a folder of its own, with whatever drill program file
// the test puts beside it.
class LoneTolvari : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tolvari-alone-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(testing::programFolder() + "/tolvari", folder_ / "tolvari",
                               std::filesystem::copy_options::overwrite_existing);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  PtyTerminal::Options options() const {
    PtyTerminal::Options o;
    o.program = (folder_ / "tolvari").string();
    return o;
  }

  // Chooses item 12 and expects the main menu back as if no drill program
  // had run: the typed "12" shows, then the redrawn menu covers it (a redraw
  // that reaches the terminal only once the menu reads its next choice).
  void expectMainMenuAfterItem12(ScreenScript& script) {
    script.type("12").type("\r");
    script.terminal().send("q\r");
    EXPECT_EQ(script.terminal().waitForExit(), 0);
  }

  std::filesystem::path folder_;
};

TEST_F(LoneTolvari, NoDrillProgramBesideItGivesBackTheMainMenu) {
  // A drill program in the current directory is never run.
  const std::filesystem::path elsewhere = folder_ / "elsewhere";
  std::filesystem::create_directories(elsewhere);
  std::ofstream(elsewhere / "drlsize.ovl") << "#!/bin/sh\necho ran >ran\n";
  chmod((elsewhere / "drlsize.ovl").c_str(), 0755);
  PtyTerminal::Options o = options();
  o.workingDirectory = elsewhere.string();
  ScreenScript script(o, false);
  script.type("x");
  expectMainMenuAfterItem12(script);
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "ran"));
}

TEST_F(LoneTolvari, ADrillProgramThatIsNoProgramGivesBackTheMainMenu) {
  {
    std::ofstream file(folder_ / "drlsize.ovl");
    file << "not a program\n";
  }
  for (const mode_t mode : {0644, 0755}) {
    chmod((folder_ / "drlsize.ovl").c_str(), mode);
    ScreenScript script(options(), false);
    script.type("x");
    expectMainMenuAfterItem12(script);
  }
}

TEST_F(LoneTolvari, ADrillProgramKilledHalfwayGivesBackACorrectMainMenu) {
  // A drill program that paints half an escape sequence and garbage over the
  // screen, then dies by a signal.
  {
    std::ofstream file(folder_ / "drlsize.ovl");
    file << "#!/bin/sh\nprintf 'garbage\\033[2J\\033[31;4' ; kill -9 $$\n";
  }
  chmod((folder_ / "drlsize.ovl").c_str(), 0755);
  // The whole screen is the main menu again, repainted from the model.
  ScreenScript script(options(), false);
  script.type("x");
  expectMainMenuAfterItem12(script);
}

TEST(DrillProgramAlone, RunsOnItsOwnScreenAndHandsTheTerminalBack) {
  PtyTerminal terminal(programOptions(testing::kDrlsize));
  ASSERT_TRUE(terminal.waitForText(9, 25, "Input decimal size wanted: "));
  EXPECT_TRUE(terminal.alternateScreen());
  terminal.send(".0059\r");
  ASSERT_TRUE(terminal.waitForText(11, 22, "            Exact Match!"));
  EXPECT_EQ(terminal.text(13, 30, 49), "Drill size: __ N.97");
  EXPECT_EQ(terminal.attribute(13, 30), makeAttribute(kYellow, kLightGrey));
  terminal.send("m");
  EXPECT_EQ(terminal.waitForExit(), 0);
  testing::expectHandedBack(terminal);
}

}  // namespace
}  // namespace tolvari
