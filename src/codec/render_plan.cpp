#include "codec/render_plan.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "codec/pen.h"
#include "codec/route_order.h"

namespace tolvari::codec {

namespace {

// Beyond this many pieces (most of a screen painted anew) no order is
// searched for: working it out would take longer than it saves.
constexpr int kMostPiecesSearched = 40;

constexpr int kBottomRow = kScreenRows - 1;
constexpr int kLastColumn = kScreenColumns - 1;

}  // namespace

void RenderPlan::want(const ScreenCells& screen, const ShownCells& shown, const ScreenCells* shownScreen) {
  const ColorMode mode = encoder_->traits().colors;
  for (int r = 0; r < kScreenRows; ++r) {
    // A row as the screen the terminal shows already had it is unchanged.
    if (shownScreen != nullptr && screen.cells[r] == shownScreen->cells[r]) {
      rowChanged_[r] = false;
      continue;
    }
    bool changed = false;
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& cell = screen.cells[r][c];
      const Attribute rendition = renditionOf(cell.attribute, mode);
      const ShownCell& have = shown[r][c];
      const bool differs = cell.code != have.code || rendition != have.attribute;
      wanted_[r][c] = {cell.code, rendition, differs};
      changed = changed || differs;
    }
    rowChanged_[r] = changed;
  }
  // Where the screen's cursor is drawn: on the screen, whatever a program
  // that shares the cells left in it.
  cursorRow_ = std::clamp<int>(screen.cursorRow, 0, kBottomRow);
  cursorColumn_ = std::clamp<int>(screen.cursorColumn, 0, kLastColumn);
}

void RenderPlan::selectFor(TerminalState& state, Charset charset, Piece& piece, bool& entryOpen,
                           ByteSink& sink) const {
  if (charset == Charset::kEither) return;
  if (entryOpen) {
    piece.entry = charset;
    state.charset = charset;
    entryOpen = false;
    return;
  }
  encoder_->select(state, charset, sink);
}

bool RenderPlan::bridges(const TerminalState& state, int row, int column) const {
  if (!state.cursorKnown || state.wrapPending || state.row != row || state.column < 0 ||
      state.column >= column)
    return false;
  // The cells written again into a counter, where each can be; then the
  // move, priced the same way.
  const GlyphSet glyphs = encoder_->traits().glyphs;
  TerminalState written = state;
  ByteSink bridged;
  for (int c = state.column; c < column; ++c) {
    const Wanted& cell = wanted_[row][c];
    const Glyph glyph = glyphOf(cell.code, glyphs);
    if (cell.rendition != state.pen || (glyph.charset != Charset::kEither && glyph.charset != state.charset))
      return false;
    encoder_->write(written, glyph, bridged);
  }
  TerminalState moved = state;
  ByteSink move;
  encoder_->moveTo(moved, row, column, move);
  return bridged.count() <= move.count();
}

void RenderPlan::bridge(TerminalState& state, int column, ByteSink& sink) const {
  const GlyphSet glyphs = encoder_->traits().glyphs;
  while (state.column < column)
    encoder_->write(state, glyphOf(wanted_[state.row][state.column].code, glyphs), sink);
}

