// The order the renderer writes its pieces in: the cheapest of all for a
// few, never dearer than row order for more.
#include "codec/route_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace tolvari::codec {
namespace {

RouteCosts randomCosts(int places, std::mt19937& random) {
  RouteCosts costs(places);
  for (int from = 0; from <= places; ++from) {
    for (int to = 1; to <= places + 1; ++to) costs.set(from, to, static_cast<int>(random() % 20));
  }
  return costs;
}

std::vector<int> rowOrder(int places) {
  std::vector<int> order(static_cast<std::size_t>(places));
  std::iota(order.begin(), order.end(), 1);
  return order;
}

bool visitsEachOnce(std::vector<int> order, int places) {
  std::sort(order.begin(), order.end());
  return order == rowOrder(places);
}

TEST(RouteOrder, FindsTheCheapestOrderOfAFewPlaces) {
  std::mt19937 random(20270101);
  for (int places = 0; places <= 8; ++places) {
    for (int trial = 0; trial < 20; ++trial) {
      const RouteCosts costs = randomCosts(places, random);
      std::vector<int> every = rowOrder(places);
      std::int64_t cheapest = routeCost(costs, every);
      while (std::next_permutation(every.begin(), every.end()))
        cheapest = std::min(cheapest, routeCost(costs, every));
      const std::vector<int> found = cheapRoute(costs, rowOrder(places));
      ASSERT_TRUE(visitsEachOnce(found, places));
      EXPECT_EQ(routeCost(costs, found), cheapest) << places << " places, trial " << trial;
    }
  }
}

TEST(RouteOrder, ManyPlacesAreNeverDearerThanTheOrderGiven) {
  std::mt19937 random(20270102);
  for (const int places : {11, 17, 40, 128}) {
    const RouteCosts costs = randomCosts(places, random);
    const std::vector<int> given = rowOrder(places);
    const std::vector<int> found = cheapRoute(costs, given);
    ASSERT_TRUE(visitsEachOnce(found, places));
    EXPECT_LT(routeCost(costs, found), routeCost(costs, given)) << places << " places";
  }
}

// Places on a line, each step costing the distance: the given order is the
// cheapest, and a tie keeps it.
TEST(RouteOrder, KeepsTheOrderGivenWhenNothingIsCheaper) {
  for (const int places : {3, 12, 30}) {
    RouteCosts costs(places);
    for (int from = 0; from <= places; ++from) {
      for (int to = 1; to <= places + 1; ++to) costs.set(from, to, std::abs(to - from));
    }
    EXPECT_EQ(cheapRoute(costs, rowOrder(places)), rowOrder(places)) << places << " places";
  }
}

}  // namespace
}  // namespace tolvari::codec

namespace tolvari::codec {
namespace {

// Priced on demand, each pair once: an order never dearer than the one
// given, and a place a few places out of the way put back.
TEST(RouteOrder, PlacesMovedNearbyOnDemand) {
  std::mt19937 random(20270103);
  for (const int places : {12, 40, 90}) {
    const RouteCosts costs = randomCosts(places, random);
    int priced = 0;
    const auto price = [&](int from, int to) {
      ++priced;
      return costs.at(from, to);
    };
    const std::vector<int> found = nearbyImproved(places, price, rowOrder(places));
    ASSERT_TRUE(visitsEachOnce(found, places));
    EXPECT_LE(routeCost(costs, found), routeCost(costs, rowOrder(places))) << places << " places";
    EXPECT_LT(priced, (places + 1) * (places + 1)) << places << " places";
  }
  const int places = 20;
  RouteCosts line(places);
  for (int from = 0; from <= places; ++from) {
    for (int to = 1; to <= places + 1; ++to) line.set(from, to, std::abs(to - from));
  }
  std::vector<int> given = rowOrder(places);
  std::rotate(given.begin() + 5, given.begin() + 6, given.begin() + 8);  // place 6 two places late
  const auto price = [&](int from, int to) { return line.at(from, to); };
  EXPECT_EQ(nearbyImproved(places, price, given), rowOrder(places));
}

}  // namespace
}  // namespace tolvari::codec
