#include "lower_bound.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

#include "codec/pen.h"
#include "console/cp437.h"

namespace tolvari::bench {

namespace {

constexpr int kTab = 8;

int digits(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }

// "ESC [ n X", with n left out when it is 1.
int sequence(int n) { return 3 + (n > 1 ? digits(n) : 0); }

int glyphBytes(std::uint8_t code) {
  const char32_t c = kCp437Glyphs[code];
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

// The glyph bytes of the cells of one row, summed up to each column, for the
// cost of writing a stretch again.
using RowSums = std::array<std::array<int, kScreenColumns + 1>, kScreenRows>;

RowSums rowSums(const ScreenCells& screen) {
  RowSums sums{};
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c)
      sums[r][c + 1] = sums[r][c] + glyphBytes(screen.cells[r][c].code);
  }
  return sums;
}

struct Position {
  int row;
  int column;
};

class Moves {
 public:
  Moves(const ScreenCells& screen, const BoundTerminal& terminal)
      : sums_(rowSums(screen)), terminal_(terminal) {}

  // From a cursor at from; afterWrap: a character was just written in the
  // last column, so the next one goes to the start of the next row.
  int cost(Position from, Position to, bool afterWrap) const {
    if (afterWrap && to.row == from.row + 1 && to.column == 0) return 0;
    if (from.row == to.row && from.column == to.column) return 0;
    return std::min(absolute(to),
                    vertical(to.row - from.row, to.row) + horizontal(to.row, from.column, to.column));
  }

 private:
  static int absolute(Position to) {
    return 3 + (to.row > 0 ? digits(to.row + 1) : 0) + (to.column > 0 ? 1 + digits(to.column + 1) : 0);
  }

  // Line feeds, reverse index, cursor up or down, or line address.
  int vertical(int down, int row) const {
    if (down == 0) return 0;
    int best = down > 0 ? std::min(down, sequence(down)) : sequence(-down);
    if (down == -1 && terminal_.reverseIndex) best = std::min(best, 2);
    if (terminal_.lineAddress) best = std::min(best, 3 + (row > 0 ? digits(row + 1) : 0));
    return best;
  }

  int horizontal(int row, int from, int to) const {
    if (from == to) return 0;
    if (to > from) return right(row, from, to);
    int best = std::min({from - to, sequence(from - to), 1 + right(row, 0, to)});  // backspaces, back, CR
    if (terminal_.columnAddress) best = std::min(best, 3 + (to > 0 ? digits(to + 1) : 0));
    return best;
  }

  // Forward: cursor forward, column address, tabs, or writing the cells
  // again, and mixes of tabs with either.
  int right(int row, int from, int to) const {
    if (from >= to) return 0;
    int best = std::min(sequence(to - from), rewrite(row, from, to));
    if (terminal_.columnAddress) best = std::min(best, 3 + digits(to + 1));
    if (!terminal_.tabs) return best;
    int tabs = 0;
    for (int at = (from / kTab + 1) * kTab; at <= to; at += kTab) {
      ++tabs;
      best = std::min(best, tabs + (at == to ? 0 : std::min(sequence(to - at), rewrite(row, at, to))));
    }
    return best;
  }

  int rewrite(int row, int from, int to) const { return sums_[row][to] - sums_[row][from]; }

