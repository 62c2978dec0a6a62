#include "codec/render_plan.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstring>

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

void RenderPlan::lookUp() {
  const TerminalTraits& traits = encoder_->traits();
  if (lookedUp_ && glyphSet_ == traits.glyphs && colors_ == traits.colors) return;
  // What writing each glyph sends, counted once by writing it with its set
  // selected.
  for (std::size_t code = 0; code < glyphs_.size(); ++code) {
    const Glyph glyph = glyphOf(static_cast<std::uint8_t>(code), traits.glyphs);
    TerminalState state{.cursorKnown = true, .charset = glyph.charset};
    ByteSink counter;
    encoder_->write(state, glyph, counter);
    glyphs_[code] = glyph;
    glyphBytes_[code] = static_cast<std::uint8_t>(counter.count());
  }
  for (std::size_t attribute = 0; attribute < renditions_.size(); ++attribute)
    renditions_[attribute] = renditionOf(static_cast<Attribute>(attribute), traits.colors);
  glyphSet_ = traits.glyphs;
  colors_ = traits.colors;
  lookedUp_ = true;
}

void RenderPlan::want(const ScreenCells& screen, const ShownCells& shown, const ScreenCells* shownScreen) {
  for (int r = 0; r < kScreenRows; ++r) {
    const auto& cells = screen.cells[r];
    // A row as the screen the terminal shows already had it is unchanged.
    if (shownScreen != nullptr &&
        std::memcmp(cells.data(), shownScreen->cells[r].data(), sizeof cells) == 0) {
      rowChanged_[r] = false;
      continue;
    }
    auto& wanted = wanted_[r];
    const auto& have = shown[r];
    bool changed = false;
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell cell = cells[c];
      const Attribute rendition = renditions_[cell.attribute];
      const bool differs = cell.code != have[c].code || rendition != have[c].attribute;
      wanted[c] = {cell.code, rendition, differs};
      changed = changed || differs;
    }
    rowChanged_[r] = changed;
  }
  // Where the screen's cursor is drawn: on the screen, whatever a program
  // that shares the cells left in it.
  cursorRow_ = std::clamp<int>(screen.cursorRow, 0, kBottomRow);
  cursorColumn_ = std::clamp<int>(screen.cursorColumn, 0, kLastColumn);
}

void RenderPlan::findStretches(int row) {
  if (stretchesFound_[row]) return;
  stretchesFound_[row] = true;
  // From the end of the row back: what writing the cells from each to the
  // end sends, and where the rendition and the sets needed change.
  const auto& cells = wanted_[row];
  Stretches& stretches = stretches_[row];
  std::uint16_t bytes = 0;
  auto penEnd = static_cast<std::uint8_t>(kScreenColumns);
  auto asciiAt = static_cast<std::uint8_t>(kScreenColumns);
  auto lineDrawingAt = static_cast<std::uint8_t>(kScreenColumns);
  stretches.bytesFrom[kScreenColumns] = 0;
  for (int c = kLastColumn; c >= 0; --c) {
    const auto at = static_cast<std::uint8_t>(c);
    const Wanted& cell = cells[c];
    bytes = static_cast<std::uint16_t>(bytes + glyphBytes_[cell.code]);
    if (c < kLastColumn && cell.rendition != cells[c + 1].rendition)
      penEnd = static_cast<std::uint8_t>(c + 1);
    const Charset charset = glyphs_[cell.code].charset;
    asciiAt = charset == Charset::kAscii ? at : asciiAt;
    lineDrawingAt = charset == Charset::kLineDrawing ? at : lineDrawingAt;
    stretches.bytesFrom[c] = bytes;
    stretches.penEnd[c] = penEnd;
    stretches.asciiAt[c] = asciiAt;
    stretches.lineDrawingAt[c] = lineDrawingAt;
  }
}

