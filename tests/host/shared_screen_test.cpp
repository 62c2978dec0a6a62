#include "host/shared_screen.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/host_path.h"

namespace tolvari::host {
namespace {

using testing::kPortablePath;

int descriptorOf(const SharedScreen& page) {
  const std::string entry = page.environmentEntry();
  return std::stoi(entry.substr(entry.find('=') + 1));
}

// The page as a child joins it: a copy of the descriptor goes into this
// process's environment, as the child would have it, and the page is
// attached a second time.
std::unique_ptr<SharedScreen> joinedAsAChild(const SharedScreen& page) {
  const int copy = dup(descriptorOf(page));
  if (copy <= 2) return nullptr;
  setenv(SharedScreen::kVariable, std::to_string(copy).c_str(), 1);
  auto attached = SharedScreen::attach();
  unsetenv(SharedScreen::kVariable);
  if (attached == nullptr) close(copy);
  return attached;
}

// The child finds the page through the entry it gets in its environment,
// and each sees what the other drew once the owner offers its screen and
// takes the child's back.
TEST(SharedScreen, AChildAttachesThroughItsEnvironmentEntry) {
  const auto created = SharedScreen::create();
  ASSERT_NE(created, nullptr);
  const std::string entry = created->environmentEntry();
  ASSERT_EQ(entry.rfind(std::string(SharedScreen::kVariable) + "=", 0), 0u) << entry;
  // Creating does not touch this program's own environment.
  EXPECT_EQ(std::getenv(SharedScreen::kVariable), nullptr);
  const auto attached = joinedAsAChild(*created);
  ASSERT_NE(attached, nullptr);

  created->cells().cells[3][7] = {'Q', 0x1E};
  ASSERT_TRUE(created->offer());
  EXPECT_EQ(attached->cells().cells[3][7].code, 'Q');
  EXPECT_EQ(attached->cells().cells[3][7].attribute, 0x1E);
  attached->cells().cells[24][79] = {'Z', 0x4F};
  attached->cells().cursorRow = 12;
  ASSERT_TRUE(created->takeBack());
  EXPECT_EQ(created->cells().cells[24][79].code, 'Z');
  EXPECT_EQ(created->cells().cursorRow, 12);
}

// The owner tells a child that drew on the page from one that never joined
// it, for each child it offers the page to.
TEST(SharedScreen, TellsWhetherAChildJoinedSinceTheOffer) {
  const auto created = SharedScreen::create();
  ASSERT_NE(created, nullptr);
  ASSERT_TRUE(created->offer());
  ASSERT_TRUE(created->takeBack());
  EXPECT_FALSE(created->joined());
  const auto attached = joinedAsAChild(*created);
  ASSERT_NE(attached, nullptr);
  ASSERT_TRUE(created->takeBack());
  EXPECT_TRUE(created->joined());
  ASSERT_TRUE(created->offer());
  EXPECT_FALSE(created->joined());
}

// A child that shrinks or grows the page: the sealed page (Linux) refuses
// it; the portable page takes it, the owner's screen stays as it was,
// without a fault, and the next offer makes the page whole for the next
// child.
TEST(SharedScreen, APageResizedByTheChildLeavesTheOwnerWhole) {
  const auto created = SharedScreen::create();
  ASSERT_NE(created, nullptr);
  created->cells().cells[0][0] = {'A', 0x17};
  ASSERT_TRUE(created->offer());
  for (const off_t size : {off_t{0}, off_t{100}, off_t{1} << 20}) {
    SCOPED_TRACE(size);
    EXPECT_EQ(ftruncate(descriptorOf(*created), size) == 0, kPortablePath);
    EXPECT_EQ(created->takeBack(), !kPortablePath);
    EXPECT_EQ(created->cells().cells[0][0].code, 'A');
    ASSERT_TRUE(created->offer());
    const auto next = joinedAsAChild(*created);
    ASSERT_NE(next, nullptr) << "the page is not whole again";
    EXPECT_EQ(next->cells().cells[0][0].code, 'A');
  }
}

}  // namespace
}  // namespace tolvari::host
