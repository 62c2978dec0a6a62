/*
 * Starts a program from the main menu a hundred thousand times in one app, and checks that neither
 * stack depth nor heap use grows with the number of trips.
 */
#include <gtest/gtest.h>
#include <malloc.h>

#include "support/headless_tolvari.h"

namespace tolvari {
namespace {

using testing::HeadlessTolvari;

TEST(StateMachine, AHundredThousandTripsNeitherNestNorGrow) {
  HeadlessTolvari app;
  constexpr int kTrips = 100000;
  for (int i = 0; i < kTrips; ++i) app.keys.line("12");
  std::size_t heapAtHalf = 0;
  app.programs.whileRunning = [&] {
    if (app.programs.started.size() == kTrips / 2) heapAtHalf = mallinfo2().uordblks;
  };
  app.programs.started.reserve(kTrips);
  app.programs.stackPositions.reserve(kTrips);
  app.runFromMainMenu();
  ASSERT_EQ(app.programs.stackPositions.size(), static_cast<std::size_t>(kTrips));
  for (const void* position : app.programs.stackPositions) {
    // A trip nested in the one before would start deeper in the stack, at another address.
    ASSERT_EQ(position, app.programs.stackPositions.front());
  }
  // Heap in use at the last trip, less the trip records, matches the halfway mark.
  std::size_t heapAtEnd = 0;
  app.programs.whileRunning = [&] { heapAtEnd = mallinfo2().uordblks; };
  app.keys.line("12");
  app.runFromMainMenu();
  // Even two bytes kept per trip would add 100,000 over the second half, beyond these 65,536.
  EXPECT_LE(heapAtEnd, heapAtHalf + 64 * 1024);
}

}  // namespace
}  // namespace tolvari
