#include "tables/thread_table.h"

#include <gtest/gtest.h>

namespace tolvari {
namespace {

// The rows are shown whole, so their irregular spacing is part of the table:
// row 1's tap drill starts one character before the same drill in rows 45
// and 46.
TEST(ThreadTable, KeepsTheRowsThatAreAlignedOddly) {
  EXPECT_EQ(kThreadTable[0].find("3/64"), 36u);
  EXPECT_EQ(kThreadTable[44].find("3/64"), 37u);
  EXPECT_EQ(kThreadTable[45].find("3/64"), 37u);
}

}  // namespace
}  // namespace tolvari
