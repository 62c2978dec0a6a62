#include "codec/renderer.h"

#include <algorithm>
#include <array>

namespace tolvari::codec {

namespace {}  // namespace

Renderer::Renderer(const TerminalTraits& traits, TerminalSize size)
    : traits_(traits), size_(size), encoder_(traits, size) {}

void Renderer::setTraits(const TerminalTraits& traits) {
  traits_ = traits;
  encoder_ = TerminalEncoder(traits_, size_);
  valid_ = false;
}

void Renderer::resize(TerminalSize size) {
  size_ = size;
  encoder_ = TerminalEncoder(traits_, size_);
  valid_ = false;
}

void Renderer::assumeShown(const ScreenCells& screen) {
  state_ = {};
  lastSinglePen_ = -1;
  valid_ = true;
  // The other program draws as this one does: a cleared screen, on a
  // terminal that does not erase in colour, is one erase in the default
  // colours, not cells in light grey on black.
  clearedInDefault_ = isCleared(screen) && !traits_.backgroundErase && !plainRendering(traits_.colors);
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& cell = screen.cells[r][c];
      shown_[r][c] =
          clearedInDefault_ ? ShownCell{} : ShownCell{cell.code, renditionOf(cell.attribute, traits_.colors)};
    }
  }
  shownScreen_ = screen;
  showsExactly_ = !clearedInDefault_;
}

void Renderer::clearAll(ByteSink& sink) {
  // Plain attributes, then clear. A terminal of the screen's size is cleared
  // in light grey on black where it clears in the current background; a
  // larger one in its default colours, which its surround keeps; elsewhere
  // every cell gets painted.
  encoder_.resetPen(state_, sink);
  const bool screenSized = size_.rows == kScreenRows && size_.columns == kScreenColumns;
  const Attribute blank = renditionOf(kDefaultAttribute, traits_.colors);
  if (screenSized) encoder_.setPen(state_, blank, sink);
  encoder_.clear(state_, sink);
  // Whatever drew before may have left either character set selected.
  state_.charset = Charset::kEither;
  const ShownCell cleared{
      ' ', screenSized && encoder_.erasesInPen(state_) ? std::uint16_t{blank} : ShownCell::kUnknownLook};
  for (auto& row : shown_) row.fill(cleared);
  showsExactly_ = false;
  valid_ = true;
}

void Renderer::clearInDefaultColors(ByteSink& sink) {
  encoder_.resetPen(state_, sink);
  encoder_.clear(state_, sink);
  state_.charset = Charset::kEither;
  for (auto& row : shown_) row.fill({});
  showsExactly_ = false;
  valid_ = true;
  clearedInDefault_ = true;
}

void Renderer::showScreen(const ScreenCells& screen, const RenderPlan* plan) {
  // In colour every cell is shown in its own attribute. Where a plan drew
  // over what was shown, the rows it found unchanged show the screen
  // already.
  const bool plain = plainRendering(traits_.colors);
  for (int r = 0; r < kScreenRows; ++r) {
    if (plan != nullptr && !plan->rowChanged(r)) continue;
    const auto& cells = screen.cells[r];
    auto& shown = shown_[r];
    if (plain) {
      for (int c = 0; c < kScreenColumns; ++c)
        shown[c] = {cells[c].code, renditionOf(cells[c].attribute, traits_.colors)};
    } else {
      for (int c = 0; c < kScreenColumns; ++c) shown[c] = {cells[c].code, cells[c].attribute};
    }
  }
}

bool Renderer::showsCleared() const {
  const ShownCell blank{' ', renditionOf(kDefaultAttribute, traits_.colors)};
  for (const auto& row : shown_) {
    for (const ShownCell& cell : row) {
      if (cell.code != blank.code || cell.attribute != blank.attribute) return false;
    }
  }
  return true;
}

int Renderer::matchingCells(const ScreenCells& screen, int row, int shownRow) const {
  const bool plain = plainRendering(traits_.colors);
  int cells = 0;
  for (int c = 0; c < kScreenColumns; ++c) {
    const Cell& want = screen.cells[row][c];
    const ShownCell& have = shown_[shownRow][c];
    const Attribute rendition = plain ? renditionOf(want.attribute, traits_.colors) : want.attribute;
    cells += want.code == have.code && rendition == have.attribute ? 1 : 0;
  }
  return cells;
}

Renderer::ScrollBand Renderer::bestBand(const ScreenCells& screen, int lines,
                                        const std::array<int, kScreenRows>& inPlace) const {
  // The rows where the cells the scroll brings match more than the cells in
  // place, most of all.
  ScrollBand best{.lines = lines};
  int gain = 0;
  int top = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    const int from = r + lines;
    if (from < 0 || from >= kScreenRows) {
      gain = 0;
      top = r + 1;
      continue;
    }
    if (gain <= 0) {
      gain = 0;
      top = r;
    }
    gain += matchingCells(screen, r, from) - inPlace[static_cast<std::size_t>(r)];
    if (gain > best.gain) best = {.top = top, .bottom = r, .lines = lines, .gain = gain};
  }
  return best;
}

