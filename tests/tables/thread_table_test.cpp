/*
 * Compares chosen rows of the thread table with their exact text, blanks included, so that a row
 * whose columns stand unevenly is not tidied by mistake.
 */
#include "tables/thread_table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tolvari {
namespace {

TEST(ThreadTable, KeepsTheRowsThatAreAlignedOddly) {
  const struct {
    int row;
    std::string_view text;
  } cases[] = {
      {1, "  0-30       .0600       .0438      3/64    "},
      {16, "  .131-48    .1310       .1039      No.32   "},
      {23, "  7-36       .1510       .1149       1/8    "},
      {43, " 18-18       .2940       .2218      No. B   "},
      {44, " 18-20       .2940       .2290      No. D   "},
      {45, " 1/16-64     .0625       .0422       3/64   "},
      {46, " 1/16-72     .0625       .0445       3/64   "},
      {57, "11/64-32     .1719       .1313       9/64   "},
      {104, "  7/8-9      .8750       .7307      49/64   "},
      {111, "1 IN.-8     1.0000       .8276       7/8    "},
      {112, "1 IN.-12    1.0000       .8918      59/64   "},
      {113, "1 IN.-14    1.0000       .9072      15/16   "},
      {114, "1 IN.-27    1.0000       .9519      31/32   "},
  };
  // Rows count from 1, the array from 0: row 114 is read at index 113. Leading and trailing blanks
  // take part in the comparison.
  for (const auto& c : cases) EXPECT_EQ(kThreadTable[c.row - 1], c.text) << "row " << c.row;
  // Row 1's tap drill starts one character before the same drill in rows 45 and 46.
  EXPECT_EQ(kThreadTable[0].find("3/64"), 36u);
  // The search gives the first match, counted from 0. The size "1/16-64" that opens this row does
  // not contain "3/64", so 37 is the place of the drill.
  EXPECT_EQ(kThreadTable[44].find("3/64"), 37u);
  EXPECT_EQ(kThreadTable[45].find("3/64"), 37u);
}

}  // namespace
}  // namespace tolvari
