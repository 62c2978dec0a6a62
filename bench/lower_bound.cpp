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
// The branches searched for the cheapest way through a screen's units, and
// for each other way of drawing it that its relaxation alone does not rule
// out (an erase first, a scroll first).
constexpr int kMostBranches = 400;
constexpr int kMostBranchesOtherWays = 100;
constexpr int kLastColumn = kScreenColumns - 1;
constexpr int kCells = kScreenRows * kScreenColumns;

int digits(int n) {
  int count = 1;
  for (; n >= 10; n /= 10) ++count;
  return count;
}

// "ESC [ n X", with n left out when it is 1.
int sequence(int n) { return 3 + (n > 1 ? digits(n) : 0); }

int glyphBytes(std::uint8_t code) {
  const char32_t c = kCp437Glyphs[code];
  return c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
}

int rowOf(int cell) { return cell / kScreenColumns; }
int columnOf(int cell) { return cell % kScreenColumns; }

struct Position {
  int row;
  int column;
};

// The glyph bytes of the cells of one row, summed up to each column, for the
// cost of writing a stretch again.
using RowSums = std::array<std::array<int, kScreenColumns + 1>, kScreenRows>;

class Moves {
 public:
  Moves(const ScreenCells& screen, const BoundTerminal& terminal) : terminal_(terminal) {
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c)
        sums_[r][c + 1] = sums_[r][c] + glyphBytes(screen.cells[r][c].code);
    }
  }

  // From a cursor at from; afterWrap: a character was just written in the
  // last column, so the next one goes to the start of the next row.
  int cost(Position from, Position to, bool afterWrap) const {
    if (afterWrap && to.row == from.row + 1 && to.column == 0) return 0;
    if (from.row == to.row && from.column == to.column) return 0;
    int best = std::min(absolute(to),
                        vertical(to.row - from.row, to.row) + horizontal(to.row, from.column, to.column));
    // Writing the rest of the row again and going on past its end.
    if (terminal_.autoMargin && to.row == from.row + 1)
      best = std::min(best, rewrite(from.row, from.column, kScreenColumns) + rewrite(to.row, 0, to.column));
    return best;
  }

  // From a cursor somewhere on a row, its column free (after a scroll, for
  // a bound).
  int costFromRow(int row, Position to) const {
    return std::min(absolute(to), vertical(to.row - row, to.row));
  }

 private:
  static int absolute(Position to) {
    return 3 + (to.row > 0 ? digits(to.row + 1) : 0) + (to.column > 0 ? 1 + digits(to.column + 1) : 0);
  }

  // Line feeds, reverse index, cursor up or down, or line address.
  int vertical(int down, int row) const {
    if (down == 0) return 0;
    int best = down > 0 ? std::min(down, sequence(down)) : sequence(-down);
    if (down < 0 && terminal_.reverseIndex) best = std::min(best, -2 * down);
    if (terminal_.lineAddress) best = std::min(best, 3 + (row > 0 ? digits(row + 1) : 0));
    return best;
  }

  int horizontal(int row, int from, int to) const {
    if (from == to) return 0;
    if (to > from) return right(row, from, to);
    int best = std::min({from - to, sequence(from - to), 1 + right(row, 0, to)});  // backspaces, back, CR
    if (terminal_.columnAddress) best = std::min(best, 3 + (to > 0 ? digits(to + 1) : 0));
    if (terminal_.backTab) {
      // Back tabs to the first stop at or after the column, then back or on.
      const int stop = (to + kTab - 1) / kTab * kTab;
      if (stop < from) {
        const int tabs = (from - 1) / kTab - stop / kTab + 1;
        best = std::min(best, 3 * tabs + std::min(stop - to, sequence(stop - to)) * (stop > to ? 1 : 0));
      }
    }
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

  RowSums sums_{};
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
    case codec::ColorMode::kEightBold:
    case codec::ColorMode::kEight:
      return 2;
    case codec::ColorMode::kPalette256:
      return 5 + digits(color.palette256);
    case codec::ColorMode::kTrueColor:
      return 7 + digits(static_cast<int>(color.vga >> 16)) +
             digits(static_cast<int>((color.vga >> 8) & 0xFF)) + digits(static_cast<int>(color.vga & 0xFF));
    case codec::ColorMode::kPlain:
    case codec::ColorMode::kPlainUnmarked:
      return 0;
  }
  return 0;
}

