#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "codec/route_order.h"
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
  // Whether the row differs from what the terminal showed.
  bool rowChanged(int row) const { return rowChanged_[static_cast<std::size_t>(row)]; }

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

  // For the terminal's traits: each code's glyph and what writing it sends,
  // each attribute's rendition.
  void lookUp();
  void want(const ScreenCells& screen, const ShownCells& shown, const ScreenCells* shownScreen);
  // What the bridges along a changed row need to know of it, found once
  // for each row where a step may bridge: where a piece starts after the
  // cursor's start or another piece's exit.
  void findStretches(int row);
  void findBridgedRows();
  // A piece from a cell, its bytes to come next in bodies_, and the state
  // the terminal is in to write it: the cursor there, its pen.
  Piece startPiece(int row, int column, Attribute pen) const;
  static TerminalState stateAtStart(const Piece& piece);
  void cutPieces();
  // Cuts the piece from a changed cell: its runs, and after them the next
  // changed cell where it joins; the column after the piece.
  int cutPiece(int row, int column, int lastStart);
  // The changed cell after column that joins the piece the state is
  // writing in the pen, with the cells before it bridged; -1: none does.
  int joining(const TerminalState& state, int row, int column, int lastStart, Attribute pen);
  void cutBottomRight();
  // Whether a changed cell is written as one character (no equal cell after
  // it to repeat it, not a blank to erase). Writes such cells from column,
  // as many as follow on in the piece; the column after them.
  bool writtenAlone(int row, int column) const;
  int writeCharacters(TerminalState& state, int row, int column, Piece& piece, bool& entryOpen,
                      ByteSink& sink) const;
  // The run of equal cells from a changed cell to the last that needs
  // writing (last), and the ways of writing it.
  struct Run {
    int last = 0;
    bool reachesEnd = false;  // the equal cells go on to the row's end
    bool blank = false;
    bool writable = true;  // as characters: not into a bottom right cell that scrolls
  };
  enum class RunWay : std::uint8_t { kCharacters, kRepeat, kEraseToEnd, kErase };
  Run runFrom(int row, int column) const;
  // Writes the run from a changed cell, the cheapest way; the column after
  // it.
  int writeRun(TerminalState& state, int row, int column, Piece& piece, bool& entryOpen, ByteSink& sink);
  void writeWay(RunWay way, TerminalState& state, int row, int column, const Run& run, Piece& piece,
                bool& entryOpen, ByteSink& sink) const;
  std::size_t wayBytes(RunWay way, const TerminalState& state, int row, int column, const Run& run,
                       const Piece& piece, bool entryOpen) const;
  RunWay cheapestWay(const TerminalState& state, int row, int column, const Run& run, const Piece& piece,
                     bool entryOpen) const;
  // Selects a glyph's set: in a piece whose set is yet to be chosen, the
  // step into it selects it.
  void selectFor(TerminalState& state, Charset charset, Piece& piece, bool& entryOpen, ByteSink& sink) const;
  // Whether the cursor goes on to a column of its row by writing the cells
  // up to it again (in the pen and set in use) rather than by a move: where
  // that is possible and no dearer than the move. What writing them sends
  // (kNoBridge where they cannot be written so).
  bool bridges(const TerminalState& state, int row, int column) const;
  static constexpr std::size_t kNoBridge = SIZE_MAX;
  std::size_t bridgeBytes(const TerminalState& state, int row, int column) const;
  void bridge(TerminalState& state, int column, ByteSink& sink) const;
  // From the state a piece (or the start) leaves to the start of piece to,
  // with its pen and set; to the final cursor when to is none.
  void step(TerminalState& state, const Piece* to, ByteSink& sink) const;
  std::size_t stepBytes(const TerminalState& from, const Piece* to) const;
  std::size_t stepBytes(const TerminalState& from, const Piece& to, const std::size_t* penChanges) const;
  // Every step of a route through the pieces, priced.
  void priceSteps(RouteCosts& costs) const;
  // The pens in use and what changing between two of them writes.
  void pricePens(int penToLeave);
  std::size_t penBytes(int from, Attribute to) const;
  // What changing from the pen to each pen in use writes, by its place in
  // pens_.
  const std::size_t* penChangesFrom(int pen) const;
  // A rendition's place in penIndex_ (-1, not known, at 0).
  static std::size_t penSlot(int pen) {
    const int slot = pen + 1;
    return static_cast<std::size_t>(slot);
  }
  const TerminalState& exitOf(int place) const { return place == 0 ? start_ : pieces_[place - 1].exit; }
  // The steps of a route through the pieces, priced as order needs them.
  class StepPrices final : public RouteCosts::Prices {
   public:
    explicit StepPrices(const RenderPlan& plan) : plan_(plan) {}
    int price(int from, int to) override;

   private:
    const RenderPlan& plan_;
  };
  // What the step from place from to place to of a route through the
  // pieces writes (place 0 the cursor's, n + 1 its final place).
  int stepPrice(int from, int to) const;
  std::size_t routeBytes(const std::vector<int>& route) const;

  // Of a changed row: what writing its cells from each column to its end
  // sends, and from each cell the first column in another rendition, the
  // first that needs the ASCII set, the first that needs the line-drawing
  // set.
  struct Stretches {
    std::array<std::uint16_t, kScreenColumns + 1> bytesFrom;
    std::array<std::uint8_t, kScreenColumns> penEnd;
    std::array<std::uint8_t, kScreenColumns> asciiAt;
    std::array<std::uint8_t, kScreenColumns> lineDrawingAt;
  };

  const TerminalEncoder* encoder_ = nullptr;
  bool lookedUp_ = false;
  GlyphSet glyphSet_ = GlyphSet::kUtf8;
  ColorMode colors_ = ColorMode::kPlain;
  std::array<Glyph, 256> glyphs_{};
  std::array<std::uint8_t, 256> glyphBytes_{};
  std::array<Attribute, 256> renditions_{};
  TerminalState start_;
  std::array<std::array<Wanted, kScreenColumns>, kScreenRows> wanted_{};
  std::array<bool, kScreenRows> rowChanged_{};
  std::array<Stretches, kScreenRows> stretches_{};
  std::array<bool, kScreenRows> stretchesFound_{};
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
