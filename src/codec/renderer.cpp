#include "codec/renderer.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <string_view>

#include "codec/route_order.h"

namespace tolvari::codec {

namespace {

template <typename Out>
void appendNumber(Out& out, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// "ESC [ n final", with n left out when it is 1 (every sequence used here
// treats a missing parameter as 1).
template <typename Out>
void appendSequence(Out& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) appendNumber(out, n);
  out += final;
}

int digitCount(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }

// Bytes of the shortest control sequence, "ESC [ final": a move by one
// cell, or erasing to the end of the line ("ESC [ K").
constexpr int kShortestSequenceCost = 3;
// Line feeds and backspaces are one byte each: up to this many of them cost
// no more than the shortest sequence that moves as far.
constexpr int kMostSingleByteMoves = kShortestSequenceCost;

// Bytes of "ESC [ n final" as appendSequence writes it.
int sequenceCost(int n) { return kShortestSequenceCost + (n == 1 ? 0 : digitCount(n)); }

// The SGR parameters of one PC colour as the foreground (selector 38) or the
// background (48).
void appendColor(std::string& out, int selector, int pc, ColorMode mode) {
  const PcColor& color = kPcColors[static_cast<std::size_t>(pc)];
  if (mode == ColorMode::kTrueColor) {
    appendNumber(out, selector);
    out += ";2;";
    appendNumber(out, static_cast<int>(color.vga >> 16));
    out += ';';
    appendNumber(out, static_cast<int>((color.vga >> 8) & 0xFF));
    out += ';';
    appendNumber(out, static_cast<int>(color.vga & 0xFF));
  } else if (mode == ColorMode::kPalette256) {
    appendNumber(out, selector);
    out += ";5;";
    appendNumber(out, color.palette256);
  } else {
    // 30-37 and 40-47, the bright ones 90-97 and 100-107.
    const int base = selector == 38 ? (color.ansi < 8 ? 30 : 90) : (color.ansi < 8 ? 40 : 100);
    appendNumber(out, base + (color.ansi & 7));
  }
}

void appendForeground(std::string& out, int pc, ColorMode mode) { appendColor(out, 38, pc, mode); }
void appendBackground(std::string& out, int pc, ColorMode mode) { appendColor(out, 48, pc, mode); }

// The two renditions of the plain rendering, as attributes: normal video and
// reverse video.
constexpr Attribute kPlainNormal = kDefaultAttribute;
constexpr Attribute kPlainReverse = makeAttribute(kBlack, kLightGrey);

// Where the screen's cursor is drawn: on the screen, whatever a program that
// shares the cells left in it.
int cursorRowOf(const ScreenCells& screen) { return std::clamp<int>(screen.cursorRow, 0, kScreenRows - 1); }
int cursorColumnOf(const ScreenCells& screen) {
  return std::clamp<int>(screen.cursorColumn, 0, kScreenColumns - 1);
}

// The ways of moving the cursor, in the order ties are settled.
enum class MoveWay : std::uint8_t {
  kStay,      // already there
  kAbsolute,  // CUP
  kToStart,   // the row, then carriage return and forward
  kToColumn,  // the row, then CHA
  kRelative,  // the row, then forward or back
};

struct Move {
  MoveWay way;
  int bytes;
};

// Where the cursor goes from and to, in the screen's rows and columns, and
// where the screen is drawn on the terminal.
struct MoveEnds {
  PictureOrigin origin;
  int fromRow;     // -1: the cursor's place is unknown
  int fromColumn;  // kScreenColumns: a pending wrap, only absolute moves are safe
  int row;
  int column;
};

// The row first: line feeds (the output is not translated, so a line feed
// keeps the column), reverse index, or one sequence up or down.
int verticalBytes(int down) {
  if (down > 0) return down <= kMostSingleByteMoves ? down : sequenceCost(down);
  if (down == -1) return 2;
  return down < 0 ? sequenceCost(-down) : 0;
}

int horizontalBytes(int right) {
  if (right > 0) return sequenceCost(right);
  if (right < 0) return -right <= kMostSingleByteMoves ? -right : sequenceCost(-right);
  return 0;
}

// The cheapest way to move, worked out from the bytes each way takes. Moves
// to a row or column of the terminal's add the picture's origin; relative
// moves need not.
Move cheapestMove(const MoveEnds& ends, bool columnAddress) {
  if (ends.fromRow == ends.row && ends.fromColumn == ends.column) return {MoveWay::kStay, 0};
  const int terminalRow = ends.origin.row + ends.row;
  const int terminalColumn = ends.origin.column + ends.column;
  Move best{MoveWay::kAbsolute, 3 + (terminalRow > 0 ? digitCount(terminalRow + 1) : 0) +
                                    (terminalColumn > 0 ? 1 + digitCount(terminalColumn + 1) : 0)};
  if (ends.fromRow < 0) return best;
  const auto consider = [&](MoveWay way, int bytes) {
    if (bytes < best.bytes) best = {way, bytes};
  };
  const int vertical = verticalBytes(ends.row - ends.fromRow);
  // After a vertical move the pending wrap is gone, but relative moves stay
  // unsafe from there.
  consider(MoveWay::kToStart, vertical + 1 + (terminalColumn > 0 ? sequenceCost(terminalColumn) : 0));
  if (columnAddress) consider(MoveWay::kToColumn, vertical + sequenceCost(terminalColumn + 1));
  if (ends.fromColumn < kScreenColumns)
    consider(MoveWay::kRelative, vertical + horizontalBytes(ends.column - ends.fromColumn));
  return best;
}

// final: the absolute move's last byte, H (CUP) or f (HVP).
void appendMove(const Move& move, const MoveEnds& ends, char final, std::string& out) {
  const int terminalRow = ends.origin.row + ends.row;
  const int terminalColumn = ends.origin.column + ends.column;
  if (move.way == MoveWay::kStay) return;
  if (move.way == MoveWay::kAbsolute) {
    out += "\x1b[";
    if (terminalRow > 0) appendNumber(out, terminalRow + 1);
    if (terminalColumn > 0) {
      out += ';';
      appendNumber(out, terminalColumn + 1);
    }
    out += final;
    return;
  }
  const int down = ends.row - ends.fromRow;
  if (down > 0 && down <= kMostSingleByteMoves) {
    out.append(static_cast<std::size_t>(down), '\n');
  } else if (down > 0) {
    appendSequence(out, down, 'B');
  } else if (down == -1) {
    out += "\x1bM";
  } else if (down < 0) {
    appendSequence(out, -down, 'A');
  }
  if (move.way == MoveWay::kToStart) {
    out += '\r';
    if (terminalColumn > 0) appendSequence(out, terminalColumn, 'C');
  } else if (move.way == MoveWay::kToColumn) {
    appendSequence(out, terminalColumn + 1, 'G');
  } else {
    const int right = ends.column - ends.fromColumn;
    if (right > 0) {
      appendSequence(out, right, 'C');
    } else if (right < 0 && -right <= kMostSingleByteMoves) {
      out.append(static_cast<std::size_t>(-right), '\b');
    } else if (right < 0) {
      appendSequence(out, -right, 'D');
    }
  }
}

}  // namespace

bool shownInReverse(Attribute attribute) {
  switch (backgroundOf(attribute)) {
    case kBlack:
    case kDarkGrey:
    case kLightGrey:
    case kWhite:
      return false;
    default:
      return true;
  }
}

std::string colorParameters(Attribute attribute, ColorMode mode) {
  if (mode == ColorMode::kPlain) return shownInReverse(attribute) ? "0;7" : "0";
  std::string out;
  appendForeground(out, foregroundOf(attribute), mode);
  out += ';';
  appendBackground(out, backgroundOf(attribute), mode);
  return out;
}

PictureOrigin pictureOrigin(TerminalSize size) {
  return {std::max(0, (size.rows - kScreenRows) / 2), std::max(0, (size.columns - kScreenColumns) / 2)};
}

Renderer::Renderer(const TerminalTraits& traits, TerminalSize size)
    : traits_(traits), size_(size), origin_(pictureOrigin(size)) {}

void Renderer::setTraits(const TerminalTraits& traits) {
  traits_ = traits;
  valid_ = false;
}

void Renderer::resize(TerminalSize size) {
  size_ = size;
  origin_ = pictureOrigin(size);
  valid_ = false;
}

void Renderer::assumeShown(const ScreenCells& screen) {
  cursorRow_ = -1;
  pen_ = -1;
  selected_ = Charset::kEither;
  valid_ = true;
  // The other program draws as this one does: a cleared screen, on a
  // terminal that does not erase in colour, is one erase in the default
  // colours, not cells in light grey on black.
  clearedInDefault_ = isCleared(screen) && !erasesInPen() && traits_.colors != ColorMode::kPlain;
  if (clearedInDefault_) {
    for (auto& row : shown_) row.fill({' ', kUnknown});
    return;
  }
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      shown_[r][c] = {screen.cells[r][c].code, rendition(screen.cells[r][c].attribute)};
    }
  }
}