ShownCells Renderer::shownScrolled(const ScrollBand& band) const {
  // The rows that come in are blank as erasing leaves them.
  ShownCells scrolled = shown_;
  const ShownCell blank =
      encoder_.erasesInPen(state_) ? ShownCell{' ', static_cast<std::uint16_t>(state_.pen)} : ShownCell{};
  for (int r = band.top; r <= band.bottom; ++r) {
    const int from = r + band.lines;
    if (from >= band.top && from <= band.bottom) {
      scrolled[r] = shown_[from];
    } else {
      scrolled[r].fill(blank);
    }
  }
  return scrolled;
}

bool Renderer::scrollIfCheaper(const ScreenCells& screen, int penToLeave, ByteSink& sink) {
  // Only where a scrolling region moves the picture's rows alone, and where
  // the terminal cannot blank cells (ECH): where it can, a band moved is
  // about as cheap to draw again, and the scroll was not seen to save.
  if (!traits_.scrollRegion || traits_.eraseCharacters || !encoder_.endsAtRightEdge() ||
      encoder_.origin().column != 0)
    return false;
  // A scroll costs a score of bytes or so: not worth looking for where few
  // cells changed.
  constexpr int kFewestCellsGained = 16;
  std::array<int, kScreenRows> inPlace{};
  int changedCells = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    inPlace[static_cast<std::size_t>(r)] = matchingCells(screen, r, r);
    changedCells += kScreenColumns - inPlace[static_cast<std::size_t>(r)];
  }
  if (changedCells < kFewestCellsGained) return false;
  // The band of rows where scrolling up (lines > 0) or down gains the most
  // cells.
  constexpr int kMostLines = 3;
  ScrollBand band;
  for (int lines = -kMostLines; lines <= kMostLines; ++lines) {
    if (lines == 0) continue;
    if (const ScrollBand found = bestBand(screen, lines, inPlace); found.gain > band.gain) band = found;
  }
  if (band.gain < kFewestCellsGained) return false;
  // The rows the region covers: the band and those it scrolls from.
  if (band.lines > 0) {
    band.bottom += band.lines;
  } else {
    band.top += band.lines;
  }
  TerminalState state = state_;
  ByteSink counter;
  encoder_.scrollRows(state, band.top, band.bottom, band.lines, counter);
  // Both ways compared in row order; only the cheaper is ordered.
  if (scrolledPlan_ == nullptr) scrolledPlan_ = std::make_unique<RenderPlan>();
  RenderPlan& plan = *scrolledPlan_;
  plan.make(screen, shownScrolled(band), nullptr, encoder_, state, penToLeave);
  if (counter.count() + plan.bytes() >= plan_.bytes()) return false;
  plan.order();
  encoder_.scrollRows(state_, band.top, band.bottom, band.lines, sink);
  plan.write(state_, sink);
  pricedBytes_ += counter.count() + plan.bytes();
  return true;
}

void Renderer::render(const ScreenCells& screen, std::string& out) {
  ByteSink sink(out);
  // A cleared screen (as the programs leave it) is one erase, not a screen
  // of blanks: in the current colours where the terminal erases in them (or
  // the plain rendering, whose blanks are the default colours), else in the
  // default colours.
  const bool cleared = isCleared(screen);
  if (cleared && !traits_.backgroundErase && !plainRendering(traits_.colors)) {
    if (!clearedInDefault_ || !valid_) clearInDefaultColors(sink);
    encoder_.moveTo(state_, std::clamp<int>(screen.cursorRow, 0, kScreenRows - 1),
                    std::clamp<int>(screen.cursorColumn, 0, kScreenColumns - 1), sink);
    pricedBytes_ = rowOrderBytes_ = sink.count();
    return;
  }
  if (cleared && valid_ && !showsCleared()) valid_ = false;
  clearedInDefault_ = false;
  // A render in one pen alone (a typed character, the gauge's diameters) is
  // most likely followed by another in the same pen: the order prices a way
  // that leaves another pen with the change back to it.
  const int penToLeave = valid_ ? lastSinglePen_ : -1;
  if (!valid_) clearAll(sink);
  pricedBytes_ = sink.count();
  plan_.make(screen, shown_, showsExactly_ ? &shownScreen_ : nullptr, encoder_, state_, penToLeave);
  rowOrderBytes_ = pricedBytes_ + plan_.rowOrderBytes();
  const RenderPlan* sent = &plan_;
  if (scrollIfCheaper(screen, penToLeave, sink)) {
    sent = scrolledPlan_.get();
  } else {
    plan_.order();
    plan_.write(state_, sink);
    pricedBytes_ += plan_.bytes();
  }
  const ShownCell corner = shown_[kScreenRows - 1][kScreenColumns - 1];
  showScreen(screen, sent == &plan_ ? &plan_ : nullptr);
  lastSinglePen_ = sent->singlePen();
  shownScreen_ = screen;
  showsExactly_ = !sent->leavesBottomRight();
  if (sent->leavesBottomRight()) shown_[kScreenRows - 1][kScreenColumns - 1] = corner;
}

}  // namespace tolvari::codec
