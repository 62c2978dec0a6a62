#include "codec/route_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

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
// For many places: single places, moved at most this far.
constexpr int kFarthestNearby = 3;

// The cheapest route of all, by dynamic programming over the sets of places
// visited and the place last visited (each set's places taken in rising
// order, so that of routes that cost the same the first found is kept).
class CheapestRoute {
 public:
  explicit CheapestRoute(RouteCosts& costs) : n_(costs.visits()), sets_(std::size_t{1} << n_) {
    for (int from = 0; from <= n_; ++from) {
      for (int to = 1; to <= n_ + 1; ++to)
        step_[from][to] = static_cast<std::int16_t>(from == to ? 0 : costs.at(from, to));
    }
  }

  std::vector<int> find() {
    best_.assign(sets_ * static_cast<std::size_t>(n_), kNone);
    previous_.assign(sets_ * static_cast<std::size_t>(n_), -1);
    for (int place = 0; place < n_; ++place) best_[at(std::size_t{1} << place, place)] = step_[0][place + 1];
    for (std::size_t set = 1; set < sets_; ++set) extend(set);
    return route(cheapestEnd());
  }

 private:
  static constexpr int kMost = kMostPlacesOrderedExactly;
  // Every route of them costs less than this.
  static constexpr int kNone = RouteCosts::kDearest * (kMost + 1) + 1;
  static_assert(kNone <= std::numeric_limits<std::int16_t>::max());

  std::size_t at(std::size_t set, int last) const {
    return set * static_cast<std::size_t>(n_) + static_cast<std::size_t>(last);
  }

  // Each route through set, ending at one of its places, taken on to a
  // place not in it.
  void extend(std::size_t set) {
    const std::size_t unvisited = (sets_ - 1) & ~set;
    for (std::size_t lasts = set; lasts != 0; lasts &= lasts - 1) {
      const int last = std::countr_zero(lasts);
      const int sofar = best_[at(set, last)];
      if (sofar == kNone) continue;
      for (std::size_t nexts = unvisited; nexts != 0; nexts &= nexts - 1) {
        const int next = std::countr_zero(nexts);
        const int total = sofar + step_[last + 1][next + 1];
        const std::size_t to = at(set | (std::size_t{1} << next), next);
        if (total < best_[to]) {
          best_[to] = static_cast<std::int16_t>(total);
          previous_[to] = static_cast<std::int16_t>(last);
        }
      }
    }
  }

  // The place the cheapest route through every place ends at, before the
  // end.
  int cheapestEnd() const {
    const std::size_t all = sets_ - 1;
    int last = 0;
    for (int place = 1; place < n_; ++place) {
      if (best_[at(all, place)] + step_[place + 1][n_ + 1] < best_[at(all, last)] + step_[last + 1][n_ + 1])
        last = place;
    }
    return last;
  }

  std::vector<int> route(int last) const {
    std::vector<int> order(static_cast<std::size_t>(n_));
    std::size_t set = sets_ - 1;
    for (int i = n_ - 1; i >= 0; --i) {
      order[static_cast<std::size_t>(i)] = last + 1;
      const int before = previous_[at(set, last)];
      set &= ~(std::size_t{1} << last);
      last = before;
    }
    return order;
  }

  int n_;
  std::size_t sets_;
  std::array<std::array<std::int16_t, kMost + 2>, kMost + 1> step_{};
  std::vector<std::int16_t> best_;
  std::vector<std::int16_t> previous_;
};

// A route improved by moving stretches of up to longest places elsewhere in
// it, up to farthest places away (keeping their own order), while any such
// move saves; cost(from, to) the cost of the step between two places.
template <typename Cost>
class MovingImprover {
 public:
  MovingImprover(const Cost& cost, const std::vector<int>& order, int longest, int farthest)
      : cost_(cost),
        n_(static_cast<int>(order.size())),
        longest_(std::min(longest, n_ - 1)),
        farthest_(farthest) {
    // route_[0] and route_[n + 1] are the start and the end.
    route_.reserve(order.size() + 2);
    route_.push_back(0);
    route_.insert(route_.end(), order.begin(), order.end());
    route_.push_back(n_ + 1);
    edge_.resize(route_.size());
    for (std::size_t at = 1; at < route_.size(); ++at) edge_[at] = cost_(route_[at - 1], route_[at]);
  }

  std::vector<int> improved() {
    if (longest_ >= 1) {
      failedAt_.assign(static_cast<std::size_t>(longest_) * static_cast<std::size_t>(n_ + 1), -1);
      // Each move made saves at least one: the loop ends.
      for (bool moved = true; moved;) {
        moved = false;
        for (int length = 1; length <= longest_; ++length) {
          for (int first = 1; first + length - 1 <= n_; ++first)
            moved = tryStretch(first, first + length - 1) || moved;
        }
      }
    }
    return {route_.begin() + 1, route_.end() - 1};
  }

 private:
  // A stretch found not to save when tried saves no more as long as the
  // places it was weighed against stay where they were: it is weighed again
  // only once a move has changed one of them.
  bool tryStretch(int first, int last) {
    const std::size_t stretch = static_cast<std::size_t>(last - first) * static_cast<std::size_t>(n_ + 1) +
                                static_cast<std::size_t>(first);
    if (const int failed = failedAt_[stretch]; failed >= 0 && !movedSince(failed, first, last)) return false;
    if (moveIfSaving(first, last)) return true;
    failedAt_[stretch] = static_cast<int>(moves_.size());
    return false;
  }