void Renderer::select(Charset charset, std::string& out) {
  if (charset == Charset::kEither || charset == selected_) return;
  out += charset == Charset::kLineDrawing ? "\x1b(0" : "\x1b(B";
  selected_ = charset;
}

Attribute Renderer::rendition(Attribute attribute) const {
  if (traits_.colors != ColorMode::kPlain) return attribute;
  return shownInReverse(attribute) ? kPlainReverse : kPlainNormal;
}

bool Renderer::erasesInPen() const {
  // Erasing leaves the plain rendering's normal video whatever the terminal;
  // reverse video is not erased with, as terminals that erase in colour take
  // the background colour only.
  if (traits_.colors == ColorMode::kPlain) return pen_ == kPlainNormal;
  return traits_.backgroundErase;
}

void Renderer::setPen(Attribute wanted, std::string& out) {
  const Attribute attribute = rendition(wanted);
  if (pen_ == attribute) return;
  appendPenChange(pen_, attribute, out);
  pen_ = attribute;
}

void Renderer::appendPenChange(int pen, Attribute attribute, std::string& out) const {
  if (pen == attribute) return;
  if (traits_.colors == ColorMode::kPlain) {
    // No 27 (reverse off): the VT100 has none.
    out += attribute == kPlainNormal ? "\x1b[0m" : pen == kPlainNormal ? "\x1b[7m" : "\x1b[0;7m";
    return;
  }
  out += "\x1b[";
  const bool sameForeground =
      pen >= 0 && foregroundOf(static_cast<Attribute>(pen)) == foregroundOf(attribute);
  const bool sameBackground =
      pen >= 0 && backgroundOf(static_cast<Attribute>(pen)) == backgroundOf(attribute);
  if (sameForeground) {
    appendBackground(out, backgroundOf(attribute), traits_.colors);
  } else if (sameBackground) {
    appendForeground(out, foregroundOf(attribute), traits_.colors);
  } else {
    out += colorParameters(attribute, traits_.colors);
  }
  out += 'm';
}

