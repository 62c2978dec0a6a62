#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "codec/pen.h"
#include "codec/render_plan.h"
#include "codec/terminal_encoder.h"
#include "codec/terminal_traits.h"
#include "console/text_screen.h"

namespace tolvari::codec {

// Turns the screen model into terminal output. It remembers what the
// terminal shows, and each render sends only the cells that differ (see
// RenderPlan: in pieces, in the order that costs least, every byte priced by
// the one encoder), with the terminal's cursor ending at the model's cursor.
// Where the terminal has a scrolling region (and no ECH) and a band of rows
// moved up or down, it is scrolled when that costs less. On a terminal
// larger than the
// screen the picture is drawn at its centre and the surround is left blank
// in the terminal's default colours: a clear is made in those, and no erase
// or scroll runs past the picture.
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

  // What the last render's plan was priced at, with what was sent outside
  // it (a clear): the bytes it sent. And what the same pieces would have
  // cost in row order.
  std::size_t pricedBytes() const { return pricedBytes_; }
  std::size_t rowOrderBytes() const { return rowOrderBytes_; }

 private:
  void clearAll(ByteSink& sink);
  // Clears the terminal in its own default colours: what a cleared screen
  // looks like where the terminal erases in no other colour.
  void clearInDefaultColors(ByteSink& sink);
  // The terminal shows screen's cells, each in its rendition: after plan,
  // where given, drew it over what was shown (only the rows it changed
  // change).
  void showScreen(const ScreenCells& screen, const RenderPlan* plan = nullptr);
  // Whether the terminal is known to show a cleared screen.
  bool showsCleared() const;
  // Scrolling a band of rows first, where that costs less than drawing
  // them: whether it did.
  bool scrollIfCheaper(const ScreenCells& screen, int penToLeave, ByteSink& sink);
  // Rows top to bottom scrolled by lines (up where lines > 0), and how many
  // more cells that shows as the screen has them than leaving them does.
  struct ScrollBand {
    int top = 0;
    int bottom = -1;
    int lines = 0;
    int gain = 0;
  };
  // How many cells of a row of the screen the terminal shows as they are at
  // shownRow.
  int matchingCells(const ScreenCells& screen, int row, int shownRow) const;
  ScrollBand bestBand(const ScreenCells& screen, int lines,
                      const std::array<int, kScreenRows>& inPlace) const;
  // What the terminal shows once the band is scrolled.
  ShownCells shownScrolled(const ScrollBand& band) const;

  TerminalTraits traits_;
  TerminalSize size_;
  TerminalEncoder encoder_;
  TerminalState state_;
  ShownCells shown_{};
  // The screen the terminal shows, where it shows one exactly (cell for
  // cell as rendered).
  ScreenCells shownScreen_{};
  bool showsExactly_ = false;
  bool valid_ = false;
  bool clearedInDefault_ = false;  // shows a cleared screen in the default colours
  RenderPlan plan_;
  std::unique_ptr<RenderPlan> scrolledPlan_;  // made where a scroll is first worked out
  std::size_t pricedBytes_ = 0;
  std::size_t rowOrderBytes_ = 0;
  int lastSinglePen_ = -1;
};

}  // namespace tolvari::codec
