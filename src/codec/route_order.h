#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace tolvari::codec {

// The costs of going from place to place, for a route that starts at place
// 0, visits places 1 to n once each, and ends at place n + 1: cost(from, to)
// for from in 0..n and to in 1..n+1, from != to. Stored row by row, (n + 2)
// places a row: set one by one, or each priced once by a function.
class RouteCosts {
 public:
  // Dearer steps are taken as this dear: a step of a screen costs a few
  // dozen bytes, and two bytes a cost keep the table small.
  static constexpr int kDearest = 1000;

  explicit RouteCosts(int places)
      : visits_(places), cost_(static_cast<std::size_t>((places + 2) * (places + 2))) {}
  template <typename Price>
  RouteCosts(int places, const Price& price) : RouteCosts(places) {
    for (int from = 0; from <= places; ++from) {
      for (int to = 1; to <= places + 1; ++to) {
        if (to != from) set(from, to, price(from, to));
      }
    }
  }
  int visits() const { return visits_; }
  void set(int from, int to, int cost) {
    cost_[index(from, to)] = static_cast<std::int16_t>(std::min(cost, kDearest));
  }
  int at(int from, int to) const { return cost_[index(from, to)]; }
  // Row by row, stride() costs a row: for the loops that read them most.
  const std::int16_t* data() const { return cost_.data(); }
  int stride() const { return visits_ + 2; }

 private:
  std::size_t index(int from, int to) const { return static_cast<std::size_t>(from * (visits_ + 2) + to); }
  int visits_;
  std::vector<std::int16_t> cost_;
};

// What a route costs, visiting the places in that order (each of 1..n once)
// between 0 and n + 1.
std::int64_t routeCost(const RouteCosts& costs, const std::vector<int>& order);

// A cheap order to visit the places in, starting from order (the places
// 1..n in the order to keep when nothing is cheaper): the cheapest of all for
// a few places, else the order improved by moving stretches of it elsewhere
// as long as that saves, tried also from the nearest-place-next order. Never
// dearer than order itself.
std::vector<int> cheapRoute(const RouteCosts& costs, std::vector<int> order);

// The order of places 1..places improved by moving single places a few
// places elsewhere while that saves, each step priced by price(from, to)
// when first needed (a few steps of each place, not every pair): for many
// places, where working out every pair would take longer than it saves.
std::vector<int> nearbyImproved(int places, const std::function<int(int, int)>& price,
                                std::vector<int> order);

}  // namespace tolvari::codec
