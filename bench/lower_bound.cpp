#include "lower_bound.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "codec/renderer.h"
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
  explicit Moves(const ScreenCells& screen) : sums_(rowSums(screen)) {}

  // From a cursor at from; afterWrap: a character was just written in the
  // last column, so the next one goes to the start of the next row.
  int cost(Position from, Position to, bool afterWrap) const {
    if (afterWrap && to.row == from.row + 1 && to.column == 0) return 0;
    if (from.row == to.row && from.column == to.column) return 0;
    int best = absolute(to);
    const int down = to.row - from.row;
    if (down != 0) {
      // Next or previous line: to column 0, then right.
      best = std::min(best, sequence(std::abs(down)) + right(to.row, 0, to.column));
    }
    best = std::min(best, vertical(down, to.row) + horizontal(to.row, from.column, to.column));
    return best;
  }

 private:
  static int absolute(Position to) {
    return 3 + (to.row > 0 ? digits(to.row + 1) : 0) + (to.column > 0 ? 1 + digits(to.column + 1) : 0);
  }

  // Line feeds, reverse index, cursor up/down, or line position absolute.
  static int vertical(int down, int row) {
    if (down == 0) return 0;
    const int lineAbsolute = 3 + (row > 0 ? digits(row + 1) : 0);
    if (down > 0) return std::min({down, sequence(down), lineAbsolute});
    return std::min({-2 * down, sequence(-down), lineAbsolute});
  }

  int horizontal(int row, int from, int to) const {
    if (from == to) return 0;
    if (to > from) return right(row, from, to);
    const int columnAbsolute = 3 + (to > 0 ? digits(to + 1) : 0);
    const int carriageReturn = 1 + right(row, 0, to);
    return std::min({from - to, sequence(from - to), columnAbsolute, carriageReturn});
  }

  // Forward: cursor forward, tabs, or writing the cells again, and mixes of
  // tabs with either.
  int right(int row, int from, int to) const {
    if (from >= to) return 0;
    int best = std::min(sequence(to - from), rewrite(row, from, to));
    int tabs = 0;
    for (int at = (from / kTab + 1) * kTab; at <= to; at += kTab) {
      ++tabs;
      best = std::min(best, tabs + (at == to ? 0 : std::min(sequence(to - at), rewrite(row, at, to))));
    }
    return best;
  }

  int rewrite(int row, int from, int to) const { return sums_[row][to] - sums_[row][from]; }

  RowSums sums_;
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

// The plain rendering's two renditions, as attributes: normal and reverse.
Attribute renditionOf(Attribute attribute, codec::ColorMode mode) {
  if (mode != codec::ColorMode::kPlain) return attribute;
  return codec::shownInReverse(attribute) ? makeAttribute(kBlack, kLightGrey) : kDefaultAttribute;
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

struct Run {
  Position start;
  Position end;  // where the cursor is after writing the run
  bool wraps;    // the run ends in the last column
};

}  // namespace

LowerBound::LowerBound(const ScreenCells& before, codec::ColorMode colors) : shown_(before), colors_(colors) {
  for (auto& row : shown_.cells) {
    for (Cell& cell : row) cell.attribute = renditionOf(cell.attribute, colors_);
  }
}

std::size_t LowerBound::next(const ScreenCells& wanted) {
  // What the terminal is to show: in the plain rendering, cells whose PC
  // colours differ may look the same.
  ScreenCells screen = wanted;
  for (auto& row : screen.cells) {
    for (Cell& cell : row) cell.attribute = renditionOf(cell.attribute, colors_);
  }
  std::size_t glyphs = 0;
  std::vector<Run> runs;
  std::vector<Attribute> used;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns;) {
      if (screen.cells[r][c] == shown_.cells[r][c]) {
        ++c;
        continue;
      }
      const int start = c;
      for (; c < kScreenColumns && !(screen.cells[r][c] == shown_.cells[r][c]); ++c) {
        glyphs += static_cast<std::size_t>(glyphBytes(screen.cells[r][c].code));
        const Attribute a = screen.cells[r][c].attribute;
        if (std::find(used.begin(), used.end(), a) == used.end()) used.push_back(a);
      }
      const bool wraps = c == kScreenColumns;
      runs.push_back({{r, start}, {r, wraps ? kScreenColumns - 1 : c}, wraps});
    }
  }

  const Moves moves(screen);
  const Position cursor{shown_.cursorRow, shown_.cursorColumn};
  auto cheapestArrival = [&](Position to, const Run* self) {
    int best = moves.cost(cursor, to, false);
    for (const Run& run : runs) {
      if (&run != self) best = std::min(best, moves.cost(run.end, to, run.wraps));
    }
    return best;
  };
  std::size_t positioning = 0;
  for (const Run& run : runs) positioning += static_cast<std::size_t>(cheapestArrival(run.start, &run));
  positioning += static_cast<std::size_t>(cheapestArrival({screen.cursorRow, screen.cursorColumn}, nullptr));

  // Each colour once, from the cheapest other colour in use now or at the
  // end of the previous screen; one colour left over from the previous screen
  // may be the current one and cost nothing.
  std::size_t colours = 0;
  int free = 0;
  for (const Attribute a : used) {
    int cheapest = colorChange(std::nullopt, a, colors_);
    for (const Attribute from : used) {
      if (from != a) cheapest = std::min(cheapest, colorChange(from, a, colors_));
    }
    for (const Attribute from : pens_) {
      if (from != a) cheapest = std::min(cheapest, colorChange(from, a, colors_));
    }
    colours += static_cast<std::size_t>(cheapest);
    if (std::find(pens_.begin(), pens_.end(), a) != pens_.end()) free = std::max(free, cheapest);
  }
  colours -= static_cast<std::size_t>(free);
  if (!used.empty()) pens_ = used;

  shown_ = screen;
  return glyphs + positioning + colours;
}

}  // namespace tolvari::bench