void RenderPlan::findBridgedRows() {
  // Where in each row a step can start (the cursor's start, a piece's exit)
  // and the farthest a piece starts.
  std::array<int, kScreenRows> leftmostFrom;
  std::array<int, kScreenRows> rightmostPiece;
  leftmostFrom.fill(kScreenColumns);
  rightmostPiece.fill(-1);
  const auto from = [&](const TerminalState& state) {
    if (!state.cursorKnown || state.wrapPending || state.row < 0 || state.row >= kScreenRows) return;
    int& leftmost = leftmostFrom[static_cast<std::size_t>(state.row)];
    leftmost = std::min(leftmost, state.column);
  };
  from(start_);
  for (const Piece& piece : pieces_) {
    from(piece.exit);
    int& rightmost = rightmostPiece[static_cast<std::size_t>(piece.row)];
    rightmost = std::max<int>(rightmost, piece.first);
  }
  for (int row = 0; row < kScreenRows; ++row) {
    if (leftmostFrom[static_cast<std::size_t>(row)] < rightmostPiece[static_cast<std::size_t>(row)])
      findStretches(row);
  }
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

inline std::size_t RenderPlan::bridgeBytes(const TerminalState& state, int row, int column) const {
  if (!state.cursorKnown || state.wrapPending || state.row != row || state.column < 0 ||
      state.column >= column)
    return kNoBridge;
  // Every cell up to the column in the pen in use, and in the set in use
  // where it needs one.
  assert(stretchesFound_[row]);
  const Stretches& stretches = stretches_[row];
  const int from = state.column;
  if (wanted_[row][from].rendition != state.pen || stretches.penEnd[from] < column) return kNoBridge;
  if (state.charset != Charset::kAscii && stretches.asciiAt[from] < column) return kNoBridge;
  if (state.charset != Charset::kLineDrawing && stretches.lineDrawingAt[from] < column) return kNoBridge;
  return static_cast<std::size_t>(stretches.bytesFrom[from] - stretches.bytesFrom[column]);
}

bool RenderPlan::bridges(const TerminalState& state, int row, int column) const {
  const std::size_t bridged = bridgeBytes(state, row, column);
  return bridged != kNoBridge && bridged <= encoder_->moveBytes(state, row, column);
}

void RenderPlan::bridge(TerminalState& state, int column, ByteSink& sink) const {
  while (state.column < column) encoder_->write(state, glyphs_[wanted_[state.row][state.column].code], sink);
}

bool RenderPlan::writtenAlone(int row, int column) const {
  // No cell equal to it after it (up to one that differs) needs writing.
  const auto& cells = wanted_[row];
  const Wanted& cell = cells[column];
  if (cell.code == ' ' || (encoder_->bottomRightScrolls() && row == kBottomRow && column == kLastColumn))
    return false;
  for (int c = column + 1;
       c < kScreenColumns && cells[c].code == cell.code && cells[c].rendition == cell.rendition; ++c) {
    if (cells[c].changed) return false;
  }
  return true;
}

int RenderPlan::writeCharacters(TerminalState& state, int row, int column, Piece& piece, bool& entryOpen,
                                ByteSink& sink) const {
  // Each written as it is, while the next cell is one to write alone in the
  // piece's rendition, right where the cursor is.
  const auto& cells = wanted_[row];
  const int lastStart = encoder_->bottomRightScrolls() && row == kBottomRow ? kLastColumn - 1 : kLastColumn;
  for (;;) {
    const Glyph& glyph = glyphs_[cells[column].code];
    selectFor(state, glyph.charset, piece, entryOpen, sink);
    encoder_->write(state, glyph, sink);
    ++column;
    if (column > lastStart || !cells[column].changed || cells[column].rendition != piece.pen) return column;
    if (!state.cursorKnown || state.wrapPending || state.row != row || state.column != column) return column;
    if (!writtenAlone(row, column)) return column;
  }
}

RenderPlan::Run RenderPlan::runFrom(int row, int column) const {
  // The run of cells equal to this one, up to its last changed cell: they
  // can be written with one repeat or one erase.
  const auto& cells = wanted_[row];
  const Wanted& first = cells[column];
  Run run{.last = column};
  int end = column + 1;
  for (; end < kScreenColumns && cells[end].code == first.code && cells[end].rendition == first.rendition;
       ++end) {
    if (cells[end].changed) run.last = end;
  }
  run.reachesEnd = end == kScreenColumns;
  run.blank = first.code == ' ';
  return run;
}

int RenderPlan::writeRun(TerminalState& state, int row, int column, Piece& piece, bool& entryOpen,
                         ByteSink& sink) {
  Run run = runFrom(row, column);
  const bool bottomRightScrolls = encoder_->bottomRightScrolls() && row == kBottomRow;
  if (run.last == column && !run.blank && !(bottomRightScrolls && column == kLastColumn))
    return writeCharacters(state, row, column, piece, entryOpen, sink);
  // A terminal that wraps at once scrolls as a character goes into the
  // bottom right cell: only erasing reaches it.
  const TerminalTraits& traits = encoder_->traits();
  const bool erasable =
      run.blank && encoder_->erasesInPen(state) && (traits.eraseLine || traits.eraseCharacters);
  if (bottomRightScrolls && run.last == kLastColumn && !erasable) {
    run.last = column;
    for (int c = column + 1; c < kLastColumn; ++c) {
      if (wanted_[row][c].changed) run.last = c;
    }
  }
  run.writable = !(bottomRightScrolls && run.last == kLastColumn);
  const RunWay way = cheapestWay(state, row, column, run, piece, entryOpen);
  writeWay(way, state, row, column, run, piece, entryOpen, sink);
  if (way == RunWay::kEraseToEnd) run.last = kLastColumn;
  if (row == kBottomRow && run.last == kLastColumn) bottomRightWritten_ = true;
  return run.last + 1;
}

void RenderPlan::writeWay(RunWay way, TerminalState& state, int row, int column, const Run& run, Piece& piece,
                          bool& entryOpen, ByteSink& sink) const {
  const Glyph& glyph = glyphs_[wanted_[row][column].code];
  const int length = run.last - column + 1;
  switch (way) {
    case RunWay::kCharacters:
      selectFor(state, glyph.charset, piece, entryOpen, sink);
      for (int i = 0; i < length; ++i) encoder_->write(state, glyph, sink);
      break;
    case RunWay::kRepeat:
      selectFor(state, glyph.charset, piece, entryOpen, sink);
      encoder_->write(state, glyph, sink);
      encoder_->repeat(state, length - 1, sink);
      break;
    case RunWay::kEraseToEnd:
      encoder_->eraseToLineEnd(state, sink);
      break;
    case RunWay::kErase:
      encoder_->eraseCharacters(state, length, sink);
      break;
  }
}

std::size_t RenderPlan::wayBytes(RunWay way, const TerminalState& state, int row, int column, const Run& run,
                                 const Piece& piece, bool entryOpen) const {
  // Written into a counter; characters after the first at what each glyph
  // sends.
  TerminalState counted = state;
  Piece countedPiece = piece;
  ByteSink counter;
  if (way != RunWay::kCharacters) {
    writeWay(way, counted, row, column, run, countedPiece, entryOpen, counter);
    return counter.count();
  }
  writeWay(way, counted, row, column, Run{.last = column}, countedPiece, entryOpen, counter);
  return counter.count() +
         static_cast<std::size_t>(run.last - column) * glyphBytes_[wanted_[row][column].code];
}

RenderPlan::RunWay RenderPlan::cheapestWay(const TerminalState& state, int row, int column, const Run& run,
                                           const Piece& piece, bool entryOpen) const {
  // The characters unless a shorter way does; an erase of the run leaves the
  // cursor at its start, to be moved past it (about as dear again).
  const TerminalTraits& traits = encoder_->traits();
  const auto bytesOf = [&](RunWay way) { return wayBytes(way, state, row, column, run, piece, entryOpen); };
  const std::size_t characters = run.writable ? bytesOf(RunWay::kCharacters) : SIZE_MAX;
  const bool erases = run.blank && encoder_->erasesInPen(state);
  // No erase runs past the picture on a larger terminal.
  if (erases && traits.eraseLine && run.reachesEnd && encoder_->endsAtRightEdge() &&
      encoder_->origin().column == 0 && characters > bytesOf(RunWay::kEraseToEnd))
    return RunWay::kEraseToEnd;
  if (erases && traits.eraseCharacters && characters > 2 * bytesOf(RunWay::kErase)) return RunWay::kErase;
  // Only after an ASCII character: tmux repeats nothing else.
  if (run.writable && traits.repeat && isAsciiCharacter(glyphs_[wanted_[row][column].code]) &&
      run.last > column && characters > bytesOf(RunWay::kRepeat))
    return RunWay::kRepeat;
  assert(run.writable);
  return RunWay::kCharacters;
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
    for (int column = 0; column <= lastStart;) {
      column = wanted_[row][column].changed ? cutPiece(row, column, lastStart) : column + 1;
    }
  }
}

