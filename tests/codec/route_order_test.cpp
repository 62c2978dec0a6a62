// The order the renderer writes its pieces in: the cheapest of all for a
// few, never dearer than row order for more.
#include "codec/route_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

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
      RouteCosts costs = randomCosts(places, random);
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
    RouteCosts costs = randomCosts(places, random);
    const std::vector<int> given = rowOrder(places);
    const std::vector<int> found = cheapRoute(costs, given);
    ASSERT_TRUE(visitsEachOnce(found, places));
    EXPECT_LT(routeCost(costs, found), routeCost(costs, given)) << places << " places";
  }
}

// The most that moving a stretch of up to three places of the route
// elsewhere, up to ten places away, would save (0: no such move saves).
std::int64_t bestStretchMove(RouteCosts& costs, const std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  std::vector<int> route = {0};
  route.insert(route.end(), order.begin(), order.end());
  route.push_back(n + 1);
  const auto step = [&](int from, int to) {
    return static_cast<std::int64_t>(
        costs.at(route[static_cast<std::size_t>(from)], route[static_cast<std::size_t>(to)]));
  };
  std::int64_t best = 0;
  for (int length = 1; length <= std::min(3, n - 1); ++length) {
    for (int first = 1; first + length - 1 <= n; ++first) {
      const int last = first + length - 1;
      const std::int64_t out = step(first - 1, first) + step(last, last + 1) - step(first - 1, last + 1);
      for (int at = std::max(1, first - 10); at <= std::min(n + 1, last + 11); ++at) {
        if (at < first || at > last + 1)
          best = std::max(best, out - (step(at - 1, first) + step(last, at) - step(at - 1, at)));
      }
    }
  }
  return best;
}

TEST(RouteOrder, ManyPlacesEndWhereNoNearbyMoveOfAStretchSaves) {
  std::mt19937 random(20270104);
  for (const int places : {9, 11, 17, 26, 40}) {
    for (int trial = 0; trial < 10; ++trial) {
      RouteCosts costs = randomCosts(places, random);
      const std::vector<int> found = cheapRoute(costs, rowOrder(places));
      ASSERT_TRUE(visitsEachOnce(found, places));
      EXPECT_EQ(bestStretchMove(costs, found), 0) << places << " places, trial " << trial;
    }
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

// Costs read from a table as they are asked for, and which were asked.
class CountedPrices final : public RouteCosts::Prices {
 public:
  explicit CountedPrices(RouteCosts& table) : table_(table) {}
  int price(int from, int to) override {
    asked_.emplace_back(from, to);
    return table_.at(from, to);
  }
  int asked() const { return static_cast<int>(asked_.size()); }
  bool eachOnce() const {
    std::vector<std::pair<int, int>> pairs = asked_;
    std::sort(pairs.begin(), pairs.end());
    return std::adjacent_find(pairs.begin(), pairs.end()) == pairs.end();
  }

 private:
  RouteCosts& table_;
  std::vector<std::pair<int, int>> asked_;
};

// Priced on demand, each pair once: an order never dearer than the one
// given, and a place a few places out of the way put back.
TEST(RouteOrder, PlacesMovedNearbyOnDemand) {
  std::mt19937 random(20270103);
  for (const int places : {12, 40, 90}) {
    RouteCosts table = randomCosts(places, random);
    CountedPrices prices(table);
    RouteCosts costs(places, prices);
    const std::vector<int> found = nearbyImproved(costs, rowOrder(places));
    ASSERT_TRUE(visitsEachOnce(found, places));
    EXPECT_LE(routeCost(table, found), routeCost(table, rowOrder(places))) << places << " places";
    EXPECT_LT(prices.asked(), (places + 1) * (places + 1)) << places << " places";
    EXPECT_TRUE(prices.eachOnce()) << places << " places";
  }
  const int places = 20;
  RouteCosts line(places);
  for (int from = 0; from <= places; ++from) {
    for (int to = 1; to <= places + 1; ++to) line.set(from, to, std::abs(to - from));
  }
  std::vector<int> given = rowOrder(places);
  std::rotate(given.begin() + 5, given.begin() + 6, given.begin() + 8);  // place 6 two places late
  CountedPrices prices(line);
  RouteCosts costs(places, prices);
  EXPECT_EQ(nearbyImproved(costs, given), rowOrder(places));
}

}  // namespace
}  // namespace tolvari::codec
