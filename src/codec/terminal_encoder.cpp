#include "codec/terminal_encoder.h"

#include <algorithm>
#include <cassert>
#include <limits>

#include "codec/pen.h"
#include "codec/terminal_codes.h"

namespace tolvari::codec {

namespace {

using code::Csi;

// CSI n final, n left out when it is 1.
void writeCsi(ByteSink& sink, Csi final, int n) {
  sink.put(code::kCsi);
  if (n != 1) sink.number(n);
  sink.put(static_cast<char>(final));
}

// CSI a ; b final, both given.
void writeCsi(ByteSink& sink, Csi final, int a, int b) {
  sink.put(code::kCsi);
  sink.number(a);
  sink.put(';');
  sink.number(b);
  sink.put(static_cast<char>(final));
}

template <typename Write>
std::size_t bytesOf(const Write& write) {
  ByteSink counter;
  write(counter);
  return counter.count();
}

}  // namespace

PictureOrigin pictureOrigin(TerminalSize size) {
  return {std::max(0, (size.rows - kScreenRows) / 2), std::max(0, (size.columns - kScreenColumns) / 2)};
}

TerminalEncoder::TerminalEncoder(const TerminalTraits& traits, TerminalSize size)
    : traits_(traits),
      size_(size),
      origin_(pictureOrigin(size)),
      atRightEdge_(origin_.column + kScreenColumns >= size.columns),
      atBottom_(origin_.row + kScreenRows >= size.rows) {
  priceMoves();
}

bool TerminalEncoder::writeSteps(int count, std::string_view control, bool oneStep, bool counted, Csi final,
                                 ByteSink& sink) {
  // What each form writes, none where the terminal lacks it; on a tie the
  // first of them: a control character (read at once), the count, the
  // control sequence (reverse index), the step.
  constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  const auto steps = static_cast<std::size_t>(count);
  const std::size_t controls = control.empty() ? kNone : steps * control.size();
  const std::array<std::size_t, 4> forms = {
      control.size() == 1 ? controls : kNone,
      counted ? bytesOf([&](ByteSink& s) { writeCsi(s, final, count); }) : kNone,
      control.size() > 1 ? controls : kNone,
      oneStep ? steps * bytesOf([&](ByteSink& s) { writeCsi(s, final, 1); }) : kNone,
  };
  const auto best = static_cast<std::size_t>(std::min_element(forms.begin(), forms.end()) - forms.begin());
  if (forms[best] == kNone) return false;
  if (best == 1) {
    writeCsi(sink, final, count);
  } else if (best == 3) {
    for (std::size_t i = 0; i < steps; ++i) writeCsi(sink, final, 1);
  } else if (control.size() == 1) {
    sink.putCopies(steps, control[0]);
  } else {
    for (std::size_t i = 0; i < steps; ++i) sink.put(control);
  }
  return true;
}

bool TerminalEncoder::writeVertical(int down, ByteSink& sink) const {
  // Line feeds (the output is not translated: a line feed keeps the
  // column), reverse index, or the sequences.
  if (down > 0) {
    return writeSteps(down, traits_.moves.lineFeed ? code::kLineFeed : std::string_view(),
                      traits_.moves.downOne, traits_.moves.down, Csi::kCursorDown, sink);
  }
  if (down < 0) {
    return writeSteps(-down, traits_.reverseIndex ? code::kReverseIndex : std::string_view(),
                      traits_.moves.upOne, traits_.moves.up, Csi::kCursorUp, sink);
  }
  return true;
}

void TerminalEncoder::writeAbsolute(int row, int column, ByteSink& sink) const {
  sink.put(code::kCsi);
  writeAbsoluteRow(row, sink);
  writeAbsoluteColumn(column, sink);
  sink.put(static_cast<char>(traits_.addressByHvp ? Csi::kPositionByHvp : Csi::kPosition));
}

void TerminalEncoder::writeAbsoluteRow(int row, ByteSink& sink) const {
  // The terminal's row and column counted from 1, each left out when it
  // is 1.
  if (origin_.row + row > 0) sink.number(origin_.row + row + 1);
}

void TerminalEncoder::writeAbsoluteColumn(int column, ByteSink& sink) const {
  if (origin_.column + column > 0) {
    sink.put(';');
    sink.number(origin_.column + column + 1);
  }
}

bool TerminalEncoder::writeToStart(int column, ByteSink& sink) const {
  const int right = origin_.column + column;
  if (!traits_.moves.carriageReturn || (right > 0 && !traits_.moves.forward && !traits_.moves.forwardOne))
    return false;
  sink.put(code::kCarriageReturn);
  return writeHorizontal(right, sink);
}

void TerminalEncoder::writeToColumn(int column, ByteSink& sink) const {
  writeCsi(sink, Csi::kColumn, origin_.column + column + 1);
}

bool TerminalEncoder::writeHorizontal(int right, ByteSink& sink) const {
  if (right > 0) {
    return writeSteps(right, {}, traits_.moves.forwardOne, traits_.moves.forward, Csi::kCursorForward, sink);
  }
  if (right < 0) {
    return writeSteps(-right, traits_.moves.backspace ? code::kBackspace : std::string_view(),
                      traits_.moves.backOne, traits_.moves.back, Csi::kCursorBack, sink);
  }
  return true;
}

void TerminalEncoder::priceMoves() {
  // Every part of a move there can be, counted once by writing it: the
  // cursor is at most a row or column outside the picture, or at the
  // terminal's top left. A part the terminal cannot make is kNoWay.
  const auto priced = [](const auto& write) {
    ByteSink counter;
    const bool possible = write(counter);
    return possible && counter.count() < kNoWay ? static_cast<std::uint16_t>(counter.count()) : kNoWay;
  };
  verticalOffset_ = kScreenRows;
  const int verticalMoves = verticalOffset_ + kScreenRows + origin_.row;
  verticalBytes_.resize(static_cast<std::size_t>(verticalMoves));
  for (std::size_t i = 0; i < verticalBytes_.size(); ++i) {
    const int down = static_cast<int>(i) - verticalOffset_;
    verticalBytes_[i] = priced([&](ByteSink& s) { return writeVertical(down, s); });
  }
  horizontalOffset_ = kScreenColumns;
  const int horizontalMoves = horizontalOffset_ + kScreenColumns + origin_.column;
  horizontalBytes_.resize(static_cast<std::size_t>(horizontalMoves));
  for (std::size_t i = 0; i < horizontalBytes_.size(); ++i) {
    const int right = static_cast<int>(i) - horizontalOffset_;
    horizontalBytes_[i] = priced([&](ByteSink& s) { return writeHorizontal(right, s); });
  }
  for (std::size_t column = 0; column < kScreenColumns; ++column) {
    const int at = static_cast<int>(column);
    toStartBytes_[column] = priced([&](ByteSink& s) { return writeToStart(at, s); });
    toColumnBytes_[column] = priced([&](ByteSink& s) {
      writeToColumn(at, s);
      return traits_.columnAddress;
    });
    absoluteColumnBytes_[column] =
        static_cast<std::uint16_t>(bytesOf([&](ByteSink& s) { writeAbsoluteColumn(at, s); }));
  }
  for (std::size_t row = 0; row < kScreenRows; ++row)
    absoluteRowBytes_[row] =
        static_cast<std::uint16_t>(bytesOf([&](ByteSink& s) { writeAbsoluteRow(static_cast<int>(row), s); }));
  // The rest of such a move: what it writes besides its row and column.
  absoluteBytes_ =
      bytesOf([&](ByteSink& s) { writeAbsolute(0, 0, s); }) - absoluteRowBytes_[0] - absoluteColumnBytes_[0];
}

std::size_t TerminalEncoder::waysBytes(Way way, const TerminalState& state, int row, int column) const {
  const auto at = [](const auto& table, int index) { return table[static_cast<std::size_t>(index)]; };
  if (way == Way::kAbsolute)
    return absoluteBytes_ + at(absoluteRowBytes_, row) + at(absoluteColumnBytes_, column);
  const std::uint16_t vertical = at(verticalBytes_, row - state.row + verticalOffset_);
  const std::uint16_t horizontal = way == Way::kToStart ? at(toStartBytes_, column)
                                   : way == Way::kToColumn
                                       ? at(toColumnBytes_, column)
                                       : at(horizontalBytes_, column - state.column + horizontalOffset_);
  if (vertical == kNoWay || horizontal == kNoWay) return std::numeric_limits<std::size_t>::max();
  return std::size_t{vertical} + horizontal;
}

void TerminalEncoder::writeMove(Way way, const TerminalState& state, int row, int column,
                                ByteSink& sink) const {
  if (way == Way::kAbsolute) {
    writeAbsolute(row, column, sink);
    return;
  }
  // The row first, then the column.
  writeVertical(row - state.row, sink);
  if (way == Way::kToStart) {
    writeToStart(column, sink);
  } else if (way == Way::kToColumn) {
    writeToColumn(column, sink);
  } else {
    writeHorizontal(column - state.column, sink);
  }
}

TerminalEncoder::Move TerminalEncoder::cheapestMove(const TerminalState& state, int row, int column) const {
  assert(row >= 0 && row < kScreenRows && column >= 0 && column < kScreenColumns);
  if (state.cursorKnown && !state.wrapPending && state.row == row && state.column == column) return {};
  // Each way there is, at the bytes its parts were counted at; ties go to
  // the first.
  Move best{.way = Way::kAbsolute, .bytes = waysBytes(Way::kAbsolute, state, row, column)};
  const auto consider = [&](Way way) {
    const std::size_t bytes = waysBytes(way, state, row, column);
    if (bytes < best.bytes) best = {.way = way, .bytes = bytes};
  };
  if (state.cursorKnown) {
    assert(state.row >= -origin_.row && state.row <= kScreenRows);
    assert(state.column >= -origin_.column && state.column <= kScreenColumns);
    // After a move up or down a pending wrap is gone, but the column may
    // still be in doubt: to a column of the terminal's own from there.
    consider(Way::kToStart);
    consider(Way::kToColumn);
    if (!state.wrapPending) consider(Way::kRelative);
  }
  return best;
}

std::size_t TerminalEncoder::moveBytes(const TerminalState& state, int row, int column) const {
  return cheapestMove(state, row, column).bytes;
}

void TerminalEncoder::moveTo(TerminalState& state, int row, int column, ByteSink& sink) const {
  const Move move = cheapestMove(state, row, column);
  if (move.bytes == 0) return;
  if (sink.counting()) {
    sink.add(move.bytes);
  } else {
    [[maybe_unused]] const std::size_t before = sink.count();
    writeMove(move.way, state, row, column, sink);
    assert(sink.count() - before == move.bytes);
  }
  state.cursorKnown = true;
  state.wrapPending = false;
  state.row = row;
  state.column = column;
}

void TerminalEncoder::setPen(TerminalState& state, Attribute rendition, ByteSink& sink) const {
  writePenChange(state.pen, rendition, traits_.colors, sink);
  state.pen = rendition;
}

void TerminalEncoder::resetPen(TerminalState& state, ByteSink& sink) const {
  // Where the terminal has no way back to its own rendition the rendering
  // never leaves it (plain, unmarked).
  if (traits_.resetsRendition) sink.put(code::kResetPen);
  state.pen = plainRendering(traits_.colors) ? kPlainNormal : -1;
}

void TerminalEncoder::select(TerminalState& state, Charset charset, ByteSink& sink) const {
  if (charset == Charset::kEither || charset == state.charset) return;
  sink.put(charset == Charset::kLineDrawing ? code::kLineDrawingSet : code::kAsciiSet);
  state.charset = charset;
}

void TerminalEncoder::write(TerminalState& state, const Glyph& glyph, ByteSink& sink) const {
  assert(state.cursorKnown && !state.wrapPending);
  select(state, glyph.charset, sink);
  sink.put(glyph.bytes);
  ++state.column;
  if (state.column < kScreenColumns || !atRightEdge_) return;
  if (traits_.wrapsAtOnce) {
    assert(!(atBottom_ && state.row == kScreenRows - 1));
    state.row += 1;
    state.column = -origin_.column;
  } else {
    state.column = kScreenColumns - 1;
    state.wrapPending = true;
  }
}

void TerminalEncoder::repeat(TerminalState& state, int count, ByteSink& sink) const {
  assert(state.cursorKnown && !state.wrapPending);
  writeCsi(sink, Csi::kRepeat, count);
  state.column += count;
  // Some terminals (libvterm) take a repeat that ends next to the last
  // column as if it had written the last column. A terminal that wraps at
  // once goes on to the next row.
  if (state.column >= kScreenColumns - 1) {
    if (traits_.wrapsAtOnce && atRightEdge_ && state.column >= kScreenColumns) {
      assert(!(atBottom_ && state.row == kScreenRows - 1));
      state.cursorKnown = false;
    } else {
      state.column = std::min(state.column, kScreenColumns - 1);
      state.wrapPending = true;
    }
  }
}

void TerminalEncoder::eraseCharacters(TerminalState& /*state*/, int count, ByteSink& sink) const {
  writeCsi(sink, Csi::kEraseCharacters, count);
}

void TerminalEncoder::eraseToLineEnd(TerminalState& /*state*/, ByteSink& sink) const {
  sink.put(code::kEraseLineRight);
}

void TerminalEncoder::insertCharacter(TerminalState& /*state*/, ByteSink& sink) const {
  writeCsi(sink, Csi::kInsertCharacters, 1);
}

void TerminalEncoder::clear(TerminalState& state, ByteSink& sink) const {
  sink.put(code::kHome);
  sink.put(code::kEraseBelow);
  state.cursorKnown = true;
  state.wrapPending = false;
  state.row = -origin_.row;
  state.column = -origin_.column;
}

void TerminalEncoder::scrollRows(TerminalState& state, int top, int bottom, int lines, ByteSink& sink) const {
  assert(traits_.scrollRegion && top < bottom && lines != 0);
  writeCsi(sink, Csi::kScrollRegion, origin_.row + top + 1, origin_.row + bottom + 1);
  // Setting a region takes the cursor to the top left.
  state.cursorKnown = true;
  state.wrapPending = false;
  state.row = -origin_.row;
  state.column = -origin_.column;
  moveTo(state, lines > 0 ? bottom : top, 0, sink);
  for (int line = 0; line < std::abs(lines); ++line)
    sink.put(lines > 0 ? code::kLineFeed : code::kReverseIndex);
  writeCsi(sink, Csi::kScrollRegion, 1, size_.rows);
  state.row = -origin_.row;
  state.column = -origin_.column;
}

bool TerminalEncoder::erasesInPen(const TerminalState& state) const {
  // Erasing leaves the plain rendering's normal video whatever the terminal;
  // reverse video is not erased with, as terminals that erase in colour take
  // the background colour only.
  if (plainRendering(traits_.colors)) return state.pen == kPlainNormal;
  return traits_.backgroundErase && state.pen >= 0;
}

}  // namespace tolvari::codec
