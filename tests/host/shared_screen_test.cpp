#include "host/shared_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace tolvari::host {
namespace {

// The child finds the page through the entry it gets in its environment:
// here a copy of the descriptor goes into this process's environment, as the
// child would have it, and the page is attached a second time.
TEST(SharedScreen, AChildAttachesThroughItsEnvironmentEntry) {
  const auto created = SharedScreen::create();
  ASSERT_NE(created, nullptr);
  const std::string entry = created->environmentEntry();
  ASSERT_EQ(entry.rfind(std::string(SharedScreen::kVariable) + "=", 0), 0u) << entry;
  // Creating does not touch this program's own environment.
  EXPECT_EQ(std::getenv(SharedScreen::kVariable), nullptr);

  const int copy = dup(std::stoi(entry.substr(entry.find('=') + 1)));
  ASSERT_GT(copy, 2);
  ASSERT_EQ(setenv(SharedScreen::kVariable, std::to_string(copy).c_str(), 1), 0);
  const auto attached = SharedScreen::attach();
  unsetenv(SharedScreen::kVariable);
  ASSERT_NE(attached, nullptr);

  created->cells().cells[3][7] = {'Q', 0x1E};
  EXPECT_EQ(attached->cells().cells[3][7].code, 'Q');
  EXPECT_EQ(attached->cells().cells[3][7].attribute, 0x1E);
}

}  // namespace
}  // namespace tolvari::host