  RowSums sums_;
  BoundTerminal terminal_;
};

// The SGR parameters' bytes for a PC colour as the foreground or the
// background: 3x or 9x and 4x or 10x in 16 colours, 38;5;n or 48;5;n in 256,
// 38;2;r;g;b or 48;2;r;g;b in 24-bit colour.
int colorBytes(int pc, bool foreground, codec::ColorMode mode) {
  const codec::PcColor& color = codec::kPcColors[static_cast<std::size_t>(pc)];
  switch (mode) {
    case codec::ColorMode::kSixteen:
      return foreground || color.ansi < 8 ? 2 : 3;
    case codec::ColorMode::kPalette256:
      return 5 + digits(color.palette256);
    case codec::ColorMode::kTrueColor:
      return 7 + digits(static_cast<int>(color.vga >> 16)) +
             digits(static_cast<int>((color.vga >> 8) & 0xFF)) + digits(static_cast<int>(color.vga & 0xFF));
    case codec::ColorMode::kPlain:
      return 0;
  }
  return 0;
}

int colorChange(std::optional<Attribute> from, Attribute to, codec::ColorMode mode) {
  if (mode == codec::ColorMode::kPlain) {
    // ESC [ m or ESC [ 7 m.
    if (from && *from == to) return 0;
    return to == kDefaultAttribute ? 3 : 4;
  }
  const int fg = foregroundOf(to);
  const int bg = backgroundOf(to);
  const int foreground = colorBytes(fg, true, mode);
  const int background = colorBytes(bg, false, mode);
  const int both = 4 + foreground + background;  // ESC [ f ; b m
  if (!from) return both;
  if (*from == to) return 0;
  if (foregroundOf(*from) == fg) return 3 + background;
  if (backgroundOf(*from) == bg) return 3 + foreground;
  return both;
}

// A stretch of changed cells of one row in one colour: a renderer writes it
// from its first cell to its last.
struct Stretch {
  Position start;
  Position end;  // where the cursor is after writing it
  bool wraps;    // it ends in the last column
  Attribute attribute;
};

constexpr std::int64_t kNever = std::numeric_limits<int>::max() / 4;

using Costs = std::vector<std::vector<std::int64_t>>;

struct Assignment {
  std::int64_t total;
  std::vector<std::size_t> successor;  // the column given each row
};

// The least total of cost[i][j] over the ways of giving each row i one column
// j, every column to one row (a square matrix; the Hungarian method, with
// potentials, in O(n^3)).
Assignment cheapestAssignment(const Costs& cost) {
  const std::size_t n = cost.size();
  std::vector<std::int64_t> u(n + 1, 0);
  std::vector<std::int64_t> v(n + 1, 0);
  std::vector<std::size_t> owner(n + 1, 0);  // the row given column j (1-based; 0: none)
  std::vector<std::size_t> way(n + 1, 0);
  for (std::size_t row = 1; row <= n; ++row) {
    owner[0] = row;
    std::size_t column = 0;
    std::vector<std::int64_t> least(n + 1, std::numeric_limits<std::int64_t>::max());
    std::vector<bool> used(n + 1, false);
    do {
      used[column] = true;
      const std::size_t i = owner[column];
      std::int64_t delta = std::numeric_limits<std::int64_t>::max();
      std::size_t next = 0;
      for (std::size_t j = 1; j <= n; ++j) {
        if (used[j]) continue;
        const std::int64_t reduced = cost[i - 1][j - 1] - u[i] - v[j];
        if (reduced < least[j]) {
          least[j] = reduced;
          way[j] = column;
        }
        if (least[j] < delta) {
          delta = least[j];
          next = j;
        }
      }
      for (std::size_t j = 0; j <= n; ++j) {
        if (used[j]) {
          u[owner[j]] += delta;
          v[j] -= delta;
        } else {
          least[j] -= delta;
        }
      }
      column = next;
    } while (owner[column] != 0);
    do {
      const std::size_t previous = way[column];
      owner[column] = owner[previous];
      column = previous;
    } while (column != 0);
  }
  Assignment assignment{0, std::vector<std::size_t>(n)};
  for (std::size_t j = 1; j <= n; ++j) {
    assignment.total += cost[owner[j] - 1][j - 1];
    assignment.successor[owner[j] - 1] = j - 1;
  }
  return assignment;
}

// The cheapest round trip through every place (place 0 the cursor: leaving
// it is the start, coming back the end), or a bound below it: branch and
// bound on the assignment relaxation, each branch taking away a cycle of its
// solution that leaves places out (one step of the cycle forbidden, the
// steps before it required). Best first: when the first solution that is one
// round trip comes up it is the cheapest; when the branches to try run over
// kMostBranches, the cheapest relaxation among those left bounds them all.
std::int64_t cheapestRoundTrip(const Costs& cost) {
  constexpr int kMostBranches = 400;
  struct Branch {
    std::int64_t bound;
    std::vector<std::pair<std::size_t, std::size_t>> forbidden;
    std::vector<std::pair<std::size_t, std::size_t>> required;
    std::vector<std::size_t> successor;
  };
  const std::size_t n = cost.size();
  const auto solve = [&](Branch& branch) {
    Costs restricted = cost;
    for (const auto& [from, to] : branch.forbidden) restricted[from][to] = kNever;
    for (const auto& [from, to] : branch.required) {
      for (std::size_t j = 0; j < n; ++j) {
        if (j != to) restricted[from][j] = kNever;
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (i != from) restricted[i][to] = kNever;
      }
    }
    Assignment assignment = cheapestAssignment(restricted);
    branch.bound = assignment.total;
    branch.successor = std::move(assignment.successor);
  };
  const auto dearer = [](const Branch& a, const Branch& b) { return a.bound > b.bound; };
  std::vector<Branch> open(1);
  solve(open.front());
  for (int tried = 0; !open.empty(); ++tried) {
    std::pop_heap(open.begin(), open.end(), dearer);
    Branch branch = std::move(open.back());
    open.pop_back();
    if (branch.bound >= kNever) continue;  // no way through at all
    if (tried == kMostBranches) return branch.bound;
    // The shortest cycle of the solution; none shorter than n: a round trip.
    std::vector<bool> seen(n, false);
    std::vector<std::size_t> shortest;
    for (std::size_t start = 0; start < n; ++start) {
      if (seen[start]) continue;
      std::vector<std::size_t> cycle;
      for (std::size_t at = start; !seen[at]; at = branch.successor[at]) {
        seen[at] = true;
        cycle.push_back(at);
      }
      if (shortest.empty() || cycle.size() < shortest.size()) shortest = cycle;
    }
    if (shortest.size() == n) return branch.bound;
    std::vector<std::pair<std::size_t, std::size_t>> steps;
    for (const std::size_t at : shortest) {
      const std::pair step{at, branch.successor[at]};
      if (std::find(branch.required.begin(), branch.required.end(), step) == branch.required.end())
        steps.push_back(step);
    }
    for (std::size_t k = 0; k < steps.size(); ++k) {
      Branch child{0, branch.forbidden, branch.required, {}};
      child.forbidden.push_back(steps[k]);
      child.required.insert(child.required.end(), steps.begin(),
                            steps.begin() + static_cast<std::ptrdiff_t>(k));
      solve(child);
      if (child.bound >= kNever) continue;
      open.push_back(std::move(child));
      std::push_heap(open.begin(), open.end(), dearer);
    }
  }
  return kNever;
}

}  // namespace