  // Whether a move since the one numbered since changed a place the stretch
  // at first..last is weighed against.
  bool movedSince(int since, int first, int last) const {
    const int lowest = std::max(0, first - farthest_ - 1);
    const int highest = std::min(n_ + 1, last + 1 + farthest_);
    for (std::size_t move = static_cast<std::size_t>(since); move < moves_.size(); ++move) {
      if (moves_[move].first <= highest && moves_[move].second >= lowest) return true;
    }
    return false;
  }

  // Moves the stretch at positions first..last to where that saves the most,
  // if anywhere: whether it did.
  bool moveIfSaving(int first, int last) {
    const int* const r = route_.data();
    const int firstPlace = r[first];
    const int lastPlace = r[last];
    // What taking the stretch out saves.
    const int out = edge_[first] + edge_[last + 1] - cost_(r[first - 1], r[last + 1]);
    // Put back between the places at positions at - 1 and at, outside the
    // stretch: what that costs more than the step it replaces.
    int bestAt = -1;
    int bestSaving = 0;
    const auto weigh = [&](int from, int to) {
      for (int at = from; at <= to; ++at) {
        const int in = cost_(r[at - 1], firstPlace) + cost_(lastPlace, r[at]) - edge_[at];
        if (out - in > bestSaving) {
          bestSaving = out - in;
          bestAt = at;
        }
      }
    };
    weigh(std::max(1, first - farthest_), first - 1);
    weigh(last + 2, std::min(n_ + 1, last + 1 + farthest_));
    if (bestAt < 0) return false;
    const auto begin = route_.begin();
    if (bestAt < first) {
      std::rotate(begin + bestAt, begin + first, begin + last + 1);
      moved(bestAt, last);
    } else {
      std::rotate(begin + first, begin + last + 1, begin + bestAt);
      moved(first, bestAt - 1);
    }
    return true;
  }

  // The places at positions first..last changed: so did the steps into
  // them and the one out.
  void moved(int first, int last) {
    moves_.emplace_back(first, last);
    for (int at = first; at <= last + 1; ++at) edge_[at] = cost_(route_[at - 1], route_[at]);
  }

  const Cost& cost_;
  int n_;
  int longest_;
  int farthest_;
  std::vector<int> route_;
  // edge_[at]: the cost of the step from the place at position at - 1 to
  // that at at.
  std::vector<int> edge_;
  // The positions each move made changed, from the first to the last.
  std::vector<std::pair<int, int>> moves_;
  // When each stretch (by length and first position) was last found not to
  // save, in moves made then; -1: never.
  std::vector<int> failedAt_;
};

template <typename Cost>
std::vector<int> improvedByMoving(const Cost& cost, const std::vector<int>& order, int longest,
                                  int farthest) {
  return MovingImprover<Cost>(cost, order, longest, farthest).improved();
}

// Each next place the one cheapest to reach from the last (of those that
// cost the same, the first).
template <typename Cost>
std::vector<int> nearestNext(const Cost& cost, int n) {
  std::vector<char> visited(static_cast<std::size_t>(n + 1), 0);
  std::vector<int> order;
  order.reserve(static_cast<std::size_t>(n));
  int last = 0;
  for (int i = 0; i < n; ++i) {
    int next = -1;
    int nextCost = RouteCosts::kDearest + 1;
    for (int place = 1; place <= n; ++place) {
      const int step = cost(last, place);
      if (visited[static_cast<std::size_t>(place)] == 0 && step < nextCost) {
        next = place;
        nextCost = step;
      }
    }
    visited[static_cast<std::size_t>(next)] = 1;
    order.push_back(next);
    last = next;
  }
  return order;
}

}  // namespace

std::int64_t routeCost(RouteCosts& costs, const std::vector<int>& order) {
  std::int64_t total = 0;
  int last = 0;
  for (const int place : order) {
    total += costs.at(last, place);
    last = place;
  }
  return total + costs.at(last, costs.visits() + 1);
}

std::vector<int> cheapRoute(RouteCosts& costs, std::vector<int> order) {
  if (costs.visits() <= 1) return order;
  std::vector<int> found;
  if (costs.visits() <= kMostPlacesOrderedExactly) {
    found = CheapestRoute(costs).find();
  } else {
    // Every step priced, then read as they stand.
    const int n = costs.visits();
    costs.priceAll();
    const std::int16_t* const entries = costs.data();
    const auto stride = static_cast<std::size_t>(costs.stride());
    const auto cost = [entries, stride](int from, int to) {
      return entries[static_cast<std::size_t>(from) * stride + static_cast<std::size_t>(to)];
    };
    found = improvedByMoving(cost, order, kLongestStretchMoved, kFarthestMove);
    std::vector<int> nearest =
        improvedByMoving(cost, nearestNext(cost, n), kLongestStretchMoved, kFarthestMove);
    if (routeCost(costs, nearest) < routeCost(costs, found)) found = std::move(nearest);
  }
  // Ties keep the order given.
  return routeCost(costs, found) < routeCost(costs, order) ? found : order;
}

std::vector<int> nearbyImproved(RouteCosts& costs, std::vector<int> order) {
  const auto cost = [&costs](int from, int to) { return costs.at(from, to); };
  return improvedByMoving(cost, order, 1, kFarthestNearby);
}

}  // namespace tolvari::codec