int RenderPlan::cutPiece(int row, int column, int lastStart) {
  Piece piece = startPiece(row, column, wanted_[row][column].rendition);
  TerminalState state = stateAtStart(piece);
  bool entryOpen = true;
  ByteSink sink(bodies_);
  for (;;) {
    column = writeRun(state, row, column, piece, entryOpen, sink);
    const int next = joining(state, row, column, lastStart, piece.pen);
    if (next < 0) break;
    if (state.column < next) bridge(state, next, sink);
    column = next;
  }
  piece.last = static_cast<std::int16_t>(std::min(column, kScreenColumns) - 1);
  piece.exit = state;
  piece.bodyEnd = static_cast<std::uint32_t>(bodies_.size());
  pieces_.push_back(piece);
  return column;
}

int RenderPlan::joining(const TerminalState& state, int row, int column, int lastStart, Attribute pen) {
  // The next changed cell joins the piece when it has the piece's rendition
  // and the cells up to it are cheaper written again than moved over.
  const auto& cells = wanted_[row];
  int next = column;
  while (next <= lastStart && !cells[next].changed) ++next;
  if (next > lastStart || cells[next].rendition != pen) return -1;
  if (!state.cursorKnown || state.wrapPending || state.row != row || state.column > next) return -1;
  if (state.column == next) return next;
  findStretches(row);
  return bridges(state, row, next) ? next : -1;
}

