// The bitmap font a new xterm shows joins the screens' block and line
// characters: the title screen's frame of full blocks is solid, the main
// menu's double lines run unbroken from cell to cell.
#include <gtest/gtest.h>

#include "support/font_joins.h"
#include "support/x_script.h"

namespace tolvari {
namespace {

TEST(FontInXterm, TheBitmapFontJoinsTheBlocksAndLines) {
  const testing::FontJoins joins =
      testing::measureJoins(testing::tolvariInX(testing::XTerminal::Kind::kXterm, "xterm-256color"));
  EXPECT_GT(joins.blockPixels, 0);
  EXPECT_GT(joins.strokePixels, 0);
  EXPECT_TRUE(joins.joins()) << joins.describe();
}

}  // namespace
}  // namespace tolvari