int RenderPlan::writeRun(TerminalState& state, int row, int column, Piece& piece, bool& entryOpen,
                         ByteSink& sink) {
  const auto& cells = wanted_[row];
  const Wanted& first = cells[column];
  const auto same = [&](int c) {
    return cells[c].code == first.code && cells[c].rendition == first.rendition;
  };
  // The run of cells equal to this one, up to its last changed cell: they
  // can be written with one repeat or one erase.
  int last = column;
  int end = column + 1;
  for (; end < kScreenColumns && same(end); ++end) {
    if (cells[end].changed) last = end;
  }
  const bool reachesEnd = end == kScreenColumns;
  const Glyph glyph = glyphOf(first.code, encoder_->traits().glyphs);
  const bool blank = first.code == ' ';
  if (last == column && !blank &&
      !(encoder_->bottomRightScrolls() && row == kBottomRow && column == kLastColumn)) {
    // One character: written as it is.
    selectFor(state, glyph.charset, piece, entryOpen, sink);
    encoder_->write(state, glyph, sink);
    return column + 1;
  }
  const bool erases = encoder_->erasesInPen(state);
  const TerminalTraits& traits = encoder_->traits();
  // A terminal that wraps at once scrolls as a character goes into the
  // bottom right cell: only erasing reaches it.
  const bool bottomRightScrolls = encoder_->bottomRightScrolls() && row == kBottomRow;
  const bool erasable = blank && erases && (traits.eraseLine || traits.eraseCharacters);
  if (bottomRightScrolls && last == kLastColumn && !erasable) {
    last = column;
    for (int c = column + 1; c < kLastColumn; ++c) {
      if (cells[c].changed) last = c;
    }
  }
  const int length = last - column + 1;
  const bool writable = !(bottomRightScrolls && last == kLastColumn);

  // Each way of writing the run, priced by writing it into a counter: the
  // characters, a repeat, an erase to the end of the line, an erase of the
  // run (with the move past it that the erase leaves to be made).
  enum class Way : std::uint8_t { kCharacters, kRepeat, kEraseToEnd, kErase };
  const auto writeWay = [&](Way way, TerminalState& s, Piece& p, bool& open, ByteSink& out) {
    switch (way) {
      case Way::kCharacters:
        selectFor(s, glyph.charset, p, open, out);
        for (int i = 0; i < length; ++i) encoder_->write(s, glyph, out);
        break;
      case Way::kRepeat:
        selectFor(s, glyph.charset, p, open, out);
        encoder_->write(s, glyph, out);
        encoder_->repeat(s, length - 1, out);
        break;
      case Way::kEraseToEnd:
        encoder_->eraseToLineEnd(s, out);
        break;
      case Way::kErase:
        encoder_->eraseCharacters(s, length, out);
        break;
    }
  };
  const auto bytesOf = [&](Way way) {
    TerminalState s = state;
    Piece p = piece;
    bool open = entryOpen;
    ByteSink counter;
    writeWay(way, s, p, open, counter);
    return counter.count();
  };
  // The characters unless a shorter way does; an erase of the run leaves the
  // cursor at its start, to be moved past it (about as dear again).
  const std::size_t characters = writable ? bytesOf(Way::kCharacters) : SIZE_MAX;
  Way best = Way::kCharacters;
  if (blank && erases && traits.eraseLine && reachesEnd && encoder_->endsAtRightEdge() &&
      encoder_->origin().column == 0 && characters > bytesOf(Way::kEraseToEnd)) {
    // No erase runs past the picture on a larger terminal.
    best = Way::kEraseToEnd;
  } else if (blank && erases && traits.eraseCharacters && characters > 2 * bytesOf(Way::kErase)) {
    best = Way::kErase;
  } else if (writable && traits.repeat && isAsciiCharacter(glyph) && length > 1 &&
             characters > bytesOf(Way::kRepeat)) {
    // Only after an ASCII character: tmux repeats nothing else.
    best = Way::kRepeat;
  }
  assert(best != Way::kCharacters || writable);
  writeWay(best, state, piece, entryOpen, sink);
  if (best == Way::kEraseToEnd) last = kLastColumn;
  if (row == kBottomRow && last == kLastColumn) bottomRightWritten_ = true;
  return last + 1;
}

RenderPlan::Piece RenderPlan::startPiece(int row, int column, Attribute pen) const {
  return {.row = static_cast<std::int16_t>(row),
          .first = static_cast<std::int16_t>(column),
          .last = static_cast<std::int16_t>(column),
          .pen = pen,
          .entry = Charset::kEither,
          .exit = {},
          .bodyBegin = static_cast<std::uint32_t>(bodies_.size()),
          .bodyEnd = 0};
}

TerminalState RenderPlan::stateAtStart(const Piece& piece) {
  // The set is the step's to select, as the first glyph that needs one
  // needs it.
  return {.cursorKnown = true,
          .row = piece.row,
          .column = piece.first,
          .wrapPending = false,
          .pen = piece.pen,
          .charset = Charset::kEither};
}

void RenderPlan::cutPieces() {
  const bool bottomRightScrolls = encoder_->bottomRightScrolls();
  for (int row = 0; row < kScreenRows; ++row) {
    if (!rowChanged_[row]) continue;
    // The last column a piece may start at or join.
    const int lastStart = bottomRightScrolls && row == kBottomRow ? kLastColumn - 1 : kLastColumn;
    const auto& cells = wanted_[row];
    for (int column = 0; column <= lastStart;) {
      if (!cells[column].changed) {
        ++column;
        continue;
      }
      Piece piece = startPiece(row, column, cells[column].rendition);
      TerminalState state = stateAtStart(piece);
      bool entryOpen = true;
      ByteSink sink(bodies_);
      for (;;) {
        column = writeRun(state, row, column, piece, entryOpen, sink);
        // The next changed cell joins the piece when it has the piece's
        // rendition and the cells up to it are cheaper written again than
        // moved over.
        int next = column;
        while (next <= lastStart && !cells[next].changed) ++next;
        if (next > lastStart || cells[next].rendition != piece.pen) break;
        if (!state.cursorKnown || state.wrapPending || state.row != row || state.column > next) break;
        if (state.column < next) {
          if (!bridges(state, row, next)) break;
          bridge(state, next, sink);
        }
        column = next;
      }
      piece.last = static_cast<std::int16_t>(std::min(column, kScreenColumns) - 1);
      piece.exit = state;
      piece.bodyEnd = static_cast<std::uint32_t>(bodies_.size());
      pieces_.push_back(piece);
    }
  }
}

