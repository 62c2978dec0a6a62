#pragma once

#include <array>
#include <cstdint>
#include <string>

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
// the terminal's cursor ends at the model's cursor. On a terminal larger than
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
  void renderRow(const ScreenCells& screen, int row, std::string& out);
  void moveTo(int row, int column, std::string& out);
  void setPen(Attribute attribute, std::string& out);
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
