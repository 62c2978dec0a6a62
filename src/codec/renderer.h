#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "codec/terminal_traits.h"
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

// Turns the screen model into terminal output. It remembers what the
// terminal shows, and each render emits only the cells that differ, with
// colour changes only where the colour changes and the cheapest cursor moves;
// the terminal's cursor ends at the model's cursor. The changed cells are
// written in pieces, each a stretch of a row in one colour, in the order that
// costs the fewest moves and colour changes (a scrolled table's columns may
// be cheaper top to bottom than row by row). On a terminal larger than
// the screen the picture is drawn at its centre and the surround is left
// blank in the terminal's default colours: a clear is made in those, and no
// erase runs past the picture.
class Renderer {
 public:
  explicit Renderer(const TerminalTraits& traits, TerminalSize size = {});

  // Appends to out the bytes that make the terminal show screen.
  void render(const ScreenCells& screen, std::string& out);
  // The terminal's contents are unknown: the next render clears it and
  // paints every cell.
  void invalidate() { valid_ = false; }
  // The terminal shows exactly screen (another program drew it), with its
  // colours and cursor state unknown.
  void assumeShown(const ScreenCells& screen);
  void setTraits(const TerminalTraits& traits);
  // The terminal has a new size: the next render clears it and paints
  // everything at the new centre.
  void resize(TerminalSize size);

 private:
  // What a terminal cell shows: a code and an attribute, or kUnknown.
  struct ShownCell {
    std::uint8_t code = ' ';
    std::uint16_t attribute = kUnknown;
  };
  static constexpr std::uint16_t kUnknown = 0x100;

  void clearAll(std::string& out);
  // The terminal's cursor is at its top left, where clearing leaves it.
  void cursorAtTerminalHome();
  // Clears the terminal in its own default colours: what a cleared screen
  // looks like where the terminal erases in no other colour.
  void clearInDefaultColors(std::string& out);
  // The attribute a cell is shown with: the PC attribute itself, or in the
  // plain rendering one of its two renditions.
  Attribute rendition(Attribute attribute) const;
  // Whether erasing (EL, ECH) leaves cells as the current pen shows them.
  bool erasesInPen() const;
  bool looksSame(const Cell& a, const Cell& b) const;
  // Whether the terminal is known to show a cleared screen.
  bool showsCleared() const;
  // A stretch of a row in one rendition, from a changed cell to a changed
  // cell, written in one go: the unchanged cells inside it are cheaper to
  // write again than to move over.
  struct Piece {
    std::int8_t row;
    std::int8_t first;
    std::int8_t last;
    std::int8_t endColumn;  // the cursor's column after writing it
    Attribute pen;
    Charset entry;  // the set its first glyph that needs one needs; kEither: none
    Charset exit;   // the set selected after it; kEither: the one before it
  };

  void planPieces(const ScreenCells& screen);
  // The order to write the pieces in.
  std::vector<int> orderPieces(const ScreenCells& screen) const;
  void writePiece(const ScreenCells& screen, const Piece& piece, std::string& out);
  // Writes the run of cells that starts at the changed cell column, with the
  // cursor there and the pen set; the column after the run. commit: the
  // terminal is to show it (else only the bytes and the state are worked out).
  int writeRun(const ScreenCells& screen, int row, int column, bool commit, std::string& out);
  // The bytes of writing the cells from column from up to to again in the
  // pen given and the set selected, where that is possible; else -1.
  int bridgeCost(const ScreenCells& screen, int row, int from, int to, int pen, Charset selected) const;
  // The bytes of the cheapest move between two places of the screen.
  int moveCost(int fromRow, int fromColumn, int row, int column) const;
  // The bytes of writing the cells from column from up to to again, where
  // that is possible and no dearer than a move; else -1.
  int bridgeBytes(const ScreenCells& screen, int row, int from, int to, int pen, Charset selected) const;
  // Moves the cursor to a cell of its row ahead of it by writing the cells
  // between again, where that is no dearer than a move.
  void bridgeTo(const ScreenCells& screen, int row, int column, std::string& out);
  void moveTo(int row, int column, std::string& out);
  void setPen(Attribute attribute, std::string& out);
  // The bytes setPen writes to go from pen (-1: unknown) to attribute.
  void appendPenChange(int pen, Attribute attribute, std::string& out) const;
  // Makes the terminal's selected character set the one a glyph needs.
  void select(Charset charset, std::string& out);
  bool differs(const ScreenCells& screen, int row, int column) const;

  TerminalTraits traits_;
  TerminalSize size_;
  PictureOrigin origin_;
  std::array<std::array<ShownCell, kScreenColumns>, kScreenRows> shown_{};
  bool valid_ = false;
  bool clearedInDefault_ = false;  // shows a cleared screen in the default colours
  // The terminal's cursor, in the screen's rows and columns (the origin
  // added on the terminal); column kScreenColumns means "just wrote the last
  // column": the terminal may hold a pending wrap, so only absolute moves are
  // safe from there. A row of -1 means unknown.
  int cursorRow_ = -1;
  int cursorColumn_ = 0;
  int pen_ = -1;                         // the terminal's current colours; -1 when unknown
  Charset selected_ = Charset::kEither;  // the terminal's character set; kEither when unknown
  std::vector<Piece> pieces_;            // this render's, in row order
  mutable std::string scratch_;          // bytes worked out, not sent
};

// The SGR parameters that select a PC attribute's colours, e.g. "93;47"; in
// the plain rendering "0" or "0;7".
std::string colorParameters(Attribute attribute, ColorMode mode);

// In the plain rendering, whether a cell is shown in reverse video: where
// the PC sets it apart by a coloured background (the tables' highlight bar,
// the title screen, the Roman error box). Black, the greys and white are the
// ground the screens' texts stand on, and stay in normal video.
bool shownInReverse(Attribute attribute);

}  // namespace tolvari::codec
