#include <gtest/gtest.h>

#include "numbers/error_flag.h"
#include "support/headless_tolvari.h"
#include "support/main_menu_picture.h"
#include "support/screen_text.h"

namespace tolvari {
namespace {

using testing::HeadlessTolvari;
using testing::mainMenuPicture;
using testing::ScreenPicture;

constexpr Attribute kFrame = testing::kMenuFrame;

TEST(DrillStart, StartsTheDrillProgramKeepsItsStatusAndRedrawsTheMenu) {
  const struct {
    int status;
    int flag;
  } cases[] = {{255, 255}, {0, 0}, {3, 3}};
  for (const auto& c : cases) {
    HeadlessTolvari app;
    app.programs.status = c.status;
    app.programs.whileRunning = [&] {
      app.screen.moveCursor(9, 52);
      app.screen.writeString("child");
      app.screen.moveCursor(24, 79);  // the child leaves the cursor in the corner
    };
    app.keys.line("12").line("q");
    EXPECT_TRUE(app.runFromMainMenu());
    EXPECT_EQ(errorFlag, c.flag);
    ASSERT_EQ(app.programs.started.size(), 1u);
    EXPECT_EQ(app.programs.started[0], "drlsize.ovl");
  }
  // This run has no "q", so it stops while the redrawn menu waits and its screen can be compared.
  HeadlessTolvari app;
  app.programs.whileRunning = [&] {
    app.screen.moveCursor(9, 52);
    app.screen.writeString("child");
  };
  app.keys.line("12");
  app.runFromMainMenu();
  ScreenPicture expected = mainMenuPicture(app.screen);
  expected.write(15, 54, "?", kFrame);
  EXPECT_EQ(testing::describeDifferences(app.screen, expected.screen()), "");
}

}  // namespace
}  // namespace tolvari