void Renderer::clearAll(std::string& out) {
  // Plain attributes, then clear. A terminal of the screen's size is cleared
  // in light grey on black where it clears in the current background; a
  // larger one in its default colours, which its surround keeps; elsewhere
  // every cell gets painted.
  out += "\x1b[0m";
  pen_ = traits_.colors == ColorMode::kPlain ? kPlainNormal : -1;
  const bool screenSized = size_.rows == kScreenRows && size_.columns == kScreenColumns;
  if (screenSized) setPen(kDefaultAttribute, out);
  out += "\x1b[H\x1b[J";
  // Whatever drew before may have left either character set selected.
  selected_ = Charset::kEither;
  const ShownCell cleared{' ', screenSized && erasesInPen() ? std::uint16_t{kDefaultAttribute} : kUnknown};
  for (auto& row : shown_) row.fill(cleared);
  cursorAtTerminalHome();
  valid_ = true;
}

void Renderer::cursorAtTerminalHome() {
  // The screen's top left when the picture is there, else somewhere no
  // relative move starts from.
  const bool atOrigin = origin_.row == 0 && origin_.column == 0;
  cursorRow_ = atOrigin ? 0 : -1;
  cursorColumn_ = 0;
}

void Renderer::clearInDefaultColors(std::string& out) {
  out += "\x1b[0m\x1b[H\x1b[J";
  pen_ = -1;
  selected_ = Charset::kEither;
  for (auto& row : shown_) row.fill({' ', kUnknown});
  cursorAtTerminalHome();
  valid_ = true;
  clearedInDefault_ = true;
}