void RenderPlan::cutBottomRight() {
  if (!encoder_->bottomRightScrolls() || !rowChanged_[kBottomRow] ||
      !wanted_[kBottomRow][kLastColumn].changed || bottomRightWritten_)
    return;
  const Wanted& corner = wanted_[kBottomRow][kLastColumn];
  const Wanted& before = wanted_[kBottomRow][kLastColumn - 1];
  const GlyphSet glyphs = encoder_->traits().glyphs;
  Piece piece = startPiece(kBottomRow, kLastColumn, corner.rendition);
  TerminalState state = stateAtStart(piece);
  bool entryOpen = true;
  ByteSink sink(bodies_);
  if (corner.code == ' ' && encoder_->erasesInPen(state) && encoder_->traits().eraseLine) {
    // A blank that an erase shows.
    encoder_->eraseToLineEnd(state, sink);
  } else if (encoder_->traits().insertCharacter) {
    // The corner's character written into the cell before it, pushed into
    // the corner by a blank inserted there, which is then written over with
    // its own character: nothing goes into the last column.
    piece.first = kLastColumn - 1;
    state.column = kLastColumn - 1;
    const Glyph glyph = glyphOf(corner.code, glyphs);
    selectFor(state, glyph.charset, piece, entryOpen, sink);
    encoder_->write(state, glyph, sink);
    encoder_->moveTo(state, kBottomRow, kLastColumn - 1, sink);
    encoder_->insertCharacter(state, sink);
    encoder_->setPen(state, before.rendition, sink);
    const Glyph beforeGlyph = glyphOf(before.code, glyphs);
    selectFor(state, beforeGlyph.charset, piece, entryOpen, sink);
    encoder_->write(state, beforeGlyph, sink);
  } else {
    // Left as it shows: nothing can write it.
    leavesBottomRight_ = true;
    return;
  }
  piece.exit = state;
  piece.bodyEnd = static_cast<std::uint32_t>(bodies_.size());
  pieces_.push_back(piece);
}

void RenderPlan::step(TerminalState& state, const Piece* to, ByteSink& sink) const {
  if (to == nullptr) {
    encoder_->moveTo(state, cursorRow_, cursorColumn_, sink);
    return;
  }
  if (bridges(state, to->row, to->first)) {
    bridge(state, to->first, sink);
  } else {
    encoder_->moveTo(state, to->row, to->first, sink);
  }
  encoder_->setPen(state, to->pen, sink);
  encoder_->select(state, to->entry, sink);
}

std::size_t RenderPlan::stepBytes(const TerminalState& from, const Piece* to) const {
  // As step writes it, the pen and the set at the bytes their changes were
  // counted at.
  TerminalState state = from;
  ByteSink counter;
  if (to == nullptr) {
    encoder_->moveTo(state, cursorRow_, cursorColumn_, counter);
    return counter.count();
  }
  if (bridges(state, to->row, to->first)) {
    bridge(state, to->first, counter);
  } else {
    encoder_->moveTo(state, to->row, to->first, counter);
  }
  counter.add(penBytes(from.pen, to->pen));
  if (to->entry != Charset::kEither && to->entry != from.charset) counter.add(selectBytes_);
  return counter.count();
}

std::size_t RenderPlan::penBytes(int from, Attribute to) const {
  return penChanges_[penIndex_[static_cast<std::size_t>(from + 1)] * pens_.size() + penIndex_[to + 1u]];
}

void RenderPlan::pricePens(int penToLeave) {
  // The pens in use, and each change between two counted once by writing it.
  pens_.assign({start_.pen});
  const auto add = [&](int pen) {
    if (pen >= 0 && std::find(pens_.begin(), pens_.end(), pen) == pens_.end()) pens_.push_back(pen);
  };
  add(penToLeave);
  for (const Piece& piece : pieces_) {
    add(piece.pen);
    add(piece.exit.pen);
  }
  for (std::size_t i = 0; i < pens_.size(); ++i)
    penIndex_[static_cast<std::size_t>(pens_[i] + 1)] = static_cast<std::uint8_t>(i);
  penChanges_.assign(pens_.size() * pens_.size(), 0);
  for (std::size_t from = 0; from < pens_.size(); ++from) {
    for (std::size_t to = 0; to < pens_.size(); ++to) {
      if (pens_[to] < 0) continue;  // an unknown pen is only ever changed from
      ByteSink counter;
      writePenChange(pens_[from], static_cast<Attribute>(pens_[to]), encoder_->traits().colors, counter);
      penChanges_[from * pens_.size() + to] = counter.count();
    }
  }
  TerminalState state;
  ByteSink counter;
  encoder_->select(state, Charset::kAscii, counter);
  selectBytes_ = counter.count();
}

