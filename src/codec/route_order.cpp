#include "codec/route_order.h"

#include <algorithm>
#include <limits>

namespace tolvari::codec {

namespace {

// Up to this many places the cheapest order of all is found, over every
// subset of them (2^n x n^2 steps).
constexpr int kMostPlacesOrderedExactly = 8;
// The longest stretch of the order moved in one piece, and how far: the
// places a piece of a screen is cheaper next to are seldom far from it in
// row order.
constexpr int kLongestStretchMoved = 3;
constexpr int kFarthestMove = 10;

// The cheapest route of all, by dynamic programming over the sets of places
// visited and the place last visited.
std::vector<int> cheapestRoute(const RouteCosts& costs) {
  const int n = costs.visits();
  const std::size_t sets = std::size_t{1} << n;
  // Every route of them costs less than this.
  constexpr int kNone = RouteCosts::kDearest * (kMostPlacesOrderedExactly + 1) + 1;
  static_assert(kNone <= std::numeric_limits<std::int16_t>::max());
  std::vector<std::int16_t> best(sets * static_cast<std::size_t>(n), kNone);
  std::vector<std::int8_t> previous(sets * static_cast<std::size_t>(n), -1);
  const auto at = [n](std::size_t set, int last) {
    return set * static_cast<std::size_t>(n) + static_cast<std::size_t>(last);
  };
  for (int place = 0; place < n; ++place)
    best[at(std::size_t{1} << place, place)] = static_cast<std::int16_t>(costs.at(0, place + 1));
  for (std::size_t set = 1; set < sets; ++set) {
    for (int last = 0; last < n; ++last) {
      const int sofar = best[at(set, last)];
      if (sofar == kNone) continue;
      for (int next = 0; next < n; ++next) {
        const std::size_t bit = std::size_t{1} << next;
        if ((set & bit) != 0) continue;
        const int total = sofar + costs.at(last + 1, next + 1);
        if (total < best[at(set | bit, next)]) {
          best[at(set | bit, next)] = static_cast<std::int16_t>(total);
          previous[at(set | bit, next)] = static_cast<std::int8_t>(last);
        }
      }
    }
  }
  const std::size_t all = sets - 1;
  int last = 0;
  for (int place = 1; place < n; ++place) {
    if (best[at(all, place)] + costs.at(place + 1, n + 1) < best[at(all, last)] + costs.at(last + 1, n + 1))
      last = place;
  }
  std::vector<int> order(static_cast<std::size_t>(n));
  std::size_t set = all;
  for (int i = n - 1; i >= 0; --i) {
    order[static_cast<std::size_t>(i)] = last + 1;
    const int before = previous[at(set, last)];
    set &= ~(std::size_t{1} << last);
    last = before;
  }
  return order;
}

// Moves stretches of up to longest places elsewhere in the order, up to
// farthest places away (keeping their own order), while any such move
// saves; cost(from, to) the cost of a step between two places.
template <typename Cost>
void improveByMoving(const Cost& cost, int longest, int farthest, std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  // route[0] and route[n + 1] are the start and the end.
  std::vector<int> route(static_cast<std::size_t>(n + 2));
  route[0] = 0;
  std::copy(order.begin(), order.end(), route.begin() + 1);
  route[static_cast<std::size_t>(n + 1)] = n + 1;
  const int* const r = route.data();
  // The cost of the step from the place at position from of the route to
  // that at position to.
  const auto step = [&](int from, int to) { return static_cast<std::int64_t>(cost(r[from], r[to])); };
  // Each accepted move saves at least one byte: the loop ends.
  for (bool improved = true; improved;) {
    improved = false;
    for (int length = 1; length <= std::min(longest, n - 1); ++length) {
      for (int first = 1; first + length - 1 <= n; ++first) {
        const int last = first + length - 1;
        // What taking the stretch out saves.
        const std::int64_t out = step(first - 1, first) + step(last, last + 1) - step(first - 1, last + 1);
        // Put back between the places at positions at - 1 and at, outside
        // the stretch.
        int bestAt = -1;
        std::int64_t bestSaving = 0;
        for (int at = std::max(1, first - farthest); at <= std::min(n + 1, last + 1 + farthest); ++at) {
          if (at >= first && at <= last + 1) continue;
          const std::int64_t in = step(at - 1, first) + step(last, at) - step(at - 1, at);
          if (out - in > bestSaving) {
            bestSaving = out - in;
            bestAt = at;
          }
        }
        if (bestAt < 0) continue;
        const auto begin = route.begin();
        if (bestAt < first) {
          std::rotate(begin + bestAt, begin + first, begin + last + 1);
        } else {
          std::rotate(begin + first, begin + last + 1, begin + bestAt);
        }
        improved = true;
      }
    }
  }
  std::copy(route.begin() + 1, route.end() - 1, order.begin());
}

void improveByMoving(const RouteCosts& costs, std::vector<int>& order) {
  const std::int16_t* const matrix = costs.data();
  const auto stride = static_cast<std::size_t>(costs.stride());
  improveByMoving(
      [matrix, stride](int from, int to) {
        return matrix[static_cast<std::size_t>(from) * stride + static_cast<std::size_t>(to)];
      },
      kLongestStretchMoved, kFarthestMove, order);
}

// Each next place the one cheapest to reach from the last.
std::vector<int> nearestNext(const RouteCosts& costs) {
  const int n = costs.visits();
  std::vector<bool> visited(static_cast<std::size_t>(n + 1), false);
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(n));
  int last = 0;
  for (int i = 0; i < n; ++i) {
    int next = -1;
    for (int place = 1; place <= n; ++place) {
      if (!visited[static_cast<std::size_t>(place)] &&
          (next < 0 || costs.at(last, place) < costs.at(last, next)))
        next = place;
    }
    visited[static_cast<std::size_t>(next)] = true;
    order.push_back(next);
    last = next;
  }
  return order;
}

}  // namespace

std::vector<int> nearbyImproved(int places, const std::function<int(int, int)>& price,
                                std::vector<int> order) {
  // Each place moved at most this far: the places of a screen's piece are
  // seldom far from it in the order given.
  constexpr int kFarthestNearby = 3;
  const auto stride = static_cast<std::size_t>(places + 2);
  std::vector<std::int16_t> priced(stride * stride, -1);
  const auto cost = [&](int from, int to) {
    std::int16_t& known = priced[static_cast<std::size_t>(from) * stride + static_cast<std::size_t>(to)];
    if (known < 0) known = static_cast<std::int16_t>(std::min(price(from, to), RouteCosts::kDearest));
    return known;
  };
  improveByMoving(cost, 1, kFarthestNearby, order);
  return order;
}

std::int64_t routeCost(const RouteCosts& costs, const std::vector<int>& order) {
  std::int64_t total = 0;
  int last = 0;
  for (const int place : order) {
    total += costs.at(last, place);
    last = place;
  }
  return total + costs.at(last, costs.visits() + 1);
}

std::vector<int> cheapRoute(const RouteCosts& costs, std::vector<int> order) {
  if (costs.visits() <= 1) return order;
  std::vector<int> found;
  if (costs.visits() <= kMostPlacesOrderedExactly) {
    found = cheapestRoute(costs);
  } else {
    found = order;
    improveByMoving(costs, found);
    std::vector<int> nearest = nearestNext(costs);
    improveByMoving(costs, nearest);
    if (routeCost(costs, nearest) < routeCost(costs, found)) found = std::move(nearest);
  }
  // Ties keep the order given.
  return routeCost(costs, found) < routeCost(costs, order) ? found : order;
}

}  // namespace tolvari::codec