bool Renderer::differs(const ScreenCells& screen, int row, int column) const {
  const Cell& want = screen.cells[row][column];
  const ShownCell& have = shown_[row][column];
  return want.code != have.code || rendition(want.attribute) != have.attribute;
}

bool Renderer::showsCleared() const {
  const ShownCell blank{' ', rendition(kDefaultAttribute)};
  for (const auto& row : shown_) {
    for (const ShownCell& cell : row) {
      if (cell.code != blank.code || cell.attribute != blank.attribute) return false;
    }
  }
  return true;
}

bool Renderer::looksSame(const Cell& a, const Cell& b) const {
  return a.code == b.code && rendition(a.attribute) == rendition(b.attribute);
}

void Renderer::moveTo(int row, int column, std::string& out) {
  const MoveEnds ends{origin_, cursorRow_, cursorColumn_, row, column};
  const Move move = cheapestMove(ends, traits_.columnAddress);
  [[maybe_unused]] const std::size_t before = out.size();
  appendMove(move, ends, traits_.addressByHvp ? 'f' : 'H', out);
  assert(out.size() - before == static_cast<std::size_t>(move.bytes));
  cursorRow_ = row;
  cursorColumn_ = column;
}

int Renderer::moveCost(int fromRow, int fromColumn, int row, int column) const {
  return cheapestMove({origin_, fromRow, fromColumn, row, column}, traits_.columnAddress).bytes;
}

int Renderer::bridgeCost(const ScreenCells& screen, int row, int from, int to, int pen,
                         Charset selected) const {
  int bytes = 0;
  for (int c = from; c < to; ++c) {
    const Cell& cell = screen.cells[row][c];
    const Glyph glyph = glyphOf(cell.code, traits_.glyphs);
    if (rendition(cell.attribute) != pen || (glyph.charset != Charset::kEither && glyph.charset != selected))
      return -1;
    bytes += static_cast<int>(glyph.bytes.size());
  }
  return bytes;
}

int Renderer::bridgeBytes(const ScreenCells& screen, int row, int from, int to, int pen,
                          Charset selected) const {
  const int bytes = bridgeCost(screen, row, from, to, pen, selected);
  return bytes >= 0 && bytes <= moveCost(row, from, row, to) ? bytes : -1;
}

void Renderer::bridgeTo(const ScreenCells& screen, int row, int column, std::string& out) {
  if (cursorRow_ != row || cursorColumn_ >= column) return;
  if (bridgeBytes(screen, row, cursorColumn_, column, pen_, selected_) < 0) return;
  for (int c = cursorColumn_; c < column; ++c) {
    const Cell& cell = screen.cells[row][c];
    out += glyphOf(cell.code, traits_.glyphs).bytes;
    // Written as the screen has it, whether it was shown so already or not.
    shown_[row][c] = {cell.code, rendition(cell.attribute)};
  }
  cursorColumn_ = column;
}