void RenderPlan::cutBottomRight() {
  if (!encoder_->bottomRightScrolls() || !rowChanged_[kBottomRow] ||
      !wanted_[kBottomRow][kLastColumn].changed || bottomRightWritten_)
    return;
  const Wanted& corner = wanted_[kBottomRow][kLastColumn];
  const Wanted& before = wanted_[kBottomRow][kLastColumn - 1];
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
    const Glyph& glyph = glyphs_[corner.code];
    selectFor(state, glyph.charset, piece, entryOpen, sink);
    encoder_->write(state, glyph, sink);
    encoder_->moveTo(state, kBottomRow, kLastColumn - 1, sink);
    encoder_->insertCharacter(state, sink);
    encoder_->setPen(state, before.rendition, sink);
    const Glyph& beforeGlyph = glyphs_[before.code];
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

inline const std::size_t* RenderPlan::penChangesFrom(int pen) const {
  return &penChanges_[penIndex_[penSlot(pen)] * pens_.size()];
}

inline std::size_t RenderPlan::penBytes(int from, Attribute to) const {
  return penChangesFrom(from)[penIndex_[penSlot(to)]];
}

inline std::size_t RenderPlan::stepBytes(const TerminalState& from, const Piece& to,
                                         const std::size_t* penChanges) const {
  // As step writes it: the cells between written again where that is no
  // dearer than the move; the pen and the set at the bytes their changes
  // were counted at.
  std::size_t bytes =
      std::min(encoder_->moveBytes(from, to.row, to.first), bridgeBytes(from, to.row, to.first));
  bytes += penChanges[penIndex_[penSlot(to.pen)]];
  if (to.entry != Charset::kEither && to.entry != from.charset) bytes += selectBytes_;
  return bytes;
}

std::size_t RenderPlan::stepBytes(const TerminalState& from, const Piece* to) const {
  if (to == nullptr) return encoder_->moveBytes(from, cursorRow_, cursorColumn_);
  return stepBytes(from, *to, penChangesFrom(from.pen));
}

void RenderPlan::priceSteps(RouteCosts& costs) const {
  const int count = static_cast<int>(pieces_.size());
  for (int from = 0; from <= count; ++from) {
    const TerminalState& exit = exitOf(from);
    const std::size_t* const penChanges = penChangesFrom(exit.pen);
    for (int to = 1; to <= count; ++to) {
      if (to != from)
        costs.set(from, to,
                  static_cast<int>(stepBytes(exit, pieces_[static_cast<std::size_t>(to - 1)], penChanges)));
    }
    costs.set(from, count + 1, stepPrice(from, count + 1));
  }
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
  for (std::size_t i = 0; i < pens_.size(); ++i) penIndex_[penSlot(pens_[i])] = static_cast<std::uint8_t>(i);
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

int RenderPlan::StepPrices::price(int from, int to) { return plan_.stepPrice(from, to); }

int RenderPlan::stepPrice(int from, int to) const {
  // Place 0 is where the cursor is, 1..count the pieces, count + 1 the
  // cursor's final place, where the pen left is priced as the change back to
  // the one the next render is likely to want.
  const TerminalState& exit = exitOf(from);
  if (to <= static_cast<int>(pieces_.size()))
    return static_cast<int>(stepBytes(exit, &pieces_[static_cast<std::size_t>(to - 1)]));
  std::size_t bytes = stepBytes(exit, nullptr);
  if (penToLeave_ >= 0) bytes += penBytes(exit.pen, static_cast<Attribute>(penToLeave_));
  return static_cast<int>(bytes);
}

void RenderPlan::order() {
  const int count = static_cast<int>(pieces_.size());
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
    StepPrices prices(*this);
    RouteCosts costs(count, prices);
    std::vector<int> nearby = nearbyImproved(costs, order_);
    if (const std::size_t bytes = routeBytes(nearby); bytes < bytes_) {
      order_ = std::move(nearby);
      bytes_ = bytes;
    }
  } else if (count >= 2) {
    // Every step is needed: priced here, one after another.
    RouteCosts costs(count);
    priceSteps(costs);
    order_ = cheapRoute(costs, std::move(order_));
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
  lookUp();
  stretchesFound_.fill(false);
  want(screen, shown, shownScreen);
  cutPieces();
  cutBottomRight();
  // A step can go on along a row by writing cells again only from where
  // the cursor starts or a piece leaves it to a piece after it in the row.
  findBridgedRows();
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
#ifndef NDEBUG
    const std::size_t before = sink.count();
    const std::size_t priced = stepBytes(state, &piece);
#endif
    step(state, &piece, sink);
    assert(sink.count() - before == priced);
    sink.put(std::string_view(bodies_).substr(piece.bodyBegin, piece.bodyEnd - piece.bodyBegin));
    // As planned: what the piece leaves, not more.
    state = piece.exit;
  }
  step(state, nullptr, sink);
}

}  // namespace tolvari::codec
