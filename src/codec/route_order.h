#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvari::codec {

// The costs of going from place to place, for a route that starts at place
// 0, visits places 1 to n once each, and ends at place n + 1: cost(from, to)
// for from in 0..n and to in 1..n+1, from != to. The costs are set one by
// one, or each priced by a Prices when a search first needs it.
class RouteCosts {
 public:
  // Dearer steps are taken as this dear: a step of a screen costs a few
  // dozen bytes, and two bytes a cost keep the table small.
  static constexpr int kDearest = 1000;

  // What a step costs, worked out when first asked for.
  class Prices {
   public:
    virtual int price(int from, int to) = 0;

   protected:
    Prices() = default;
    Prices(const Prices&) = default;
    Prices& operator=(const Prices&) = default;
    ~Prices() = default;
  };

  // Every cost 0 until set.
  explicit RouteCosts(int places) : RouteCosts(places, nullptr, 0) {}
  // Every cost priced by prices when first needed (prices must outlive
  // this).
  RouteCosts(int places, Prices& prices) : RouteCosts(places, &prices, kUnpriced) {}

  int visits() const { return visits_; }
  void set(int from, int to, int cost) { cost_[index(from, to)] = static_cast<std::int16_t>(capped(cost)); }

  // The cost, priced if it was not yet.
  int at(int from, int to) {
    std::int16_t& cost = cost_[index(from, to)];
    if (cost < 0) cost = static_cast<std::int16_t>(capped(prices_->price(from, to)));
    return cost;
  }
  // Every cost priced (at once where they were set).
  void priceAll() {
    if (prices_ == nullptr) return;
    for (int from = 0; from <= visits_; ++from) {
      for (int to = 1; to <= visits_ + 1; ++to) {
        if (to != from) at(from, to);
      }
    }
  }

  // Row by row, stride() costs a row (each below 0 where not yet priced),
  // for the loops that read them most.
  const std::int16_t* data() const { return cost_.data(); }
  int stride() const { return visits_ + 2; }

 private:
  static constexpr std::int16_t kUnpriced = -1;
  static int capped(int cost) { return std::clamp(cost, 0, kDearest); }

  RouteCosts(int places, Prices* prices, std::int16_t initial)
      : visits_(places),
        prices_(prices),
        cost_(static_cast<std::size_t>(places + 2) * static_cast<std::size_t>(places + 2), initial) {}
  std::size_t index(int from, int to) const {
    return static_cast<std::size_t>(from) * static_cast<std::size_t>(visits_ + 2) +
           static_cast<std::size_t>(to);
  }

  int visits_;
  Prices* prices_;
  std::vector<std::int16_t> cost_;
};

// What a route costs, visiting the places in that order (each of 1..n once)
// between 0 and n + 1.
std::int64_t routeCost(RouteCosts& costs, const std::vector<int>& order);

// A cheap order to visit the places in, starting from order (the places
// 1..n in the order to keep when nothing is cheaper): the cheapest of all for
// a few places, else the order improved by moving stretches of it (up to
// three places, up to ten places away) elsewhere as long as that saves,
// tried also from the nearest-place-next order. Never dearer than order
// itself. Every cost is read, most of them many times: priced at once.
std::vector<int> cheapRoute(RouteCosts& costs, std::vector<int> order);

// The order improved by moving single places a few places elsewhere while
// that saves: a few steps of each place priced, not every pair, for many
// places, where working out every pair would take longer than it saves.
std::vector<int> nearbyImproved(RouteCosts& costs, std::vector<int> order);

}  // namespace tolvari::codec