int colorChange(std::optional<Attribute> from, Attribute to, codec::ColorMode mode) {
  if (from && *from == to) return 0;
  // ESC [ m: the default colours, which read as light grey on black, and
  // the plain rendering's normal video; ESC [ 7 m its reverse video.
  if (to == kDefaultAttribute) return 3;
  if (mode == codec::ColorMode::kPlain) return 4;
  const int fg = foregroundOf(to);
  const int bg = backgroundOf(to);
  const int foreground = colorBytes(fg, true, mode);
  const int background = colorBytes(bg, false, mode);
  const int both = 4 + foreground + background;  // ESC [ f ; b m
  if (!from) return both;
  if (foregroundOf(*from) == fg) return 3 + background;
  if (backgroundOf(*from) == bg) return 3 + foreground;
  return both;
}

constexpr std::int64_t kNever = std::numeric_limits<int>::max() / 4;

// A square matrix of costs, row by row.
struct Costs {
  explicit Costs(std::size_t size) : n(size), at(size * size, kNever) {}
  std::int64_t& operator()(std::size_t i, std::size_t j) { return at[i * n + j]; }
  std::int64_t operator()(std::size_t i, std::size_t j) const { return at[i * n + j]; }
  std::size_t n;
  std::vector<std::int64_t> at;
};