LowerBound::LowerBound(const ScreenCells& before, const BoundTerminal& terminal)
    : shown_(before),
      terminal_(terminal),
      shownUnknown_(!terminal.erasesInColor && terminal.colors != codec::ColorMode::kPlain) {
  for (auto& row : shown_.cells) {
    for (Cell& cell : row) cell.attribute = codec::renditionOf(cell.attribute, terminal_.colors);
  }
}

std::size_t LowerBound::next(const ScreenCells& wanted) {
  // What the terminal is to show: in the plain rendering, cells whose PC
  // colours differ may look the same.
  ScreenCells screen = wanted;
  for (auto& row : screen.cells) {
    for (Cell& cell : row) cell.attribute = codec::renditionOf(cell.attribute, terminal_.colors);
  }
  const auto changed = [&](int r, int c) {
    return shownUnknown_ || !(screen.cells[r][c] == shown_.cells[r][c]);
  };
  std::size_t glyphs = 0;
  std::vector<Stretch> stretches;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns;) {
      if (!changed(r, c)) {
        ++c;
        continue;
      }
      const int start = c;
      const Attribute a = screen.cells[r][c].attribute;
      for (; c < kScreenColumns && changed(r, c) && screen.cells[r][c].attribute == a; ++c) {
        glyphs += static_cast<std::size_t>(glyphBytes(screen.cells[r][c].code));
      }
      const bool wraps = c == kScreenColumns;
      stretches.push_back({{r, start}, {r, wraps ? kScreenColumns - 1 : c}, wraps, a});
    }
  }

  // The renderer's way through the screen: from the cursor through every
  // stretch, one after another, to the final cursor. Each step costs the
  // cheapest move from where the last stretch left the cursor to the next
  // one's start and the cheapest colour change between the two. Place 0 is
  // the cursor at the start and at the end.
  const Moves moves(screen, terminal_);
  const Position cursor{shown_.cursorRow, shown_.cursorColumn};
  const Position final{screen.cursorRow, screen.cursorColumn};
  const std::size_t places = stretches.size() + 1;
  auto firstColour = [&](Attribute a) {
    if (pens_.empty()) return colorChange(std::nullopt, a, terminal_.colors);
    int cheapest = std::numeric_limits<int>::max();
    for (const Attribute from : pens_) cheapest = std::min(cheapest, colorChange(from, a, terminal_.colors));
    return cheapest;
  };
  Costs cost(places, std::vector<std::int64_t>(places, kNever));
  for (std::size_t from = 0; from < places; ++from) {
    for (std::size_t to = 0; to < places; ++to) {
      if (from == to && places > 1) continue;
      const Position leaving = from == 0 ? cursor : stretches[from - 1].end;
      const bool wraps = from != 0 && stretches[from - 1].wraps;
      if (to == 0) {
        cost[from][to] = moves.cost(leaving, final, wraps);
        continue;
      }
      const Stretch& next = stretches[to - 1];
      const int colour = from == 0
                             ? firstColour(next.attribute)
                             : colorChange(stretches[from - 1].attribute, next.attribute, terminal_.colors);
      cost[from][to] = moves.cost(leaving, next.start, wraps) + colour;
    }
  }
  const auto route = static_cast<std::size_t>(cheapestRoundTrip(cost));

  std::vector<Attribute> used;
  for (const Stretch& s : stretches) {
    if (std::find(used.begin(), used.end(), s.attribute) == used.end()) used.push_back(s.attribute);
  }
  if (!used.empty()) pens_ = used;
  shown_ = screen;
  shownUnknown_ = false;
  return glyphs + route;
}

}  // namespace tolvari::bench