int Renderer::writeRun(const ScreenCells& screen, int row, int column, bool commit, std::string& out) {
  const auto& want = screen.cells[row];
  // The run of cells equal to this one, up to its last changed cell: they
  // can be written with one repeat or one erase.
  int last = column;
  for (int c = column + 1; c < kScreenColumns && looksSame(want[c], want[column]); ++c) {
    if (differs(screen, row, c)) last = c;
  }
  const int runLength = last - column + 1;
  const Glyph glyph = glyphOf(want[column].code, traits_.glyphs);
  const int plainCost = runLength * static_cast<int>(glyph.bytes.size());
  const bool blank = want[column].code == ' ';
  bool reachesEnd = true;
  for (int c = last + 1; c < kScreenColumns && reachesEnd; ++c) reachesEnd = looksSame(want[c], want[column]);
  const bool erases = erasesInPen();
  const bool eraseToEnd = blank && erases && reachesEnd && size_.columns == kScreenColumns;

  if (eraseToEnd && plainCost > kShortestSequenceCost) {
    out += "\x1b[K";
    last = kScreenColumns - 1;
    cursorColumn_ = column;
  } else if (blank && traits_.eraseCharacters && erases &&
             plainCost > sequenceCost(runLength) + sequenceCost(runLength)) {
    appendSequence(out, runLength, 'X');
    // The cursor stays; the next move starts from here.
  } else if (traits_.repeat && isAsciiCharacter(glyph) && runLength > 1 &&
             plainCost > 1 + sequenceCost(runLength - 1)) {
    // Only after an ASCII character: tmux repeats nothing else.
    select(glyph.charset, out);
    out += glyph.bytes;
    appendSequence(out, runLength - 1, 'b');
    // Some terminals (libvterm) take a repeat that ends next to the last
    // column as if it had written the last column: a pending wrap. Only
    // absolute moves are safe from there.
    cursorColumn_ = last + 1 >= kScreenColumns - 1 ? kScreenColumns : last + 1;
  } else {
    select(glyph.charset, out);
    for (int c = column; c <= last; ++c) out += glyph.bytes;
    cursorColumn_ = last + 1;
  }
  if (commit) {
    for (int c = column; c <= last; ++c) shown_[row][c] = {want[c].code, rendition(want[c].attribute)};
  }
  return last + 1;
}

void Renderer::planPieces(const ScreenCells& screen) {
  pieces_.clear();
  // Worked out on the renderer's own state, put back afterwards.
  const int cursorRow = cursorRow_;
  const int cursorColumn = cursorColumn_;
  const int pen = pen_;
  const Charset selected = selected_;
  for (int row = 0; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns;) {
      if (!differs(screen, row, column)) {
        ++column;
        continue;
      }
      Piece piece{.row = static_cast<std::int8_t>(row),
                  .first = static_cast<std::int8_t>(column),
                  .last = static_cast<std::int8_t>(column),
                  .endColumn = static_cast<std::int8_t>(column),
                  .pen = rendition(screen.cells[row][column].attribute),
                  .entry = Charset::kEither,
                  .exit = Charset::kEither};
      cursorRow_ = row;
      cursorColumn_ = column;
      pen_ = piece.pen;
      selected_ = Charset::kEither;
      for (;;) {
        scratch_.clear();
        column = writeRun(screen, row, column, false, scratch_);
        if (piece.entry == Charset::kEither) piece.entry = selected_;
        // The next changed cell joins the piece when it has the piece's
        // rendition and the cells up to it are cheaper written again.
        int next = column;
        while (next < kScreenColumns && !differs(screen, row, next)) ++next;
        if (next == kScreenColumns || rendition(screen.cells[row][next].attribute) != piece.pen) break;
        if (cursorColumn_ > next ||
            (cursorColumn_ < next && bridgeBytes(screen, row, cursorColumn_, next, pen_, selected_) < 0))
          break;
        cursorColumn_ = next;
        column = next;
      }
      piece.last = static_cast<std::int8_t>(column - 1);
      piece.endColumn = static_cast<std::int8_t>(cursorColumn_);
      piece.exit = selected_;
      pieces_.push_back(piece);
    }
  }
  cursorRow_ = cursorRow;
  cursorColumn_ = cursorColumn;
  pen_ = pen;
  selected_ = selected;
}