// The least total of cost(i, j) over the ways of giving each row i one
// column j, every column to one row (the Hungarian method, with potentials,
// in O(n^3)); successor gets the column given each row.
std::int64_t cheapestAssignment(const Costs& cost, std::vector<std::size_t>& successor) {
  const std::size_t n = cost.n;
  std::vector<std::int64_t> u(n + 1, 0);
  std::vector<std::int64_t> v(n + 1, 0);
  std::vector<std::size_t> owner(n + 1, 0);  // the row given column j (1-based; 0: none)
  std::vector<std::size_t> way(n + 1, 0);
  std::vector<std::int64_t> least(n + 1);
  std::vector<char> used(n + 1);
  for (std::size_t row = 1; row <= n; ++row) {
    owner[0] = row;
    std::size_t column = 0;
    std::fill(least.begin(), least.end(), std::numeric_limits<std::int64_t>::max());
    std::fill(used.begin(), used.end(), 0);
    do {
      used[column] = 1;
      const std::size_t i = owner[column];
      std::int64_t delta = std::numeric_limits<std::int64_t>::max();
      std::size_t next = 0;
      const std::int64_t* const costs = &cost.at[(i - 1) * n];
      for (std::size_t j = 1; j <= n; ++j) {
        if (used[j] != 0) continue;
        const std::int64_t reduced = costs[j - 1] - u[i] - v[j];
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
        if (used[j] != 0) {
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
  std::int64_t total = 0;
  successor.assign(n, 0);
  for (std::size_t j = 1; j <= n; ++j) {
    total += cost(owner[j] - 1, j - 1);
    successor[owner[j] - 1] = j - 1;
  }
  return total;
}

// The cheapest round trip through every place (place 0 the cursor: leaving
// it is the start, coming back the end), or a bound below it: branch and
// bound on the assignment relaxation, each branch taking away a cycle of its
// solution that leaves places out (one step of the cycle forbidden, the
// steps before it required). Best first: when the first solution that is one
// round trip comes up it is the cheapest; when the branches to try run over
// mostBranches, the cheapest relaxation among those left bounds them all.
std::int64_t cheapestRoundTrip(const Costs& cost, int mostBranches) {
  struct Branch {
    std::int64_t bound;
    std::vector<std::pair<std::size_t, std::size_t>> forbidden;
    std::vector<std::pair<std::size_t, std::size_t>> required;
    std::vector<std::size_t> successor;
  };
  const std::size_t n = cost.n;
  Costs restricted(n);
  const auto solve = [&](Branch& branch) {
    restricted.at = cost.at;
    for (const auto& [from, to] : branch.forbidden) restricted(from, to) = kNever;
    for (const auto& [from, to] : branch.required) {
      for (std::size_t j = 0; j < n; ++j) {
        if (j != to) restricted(from, j) = kNever;
      }
      for (std::size_t i = 0; i < n; ++i) {
        if (i != from) restricted(i, to) = kNever;
      }
    }
    branch.bound = cheapestAssignment(restricted, branch.successor);
  };
  const auto dearer = [](const Branch& a, const Branch& b) { return a.bound > b.bound; };
  std::vector<Branch> open(1);
  solve(open.front());
  for (int tried = 0; !open.empty(); ++tried) {
    std::pop_heap(open.begin(), open.end(), dearer);
    Branch branch = std::move(open.back());
    open.pop_back();
    if (branch.bound >= kNever) continue;  // no way through at all
    if (tried == mostBranches) return branch.bound;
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

// What the terminal shows before a screen: the cells (as renditions), rows
// a scroll brought in blank, and whether nothing is known of it.
struct Shown {
  ScreenCells cells;
  // Cells an erase left blank: in that rendition, or in any it can
  // (kAnyBlank); kNotErased where none did.
  std::array<std::int16_t, kCells> erased = filled(kNotErased);
  static constexpr std::int16_t kNotErased = -1;
  static constexpr std::int16_t kAnyBlank = -2;
  static std::array<std::int16_t, kCells> filled(std::int16_t value) {
    std::array<std::int16_t, kCells> cells{};
    cells.fill(value);
    return cells;
  }
  bool unknown = false;
};

// Where the cursor starts: a cell, or anywhere on a row.
struct Start {
  Position position;
  bool anyColumn = false;
};

// A unit: changed cells from first to last (cells of the screen counted
// row by row), one rendition; its cells from extFirst to extLast are the
// same glyph as its ends where they are not changed, so an erase or a repeat
// may begin or end there.
struct Unit {
  int first;
  int last;
  int extFirst;
  int extLast;
  Attribute rendition;
  bool opens;  // a repeat or an erase may make some of it
  std::int64_t content = 0;
};

// One screen's bound over what is shown, from a start.
class StepBound {
 public:
  StepBound(const BoundTerminal& terminal, const ScreenCells& wanted, const Shown& shown)
      : terminal_(terminal), wanted_(wanted), moves_(wanted, terminal) {
    for (int cell = 0; cell < kCells; ++cell) {
      const Cell& want = at(cell);
      const Cell& have = shown.cells.cells[rowOf(cell)][columnOf(cell)];
      changed_[static_cast<std::size_t>(cell)] =
          shown.unknown || changedOver(want, have, shown.erased[static_cast<std::size_t>(cell)]);
    }
  }

  // The units and what each costs to write.
  void cut() {
    units_.clear();
    for (int cell = 0; cell < kCells;) {
      if (!changed(cell)) {
        ++cell;
        continue;
      }
      Unit unit{cell, cell, cell, cell, at(cell).attribute, false};
      while (cell + 1 < kCells && changed(cell + 1) && rowOf(cell + 1) == rowOf(unit.first) &&
             at(cell + 1).attribute == unit.rendition)
        ++cell;
      unit.last = cell;
      ++cell;
      // Joined to the unit before where every cell between is its last
      // glyph (a repeat or an erase can make them all at once).
      if (!units_.empty() && joins(units_.back(), unit)) {
        units_.back().last = unit.last;
      } else {
        units_.push_back(unit);
      }
    }
    for (Unit& unit : units_) {
      while (unit.extFirst > lineStart(unit.first) && !changed(unit.extFirst - 1) &&
             same(unit.extFirst - 1, unit.first))
        --unit.extFirst;
      unit.extLast = unit.last;
      while (unit.extLast + 1 < lineEnd(unit.last) && !changed(unit.extLast + 1) &&
             same(unit.extLast + 1, unit.last))
        ++unit.extLast;
      unit.content = content(unit);
    }
  }

  std::int64_t contentTotal() const {
    std::int64_t total = 0;
    for (const Unit& unit : units_) total += unit.content;
    return total;
  }

  // The cheapest way through the units, from the start to the final cursor,
  // with the colours, and the units' own cost.
  // Searching at most that many branches (0: the relaxation alone).
  std::int64_t total(const Start& start, Position final, const std::vector<Attribute>& pens,
                     int branches = kMostBranches) const {
    const std::size_t places = units_.size() + 1;
    const auto firstColour = [&](Attribute a) {
      if (pens.empty()) return colorChange(std::nullopt, a, terminal_.colors);
      int cheapest = std::numeric_limits<int>::max();
      for (const Attribute from : pens) cheapest = std::min(cheapest, colorChange(from, a, terminal_.colors));
      return cheapest;
    };
    Costs cost(places);
    for (std::size_t from = 0; from < places; ++from) {
      for (std::size_t to = 0; to < places; ++to) {
        if (from == to && places > 1) continue;
        if (from == 0 && to == 0) {
          cost(0, 0) = start.anyColumn ? moves_.costFromRow(start.position.row, final)
                                       : moves_.cost(start.position, final, false);
          continue;
        }
        if (to == 0) {
          cost(from, 0) = leave(units_[from - 1], {final.row, final.column, final.column});
          continue;
        }
        const Unit& next = units_[to - 1];
        const int colour = from == 0
                               ? firstColour(next.rendition)
                               : colorChange(units_[from - 1].rendition, next.rendition, terminal_.colors);
        const std::int64_t move = from == 0 ? enterFrom(start, next) : between(units_[from - 1], next);
        cost(from, to) = move + colour;
      }
    }
    return contentTotal() + cheapestRoundTrip(cost, branches);
  }

  std::vector<Attribute> renditionsUsed() const {
    std::vector<Attribute> used;
    for (const Unit& unit : units_) {
      if (std::find(used.begin(), used.end(), unit.rendition) == used.end()) used.push_back(unit.rendition);
    }
    return used;
  }

  const Moves& moves() const { return moves_; }

 private:
  // A stretch of cells in one row, as places the cursor can be at.
  struct Span {
    int row;
    int from;
    int to;
  };

  const Cell& at(int cell) const { return wanted_.cells[rowOf(cell)][columnOf(cell)]; }
  bool changedOver(const Cell& want, const Cell& have, std::int16_t erasedAs) const {
    if (erasedAs == Shown::kAnyBlank) return !erasable(want);
    if (erasedAs >= 0) return !(want.code == ' ' && want.attribute == erasedAs);
    return !(want == have);
  }
  bool changed(int cell) const { return changed_[static_cast<std::size_t>(cell)]; }
  bool same(int a, int b) const { return at(a) == at(b); }
  // A blank an erase leaves: in any colour where the terminal erases in
  // colour, else in the default colours (which read as light grey on black).
  bool erasable(const Cell& cell) const {
    return cell.code == ' ' && (terminal_.erasesInColor || cell.attribute == kDefaultAttribute);
  }
  // How far writing can run on from a cell: past the end of its row where
  // the terminal wraps there.
  int lineStart(int cell) const { return terminal_.autoMargin ? 0 : rowOf(cell) * kScreenColumns; }
  int lineEnd(int cell) const { return terminal_.autoMargin ? kCells : (rowOf(cell) + 1) * kScreenColumns; }

  bool joins(const Unit& before, const Unit& unit) const {
    if (before.rendition != unit.rendition) return false;
    if (!terminal_.autoMargin && rowOf(before.last) != rowOf(unit.first)) return false;
    for (int cell = before.last + 1; cell <= unit.first; ++cell) {
      if (!same(cell, before.last)) return false;
    }
    return true;
  }

  // The cheapest way of writing a unit's changed cells: each glyph, or a run
  // of one glyph repeated after its first, or blanks erased, in any mix.
  // What the cells up to each one cost never falls from one to the next, and
  // a repeat's or an erase's bytes grow only with the digits of its count: of
  // the places an operation ending at a cell can begin at, only the first
  // of each count's number of digits can be cheapest.
  std::int64_t content(Unit& unit) const {
    const int length = unit.extLast - unit.extFirst + 1;
    std::vector<std::int64_t> cost(static_cast<std::size_t>(length + 1), 0);
    const auto before = [&](int j) { return cost[static_cast<std::size_t>(j - unit.extFirst)]; };
    int runStart = unit.extFirst;  // of the cells equal to the current one
    for (int i = unit.extFirst; i <= unit.extLast; ++i) {
      if (i > unit.extFirst && !same(i, i - 1)) runStart = i;
      const auto k = static_cast<std::size_t>(i - unit.extFirst + 1);
      std::int64_t best = cost[k - 1] + (changed(i) ? glyphBytes(at(i).code) : 0);
      const bool blank = erasable(at(i));
      const int rowStart = std::max(runStart, rowOf(i) * kScreenColumns);
      for (int most = 1;; most *= 10) {
        // Counts up to most - 1 after the first glyph (a repeat), up to most
        // (an erase).
        if (terminal_.repeat && i - runStart >= 1) {
          const int j = std::max(runStart, i - std::max(1, most - 1));
          best = std::min(best, before(j) + glyphBytes(at(j).code) + sequence(i - j));
          unit.opens = true;
        }
        if (blank && terminal_.eraseCharacters) {
          const int j = std::max(rowStart, i - std::max(1, most - 1) + 1);
          best = std::min(best, before(j) + sequence(i - j + 1));
          unit.opens = true;
        }
        if (i - most < runStart) break;
      }
      if (blank && terminal_.eraseLine && columnOf(i) == kLastColumn) {
        best = std::min<std::int64_t>(best, before(rowStart) + 3);
        unit.opens = true;
      }
      cost[k] = best;
    }
    return cost.back();
  }

  // The cells, row by row, between two of the screen's cells (last: just
  // past it), cut into the rows they lie in.
  static std::vector<Span> spans(int first, int last) {
    std::vector<Span> out;
    // Past the last cell of all: the cursor waits in it.
    if (first >= kCells) return {{kScreenRows - 1, kLastColumn, kLastColumn}};
    last = std::min(last, kCells - 1);
    for (int cell = first; cell <= last;) {
      const int row = std::min(rowOf(cell), kScreenRows - 1);
      const int end = std::min(last, (row + 1) * kScreenColumns - 1);
      out.push_back({row, cell - row * kScreenColumns, end - row * kScreenColumns});
      cell = end + 1;
    }
    return out;
  }

  // Where a unit can be begun at, and where the cursor can be after it:
  // anywhere an erase or a repeat in it can begin, else its first cell; and
  // after its last, or where an erase in it began.
  std::vector<Span> entries(const Unit& unit) const {
    return unit.opens ? spans(unit.extFirst, unit.first) : spans(unit.first, unit.first);
  }
  std::vector<Span> exits(const Unit& unit) const {
    return unit.opens ? spans(unit.extFirst, unit.extLast + 1) : spans(unit.last + 1, unit.last + 1);
  }

  // The cheapest move between two spans; wrapped: the cursor went past the
  // end of the row before exit's row (it may wait at the last column).
  std::int64_t move(const Span& from, const Span& to) const {
    if (from.row == to.row && from.from <= to.to && to.from <= from.to) return 0;
    std::int64_t best = kNever;
    int fromColumns[] = {from.from, from.to, std::clamp(to.from, from.from, from.to),
                         std::clamp(to.to, from.from, from.to)};
    const int firstStop = (to.from + kTab - 1) / kTab * kTab;
    const int lastStop = to.to / kTab * kTab;
    for (const int f : fromColumns) {
      int toColumns[] = {to.from, to.to, std::clamp(f, to.from, to.to), std::clamp(firstStop, to.from, to.to),
                         std::clamp(lastStop, to.from, to.to)};
      for (const int t : toColumns)
        best = std::min<std::int64_t>(best, moves_.cost({from.row, f}, {to.row, t}, false));
    }
    // Just past the last column: the next character goes to the next row,
    // the cursor waiting at the last column meanwhile.
    if (from.from == 0 && from.row > 0) {
      const Position waiting{from.row - 1, kLastColumn};
      for (const int t : {to.from, to.to})
        best = std::min<std::int64_t>(best, moves_.cost(waiting, {to.row, t}, true));
    }
    return best;
  }

  std::int64_t between(const Unit& from, const Unit& to) const {
    std::int64_t best = kNever;
    for (const Span& a : exits(from)) {
      for (const Span& b : entries(to)) best = std::min(best, move(a, b));
    }
    return best;
  }

  std::int64_t leave(const Unit& from, const Span& to) const {
    std::int64_t best = kNever;
    for (const Span& a : exits(from)) best = std::min(best, move(a, to));
    return best;
  }

  std::int64_t enterFrom(const Start& start, const Unit& to) const {
    std::int64_t best = kNever;
    for (const Span& b : entries(to)) {
      if (start.anyColumn) {
        best = std::min<std::int64_t>(best, moves_.costFromRow(start.position.row, {b.row, b.from}));
      } else {
        best = std::min(best, move({start.position.row, start.position.column, start.position.column}, b));
      }
    }
    return best;
  }

  BoundTerminal terminal_;
  const ScreenCells& wanted_;
  Moves moves_;
  std::array<bool, kCells> changed_{};
  std::vector<Unit> units_;
};

// The band of rows that scrolling by lines (up when positive) would show
// the most of as wanted, and how many cells that gains; none when no band
// gains.
struct Band {
  int top = 0;
  int bottom = -1;
  int gain = 0;
};

Band bestBand(const ScreenCells& wanted, const ScreenCells& shown, int lines) {
  const auto matching = [&](int row, int shownRow) {
    int cells = 0;
    for (int c = 0; c < kScreenColumns; ++c) cells += wanted.cells[row][c] == shown.cells[shownRow][c];
    return cells;
  };
  Band best;
  int gain = 0;
  int top = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    const int from = r + lines;
    if (from < 0 || from >= kScreenRows) {
      gain = 0;
      top = r + 1;
      continue;
    }
    if (gain <= 0) {
      gain = 0;
      top = r;
    }
    gain += matching(r, from) - matching(r, r);
    if (gain > best.gain) best = {top, r, gain};
  }
  return best;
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
  const Position cursor{shown_.cursorRow, shown_.cursorColumn};
  const Position final{screen.cursorRow, screen.cursorColumn};
  Shown shown;
  shown.cells = shown_;
  shown.unknown = shownUnknown_;

  StepBound plain(terminal_, screen, shown);
  plain.cut();
  std::int64_t least = plain.total({cursor, false}, final, pens_);

  // An erase to the end of the screen (ED) first, from the start of a row
  // or of the blank rest of the screen: the cells from there on blank in
  // its colour (at least ESC [ J, the cursor taken there and the colour set
  // for nothing). Tried where the units' own cost and the relaxation leave
  // room.
  if (terminal_.eraseDisplay && !shownUnknown_) {
    int blankFrom = kCells;
    while (blankFrom > 0) {
      const Cell& cell = screen.cells[(blankFrom - 1) / kScreenColumns][(blankFrom - 1) % kScreenColumns];
      if (cell.code != ' ' || (!terminal_.erasesInColor && cell.attribute != kDefaultAttribute)) break;
      --blankFrom;
    }
    std::vector<int> starts = {blankFrom};
    for (int row = 0; row < kScreenRows; ++row) starts.push_back(row * kScreenColumns);
    for (const int from : starts) {
      if (from >= kCells) continue;
      // The erase is in one colour: the default, or where the terminal
      // erases in colour the two its blanks have most from there on.
      std::vector<std::pair<int, Attribute>> blanks;
      if (terminal_.erasesInColor) {
        std::array<int, 256> count{};
        for (int cell = from; cell < kCells; ++cell) {
          const Cell& c = screen.cells[cell / kScreenColumns][cell % kScreenColumns];
          if (c.code == ' ') ++count[c.attribute];
        }
        for (int a = 0; a < 256; ++a) {
          if (count[static_cast<std::size_t>(a)] > 0)
            blanks.emplace_back(count[static_cast<std::size_t>(a)], static_cast<Attribute>(a));
        }
        std::sort(blanks.rbegin(), blanks.rend());
        if (blanks.size() > 2) blanks.resize(2);
      } else {
        blanks.emplace_back(0, kDefaultAttribute);
      }
      for (const auto& [count, rendition] : blanks) {
        Shown erased = shown;
        std::fill(erased.erased.begin() + from, erased.erased.end(), static_cast<std::int16_t>(rendition));
        StepBound after(terminal_, screen, erased);
        after.cut();
        constexpr int kEraseBytes = 3;
        if (kEraseBytes + after.contentTotal() >= least) continue;
        if (kEraseBytes + after.total({cursor, false}, final, pens_, 0) >= least) continue;
        least =
            std::min(least, kEraseBytes + after.total({cursor, false}, final, pens_, kMostBranchesOtherWays));
      }
    }
  }

  // A band of rows scrolled first, the rows it brings in blank, the cursor
  // then on the band's bottom or top row: the whole screen by line feeds at
  // the bottom row (or reverse index at the top), a band at least by one
  // insert or delete of lines, or by a scrolling region (at least
  // ESC [ t ; b r, then a line feed or reverse index a line).
  if (!shownUnknown_) {
    constexpr int kMostLines = kScreenRows - 1;
    for (int lines = -kMostLines; lines <= kMostLines; ++lines) {
      if (lines == 0) continue;
      const Band band = bestBand(screen, shown_, lines);
      if (band.gain < 16) continue;
      const int top = lines > 0 ? band.top : band.top + lines;
      const int bottom = lines > 0 ? band.bottom + lines : band.bottom;
      std::int64_t scrolling = kNever;
      if (top == 0 && bottom == kScreenRows - 1 && (lines > 0 || terminal_.reverseIndex))
        scrolling = lines > 0 ? lines : -2 * lines;
      if (terminal_.insertDeleteLine) scrolling = std::min<std::int64_t>(scrolling, 3);
      if (terminal_.scrollRegion && (lines > 0 || terminal_.reverseIndex))
        scrolling = std::min<std::int64_t>(scrolling, 6 + std::abs(lines));
      if (scrolling >= kNever) continue;
      Shown scrolled = shown;
      for (int r = top; r <= bottom; ++r) {
        const int from = r + lines;
        if (from >= top && from <= bottom) {
          scrolled.cells.cells[r] = shown_.cells[from];
        } else {
          std::fill_n(scrolled.erased.begin() + r * kScreenColumns, kScreenColumns, Shown::kAnyBlank);
        }
      }
      StepBound after(terminal_, screen, scrolled);
      after.cut();
      if (scrolling + after.contentTotal() >= least) continue;
      const Start start{{lines > 0 ? bottom : top, 0}, true};
      if (scrolling + after.total(start, final, pens_, 0) >= least) continue;
      least = std::min(least, scrolling + after.total(start, final, pens_, kMostBranchesOtherWays));
    }
  }

  const std::vector<Attribute> used = plain.renditionsUsed();
  if (!used.empty()) pens_ = used;
  shown_ = screen;
  shownUnknown_ = false;
  return static_cast<std::size_t>(least);
}

}  // namespace tolvari::bench