std::size_t RenderPlan::routeBytes(const std::vector<int>& route) const {
  // Step by step, each priced by writing it, and the pieces' own bytes.
  std::size_t bytes = bodies_.size();
  int last = 0;
  for (const int place : route) {
    bytes += stepBytes(exitOf(last), &pieces_[static_cast<std::size_t>(place - 1)]);
    last = place;
  }
  return bytes + stepBytes(exitOf(last), nullptr);
}

void RenderPlan::order() {
  const int count = static_cast<int>(pieces_.size());
  const int penToLeave = penToLeave_;
  // Place 0 is where the cursor is, 1..count the pieces, count + 1 the
  // cursor's final place, where the pen left is priced as the change back to
  // the one the next render is likely to want.
  const auto price = [&](int from, int to) {
    if (to <= count)
      return static_cast<int>(stepBytes(exitOf(from), &pieces_[static_cast<std::size_t>(to - 1)]));
    std::size_t bytes = stepBytes(exitOf(from), nullptr);
    if (penToLeave >= 0) bytes += penBytes(exitOf(from).pen, static_cast<Attribute>(penToLeave));
    return static_cast<int>(bytes);
  };
  bytes_ = rowOrderBytes_;
  if (count > kMostPiecesSearched) {
    // Most of the screen is new: rather than search, the pieces of each pen
    // together (in the order the pens come, each pen's in row order), where
    // that is cheaper than row order, then single pieces moved a few places.
    std::vector<int> byPen;
    byPen.reserve(order_.size());
    for (const int pen : pens_) {
      for (int place = 1; place <= count; ++place) {
        if (pieces_[static_cast<std::size_t>(place - 1)].pen == pen) byPen.push_back(place);
      }
    }
    if (const std::size_t bytes = routeBytes(byPen); bytes < bytes_) {
      order_ = std::move(byPen);
      bytes_ = bytes;
    }
    std::vector<int> nearby = nearbyImproved(count, price, order_);
    if (const std::size_t bytes = routeBytes(nearby); bytes < bytes_) {
      order_ = std::move(nearby);
      bytes_ = bytes;
    }
  } else if (count >= 2) {
    order_ = cheapRoute(RouteCosts(count, price), std::move(order_));
    bytes_ = routeBytes(order_);
  }
}

void RenderPlan::make(const ScreenCells& screen, const ShownCells& shown, const ScreenCells* shownScreen,
                      const TerminalEncoder& encoder, const TerminalState& start, int penToLeave) {
  encoder_ = &encoder;
  start_ = start;
  pieces_.clear();
  bodies_.clear();
  leavesBottomRight_ = false;
  bottomRightWritten_ = false;
  want(screen, shown, shownScreen);
  cutPieces();
  cutBottomRight();
  // A piece that needs neither set is taken to keep the one the piece
  // before it in row order left (before the first that needs one, the set
  // that one needs): each step's price then depends on the two pieces
  // alone, and in row order no step selects a set for it.
  Charset carried = start.charset;
  if (carried == Charset::kEither) {
    for (const Piece& piece : pieces_) {
      if (piece.entry != Charset::kEither) {
        carried = piece.entry;
        break;
      }
    }
  }
  for (Piece& piece : pieces_) {
    if (piece.entry == Charset::kEither && piece.exit.charset == Charset::kEither) {
      piece.entry = carried;
      piece.exit.charset = carried;
    } else {
      carried = piece.exit.charset;
    }
  }
  pricePens(penToLeave);
  penToLeave_ = penToLeave;
  order_.resize(pieces_.size());
  for (std::size_t i = 0; i < pieces_.size(); ++i) order_[i] = static_cast<int>(i) + 1;
  rowOrderBytes_ = bytes_ = routeBytes(order_);
}

int RenderPlan::singlePen() const {
  if (pieces_.empty()) return -1;
  for (const Piece& piece : pieces_) {
    if (piece.pen != pieces_.front().pen) return -1;
  }
  return pieces_.front().pen;
}

void RenderPlan::write(TerminalState& state, ByteSink& sink) const {
  state = start_;
  for (const int place : order_) {
    const Piece& piece = pieces_[static_cast<std::size_t>(place - 1)];
    [[maybe_unused]] const std::size_t before = sink.count();
    [[maybe_unused]] const std::size_t priced = stepBytes(state, &piece);
    step(state, &piece, sink);
    assert(sink.count() - before == priced);
    sink.put(std::string_view(bodies_).substr(piece.bodyBegin, piece.bodyEnd - piece.bodyBegin));
    // As planned: what the piece leaves, not more.
    state = piece.exit;
  }
  step(state, nullptr, sink);
}

}  // namespace tolvari::codec
