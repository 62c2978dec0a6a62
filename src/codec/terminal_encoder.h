#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "codec/byte_sink.h"
#include "codec/glyphs.h"
#include "codec/terminal_codes.h"
#include "codec/terminal_traits.h"
#include "console/attribute.h"
#include "console/text_screen.h"

namespace tolvari::codec {

// The terminal's size in rows and columns. The screen is drawn in its middle,
// at pictureOrigin.
struct TerminalSize {
  int rows = kScreenRows;
  int columns = kScreenColumns;
};

// Where the screen's top left cell is drawn on a terminal of that size: the
// picture centred, the halves rounded down (row and column 0 when the
// terminal is no larger than the screen).
struct PictureOrigin {
  int row = 0;
  int column = 0;
};
PictureOrigin pictureOrigin(TerminalSize size);

// What the terminal is in, as far as drawing goes, as the encoder has left
// it: the cursor, a wrap it waits to make, the pen, the character set.
struct TerminalState {
  // The cursor, in the picture's rows and columns (outside the picture on a
  // larger terminal, after a clear: negative, or past the last ones).
  bool cursorKnown = false;
  int row = 0;
  int column = 0;
  // A character went into the terminal's last column and the terminal may
  // wait there to wrap with the next one (or the column is in doubt): from
  // here only a move to a row and column of the terminal's own, or a move up
  // or down and then to a column of its own, is safe.
  bool wrapPending = false;
  int pen = -1;                        // the rendition in use; -1 when not known
  Charset charset = Charset::kEither;  // the selected set; kEither when not known
};

// The one writer of terminal operations: each writes its bytes into a sink
// (which may only count them) and brings the state up to date, so that
// working out what a way of drawing costs and drawing it are the same code.
// Moves go the cheapest way there is, worked out by counting each way.
class TerminalEncoder {
 public:
  TerminalEncoder(const TerminalTraits& traits, TerminalSize size);

  const TerminalTraits& traits() const { return traits_; }
  PictureOrigin origin() const { return origin_; }
  // Whether the picture's last column is the terminal's (where writing it
  // wraps), and its last row (where a wrap scrolls).
  bool endsAtRightEdge() const { return atRightEdge_; }
  bool endsAtBottom() const { return atBottom_; }
  // Whether the picture's bottom right cell cannot be written: the terminal
  // would scroll as the character goes in.
  bool bottomRightScrolls() const { return traits_.wrapsAtOnce && atRightEdge_ && atBottom_; }

  // The cursor to a cell of the picture, the cheapest way.
  void moveTo(TerminalState& state, int row, int column, ByteSink& sink) const;
  // What moveTo would write from there: its price without a counter.
  std::size_t moveBytes(const TerminalState& state, int row, int column) const;
  void setPen(TerminalState& state, Attribute rendition, ByteSink& sink) const;
  void resetPen(TerminalState& state, ByteSink& sink) const;
  // The set a glyph needs selected (nothing for kEither, or when it is).
  void select(TerminalState& state, Charset charset, ByteSink& sink) const;
  // The glyph's bytes at the cursor, which moves on (wrapping as the
  // terminal does after its last column). The set it needs is selected.
  void write(TerminalState& state, const Glyph& glyph, ByteSink& sink) const;
  // REP: the glyph just written, count times more.
  void repeat(TerminalState& state, int count, ByteSink& sink) const;
  // ECH: count cells from the cursor blanked; the cursor stays.
  void eraseCharacters(TerminalState& state, int count, ByteSink& sink) const;
  // EL: the cells from the cursor to the end of the line blanked.
  void eraseToLineEnd(TerminalState& state, ByteSink& sink) const;
  // ICH: a blank cell inserted at the cursor, the rest of the row moved right.
  void insertCharacter(TerminalState& state, ByteSink& sink) const;
  // The cursor to the terminal's top left and everything erased.
  void clear(TerminalState& state, ByteSink& sink) const;
  // Rows top to bottom of the picture scrolled up (lines > 0) or down by
  // that many, within a scrolling region: the rows that come in are blanked.
  void scrollRows(TerminalState& state, int top, int bottom, int lines, ByteSink& sink) const;

  // Whether erasing (EL, ECH, scrolling) leaves cells as the pen shows them.
  bool erasesInPen(const TerminalState& state) const;

 private:
  // The ways of moving: to a row and column of the terminal's, or up or
  // down and then to its first column (and on), to a column of its own, or
  // on or back. Each way is written in parts, each part counted once.
  enum class Way : std::uint8_t { kAbsolute, kToStart, kToColumn, kRelative };
  // A part the terminal cannot make, among the parts' bytes.
  static constexpr std::uint16_t kNoWay = 0xFFFF;
  void writeMove(Way way, const TerminalState& state, int row, int column, ByteSink& sink) const;
  void writeAbsolute(int row, int column, ByteSink& sink) const;
  void writeAbsoluteRow(int row, ByteSink& sink) const;
  void writeAbsoluteColumn(int column, ByteSink& sink) const;
  // Each of these writes a part of a move, the cheapest way the terminal
  // has; false, writing nothing, where it has none.
  bool writeVertical(int down, ByteSink& sink) const;
  bool writeToStart(int column, ByteSink& sink) const;
  void writeToColumn(int column, ByteSink& sink) const;
  bool writeHorizontal(int right, ByteSink& sink) const;
  // count (> 0) steps one way: count times a control (line feed, reverse
  // index, backspace; none where empty), count times the sequence of one
  // step (its count left out), or the sequence with its count, as the
  // terminal has them.
  static bool writeSteps(int count, std::string_view control, bool oneStep, bool counted, code::Csi final,
                         ByteSink& sink);
  void priceMoves();
  std::size_t waysBytes(Way way, const TerminalState& state, int row, int column) const;
  // The way moveTo takes to the cell, and its bytes (none when the cursor
  // is there).
  struct Move {
    Way way = Way::kAbsolute;
    std::size_t bytes = 0;
  };
  Move cheapestMove(const TerminalState& state, int row, int column) const;

  TerminalTraits traits_;
  TerminalSize size_;
  PictureOrigin origin_;
  bool atRightEdge_;
  bool atBottom_;
  // What each part of a move writes: up or down by a number of rows (from
  // verticalOffset_ rows up), on or back by a number of columns, to each
  // column of the picture from the terminal's first, to each by its number.
  int verticalOffset_ = 0;
  std::vector<std::uint16_t> verticalBytes_;
  int horizontalOffset_ = 0;
  std::vector<std::uint16_t> horizontalBytes_;
  std::array<std::uint16_t, kScreenColumns> toStartBytes_{};
  std::array<std::uint16_t, kScreenColumns> toColumnBytes_{};
  // A move to a row and column: the introducer and final byte, the row's
  // part, the column's.
  std::size_t absoluteBytes_ = 0;
  std::array<std::uint16_t, kScreenRows> absoluteRowBytes_{};
  std::array<std::uint16_t, kScreenColumns> absoluteColumnBytes_{};
};

}  // namespace tolvari::codec