std::vector<int> Renderer::orderPieces(const ScreenCells& screen) const {
  const int count = static_cast<int>(pieces_.size());
  std::vector<int> order(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) order[static_cast<std::size_t>(i)] = i + 1;
  // Beyond this many pieces (most of a screen painted anew) they go in row
  // order, which is then about as cheap, and working out another would take
  // longer than it saves.
  constexpr int kMostPiecesOrdered = 80;
  if (count < 2 || count > kMostPiecesOrdered) return order;

  // Place 0 is where the cursor is, 1..count the pieces, count + 1 the
  // cursor's final place.
  RouteCosts costs(count);
  const auto piece = [&](int place) -> const Piece& { return pieces_[static_cast<std::size_t>(place - 1)]; };
  // The colour changes between the few pens in use, each worked out once.
  std::vector<int> pens = {pen_};
  for (const Piece& p : pieces_) {
    if (std::find(pens.begin(), pens.end(), p.pen) == pens.end()) pens.push_back(p.pen);
  }
  const auto indexOf = [&](int pen) {
    return static_cast<std::size_t>(std::find(pens.begin(), pens.end(), pen) - pens.begin());
  };
  std::vector<int> penChanges(pens.size() * pens.size());
  for (std::size_t from = 0; from < pens.size(); ++from) {
    // An unknown pen (-1) is only ever changed from.
    for (std::size_t to = pens[0] < 0 ? 1 : 0; to < pens.size(); ++to) {
      scratch_.clear();
      appendPenChange(pens[from], static_cast<Attribute>(pens[to]), scratch_);
      penChanges[from * pens.size() + to] = static_cast<int>(scratch_.size());
    }
  }
  std::vector<std::size_t> penOf(pieces_.size());
  for (std::size_t i = 0; i < pieces_.size(); ++i) penOf[i] = indexOf(pieces_[i].pen);
  for (int from = 0; from <= count; ++from) {
    const int row = from == 0 ? cursorRow_ : piece(from).row;
    const int column = from == 0 ? cursorColumn_ : piece(from).endColumn;
    const Charset selected = from == 0 ? selected_ : piece(from).exit;
    for (int to = 1; to <= count; ++to) {
      if (to == from) continue;
      const Piece& next = piece(to);
      int move = moveCost(row, column, next.row, next.first);
      if (row == next.row && column < next.first) {
        const int bridge =
            bridgeCost(screen, row, column, next.first, from == 0 ? pen_ : piece(from).pen, selected);
        if (bridge >= 0) move = std::min(move, bridge);
      }
      const std::size_t fromPen = from == 0 ? 0 : penOf[static_cast<std::size_t>(from - 1)];
      const int penChange = penChanges[fromPen * pens.size() + penOf[static_cast<std::size_t>(to - 1)]];
      const bool select = next.entry != Charset::kEither && next.entry != selected;
      costs.set(from, to, move + penChange + (select ? kShortestSequenceCost : 0));
    }
    costs.set(from, count + 1, moveCost(row, column, cursorRowOf(screen), cursorColumnOf(screen)));
  }
  return cheapRoute(costs, std::move(order));
}

void Renderer::writePiece(const ScreenCells& screen, const Piece& piece, std::string& out) {
  for (int column = piece.first; column <= piece.last;) {
    if (!differs(screen, piece.row, column)) {
      ++column;
      continue;
    }
    bridgeTo(screen, piece.row, column, out);
    moveTo(piece.row, column, out);
    setPen(screen.cells[piece.row][column].attribute, out);
    column = writeRun(screen, piece.row, column, true, out);
  }
}

void Renderer::render(const ScreenCells& screen, std::string& out) {
  // A cleared screen (as the programs leave it) is one erase, not a screen
  // of blanks: in the current colours where the terminal erases in them (or
  // the plain rendering, whose blanks are the default colours), else in the
  // default colours.
  const bool cleared = isCleared(screen);
  if (cleared && !erasesInPen() && traits_.colors != ColorMode::kPlain) {
    if (!clearedInDefault_ || !valid_) clearInDefaultColors(out);
    moveTo(cursorRowOf(screen), cursorColumnOf(screen), out);
    return;
  }
  if (cleared && valid_ && !showsCleared()) valid_ = false;
  clearedInDefault_ = false;
  if (!valid_) clearAll(out);
  planPieces(screen);
  for (const int place : orderPieces(screen))
    writePiece(screen, pieces_[static_cast<std::size_t>(place - 1)], out);
  moveTo(cursorRowOf(screen), cursorColumnOf(screen), out);
}

}  // namespace tolvari::codec
