#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codec/terminal_encoder.h"
#include "console/text_screen.h"

namespace tolvari::codec {

// What a terminal cell shows, as far as the renderer knows: a code and a
// rendition, or kUnknownLook.
struct ShownCell {
  std::uint8_t code = ' ';
  std::uint16_t attribute = kUnknownLook;
  static constexpr std::uint16_t kUnknownLook = 0x100;
};
using ShownCells = std::array<std::array<ShownCell, kScreenColumns>, kScreenRows>;

// One render worked out before a byte of it is sent. The changed cells are
// cut into pieces, each a stretch of a row in one rendition written in one
// go (the unchanged cells inside it are cheaper written again than moved
// over; runs of one glyph repeated or erased where the terminal can), and
// each piece's bytes are written once, into the plan. Between two pieces the
// cursor moves (or writes the cells between again), the pen and the
// character set change: each such step is priced by writing it with the
// encoder into a counter, once per pair, and the pieces go in the order that
// costs least, counting at the end the pen a render leaves for the next.
// So the plan's price is what it sends, byte for byte.
class RenderPlan {
 public:
  // Plans drawing screen over what the terminal shows, starting from start,
  // the pieces in row order until ordered. shownScreen, where given, is a
  // screen the terminal shows exactly as it is: the rows screen has as it
  // had them need no look. penToLeave: the rendition the next render is
  // likely to want (-1: none), what a change back to it costs being added
  // to the price of an order that ends in another.
  void make(const ScreenCells& screen, const ShownCells& shown, const ScreenCells* shownScreen,
            const TerminalEncoder& encoder, const TerminalState& start, int penToLeave);
  // Orders the pieces, the cheapest way found (until then they go in row
  // order).
  void order();
  // What write sends.
  std::size_t bytes() const { return bytes_; }
  // Sends the plan, from the state it was made from.
  void write(TerminalState& state, ByteSink& sink) const;
  // Whether the plan leaves the bottom right cell as it was: it cannot be
  // written without scrolling the terminal.
  bool leavesBottomRight() const { return leavesBottomRight_; }

  // The rendition every piece is in, where they share one; else -1.
  int singlePen() const;
  // What the pieces would send in row order.
  std::size_t rowOrderBytes() const { return rowOrderBytes_; }

 private:
  struct Piece {
    std::int16_t row;
    std::int16_t first;
    std::int16_t last;
    Attribute pen;
    Charset entry;  // the set selected before it; kEither: none needed
    TerminalState exit;
    std::uint32_t bodyBegin;
    std::uint32_t bodyEnd;
  };
  // A cell as the screen wants it shown.
  struct Wanted {
    std::uint8_t code;
    Attribute rendition;
    bool changed;
  };

  void want(const ScreenCells& screen, const ShownCells& shown, const ScreenCells* shownScreen);
  // A piece from a cell, its bytes to come next in bodies_, and the state
  // the terminal is in to write it: the cursor there, its pen.
  Piece startPiece(int row, int column, Attribute pen) const;
  static TerminalState stateAtStart(const Piece& piece);
  void cutPieces();
  void cutBottomRight();
  // Writes the run of equal cells from a changed cell, the cheapest way; the
  // column after it.
  int writeRun(TerminalState& state, int row, int column, Piece& piece, bool& entryOpen, ByteSink& sink);
  // Selects a glyph's set: in a piece whose set is yet to be chosen, the
  // step into it selects it.
  void selectFor(TerminalState& state, Charset charset, Piece& piece, bool& entryOpen, ByteSink& sink) const;
  // Whether the cursor goes on to a column of its row by writing the cells
  // up to it again (in the pen and set in use) rather than by a move: where
  // that is possible and no dearer.
  bool bridges(const TerminalState& state, int row, int column) const;
  void bridge(TerminalState& state, int column, ByteSink& sink) const;
  // From the state a piece (or the start) leaves to the start of piece to,
  // with its pen and set; to the final cursor when to is none.
  void step(TerminalState& state, const Piece* to, ByteSink& sink) const;
  std::size_t stepBytes(const TerminalState& from, const Piece* to) const;
  // The pens in use and what changing between two of them writes.
  void pricePens(int penToLeave);
  std::size_t penBytes(int from, Attribute to) const;
  const TerminalState& exitOf(int place) const { return place == 0 ? start_ : pieces_[place - 1].exit; }
  std::size_t routeBytes(const std::vector<int>& route) const;

  const TerminalEncoder* encoder_ = nullptr;
  TerminalState start_;
  std::array<std::array<Wanted, kScreenColumns>, kScreenRows> wanted_{};
  std::array<bool, kScreenRows> rowChanged_{};
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  std::vector<Piece> pieces_;  // in row order
  std::vector<int> order_;     // places 1..n, the pieces to write in turn
  std::string bodies_;
  std::vector<int> pens_;
  std::array<std::uint8_t, 257> penIndex_{};  // of each rendition (from -1) in pens_
  std::vector<std::size_t> penChanges_;
  std::size_t selectBytes_ = 0;
  int penToLeave_ = -1;
  std::size_t bytes_ = 0;
  std::size_t rowOrderBytes_ = 0;
  bool leavesBottomRight_ = false;
  bool bottomRightWritten_ = false;  // by a run that erased it
};

}  // namespace tolvari::codec
