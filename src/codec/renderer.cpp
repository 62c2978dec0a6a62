#include "codec/renderer.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace tolvari::codec {

namespace {

// A short control sequence, built without allocating: the candidates for one
// cursor move.
class Sequence {
 public:
  Sequence& operator+=(std::string_view text) {
    for (const char c : text) *this += c;
    return *this;
  }
  Sequence& operator+=(char c) {
    if (size_ < bytes_.size()) bytes_[size_++] = c;
    return *this;
  }
  std::string_view view() const { return {bytes_.data(), size_}; }
  std::size_t size() const { return size_; }

 private:
  std::array<char, 32> bytes_{};
  std::size_t size_ = 0;
};

template <typename Out>
void appendNumber(Out& out, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out += std::string_view(digits, static_cast<std::size_t>(end - digits));
}

// "ESC [ n final", with n left out when it is 1 (every sequence used here
// treats a missing parameter as 1).
template <typename Out>
void appendSequence(Out& out, int n, char final) {
  out += "\x1b[";
  if (n != 1) appendNumber(out, n);
  out += final;
}

int digitCount(int n) { return n < 10 ? 1 : n < 100 ? 2 : 3; }

// Bytes of the shortest control sequence, "ESC [ final": a move by one
// cell, or erasing to the end of the line ("ESC [ K").
constexpr int kShortestSequenceCost = 3;
// Line feeds and backspaces are one byte each: up to this many of them cost
// no more than the shortest sequence that moves as far.
constexpr int kMostSingleByteMoves = kShortestSequenceCost;

// Bytes of "ESC [ n final" as appendSequence writes it.
int sequenceCost(int n) { return kShortestSequenceCost + (n == 1 ? 0 : digitCount(n)); }

// The SGR parameters of one PC colour as the foreground (selector 38) or the
// background (48).
void appendColor(std::string& out, int selector, int pc, ColorMode mode) {
  const PcColor& color = kPcColors[static_cast<std::size_t>(pc)];
  if (mode == ColorMode::kTrueColor) {
    appendNumber(out, selector);
    out += ";2;";
    appendNumber(out, static_cast<int>(color.vga >> 16));
    out += ';';
    appendNumber(out, static_cast<int>((color.vga >> 8) & 0xFF));
    out += ';';
    appendNumber(out, static_cast<int>(color.vga & 0xFF));
  } else if (mode == ColorMode::kPalette256) {
    appendNumber(out, selector);
    out += ";5;";
    appendNumber(out, color.palette256);
  } else {
    // 30-37 and 40-47, the bright ones 90-97 and 100-107.
    const int base = selector == 38 ? (color.ansi < 8 ? 30 : 90) : (color.ansi < 8 ? 40 : 100);
    appendNumber(out, base + (color.ansi & 7));
  }
}

void appendForeground(std::string& out, int pc, ColorMode mode) { appendColor(out, 38, pc, mode); }
void appendBackground(std::string& out, int pc, ColorMode mode) { appendColor(out, 48, pc, mode); }

// The two renditions of the plain rendering, as attributes: normal video and
// reverse video.
constexpr Attribute kPlainNormal = kDefaultAttribute;
constexpr Attribute kPlainReverse = makeAttribute(kBlack, kLightGrey);

}  // namespace

bool shownInReverse(Attribute attribute) {
  switch (backgroundOf(attribute)) {
    case kBlack:
    case kDarkGrey:
    case kLightGrey:
    case kWhite:
      return false;
    default:
      return true;
  }
}

std::string colorParameters(Attribute attribute, ColorMode mode) {
  if (mode == ColorMode::kPlain) return shownInReverse(attribute) ? "0;7" : "0";
  std::string out;
  appendForeground(out, foregroundOf(attribute), mode);
  out += ';';
  appendBackground(out, backgroundOf(attribute), mode);
  return out;
}

PictureOrigin pictureOrigin(TerminalSize size) {
  return {std::max(0, (size.rows - kScreenRows) / 2), std::max(0, (size.columns - kScreenColumns) / 2)};
}

Renderer::Renderer(const TerminalTraits& traits, TerminalSize size)
    : traits_(traits), size_(size), origin_(pictureOrigin(size)) {}

void Renderer::setTraits(const TerminalTraits& traits) {
  traits_ = traits;
  valid_ = false;
}

void Renderer::resize(TerminalSize size) {
  size_ = size;
  origin_ = pictureOrigin(size);
  valid_ = false;
}

void Renderer::assumeShown(const ScreenCells& screen) {
  cursorRow_ = -1;
  pen_ = -1;
  selected_ = Charset::kEither;
  valid_ = true;
  // The other program draws as this one does: a cleared screen, on a
  // terminal that does not erase in colour, is one erase in the default
  // colours, not cells in light grey on black.
  clearedInDefault_ = isCleared(screen) && !erasesInPen() && traits_.colors != ColorMode::kPlain;
  if (clearedInDefault_) {
    for (auto& row : shown_) row.fill({' ', kUnknown});
    return;
  }
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      shown_[r][c] = {screen.cells[r][c].code, rendition(screen.cells[r][c].attribute)};
    }
  }
}

void Renderer::select(Charset charset, std::string& out) {
  if (charset == Charset::kEither || charset == selected_) return;
  out += charset == Charset::kLineDrawing ? "\x1b(0" : "\x1b(B";
  selected_ = charset;
}

Attribute Renderer::rendition(Attribute attribute) const {
  if (traits_.colors != ColorMode::kPlain) return attribute;
  return shownInReverse(attribute) ? kPlainReverse : kPlainNormal;
}

bool Renderer::erasesInPen() const {
  // Erasing leaves the plain rendering's normal video whatever the terminal;
  // reverse video is not erased with, as terminals that erase in colour take
  // the background colour only.
  if (traits_.colors == ColorMode::kPlain) return pen_ == kPlainNormal;
  return traits_.backgroundErase;
}

void Renderer::setPen(Attribute wanted, std::string& out) {
  const Attribute attribute = rendition(wanted);
  if (pen_ == attribute) return;
  if (traits_.colors == ColorMode::kPlain) {
    // No 27 (reverse off): the VT100 has none.
    out += attribute == kPlainNormal ? "\x1b[0m" : pen_ == kPlainNormal ? "\x1b[7m" : "\x1b[0;7m";
    pen_ = attribute;
    return;
  }
  out += "\x1b[";
  const bool sameForeground =
      pen_ >= 0 && foregroundOf(static_cast<Attribute>(pen_)) == foregroundOf(attribute);
  const bool sameBackground =
      pen_ >= 0 && backgroundOf(static_cast<Attribute>(pen_)) == backgroundOf(attribute);
  if (sameForeground) {
    appendBackground(out, backgroundOf(attribute), traits_.colors);
  } else if (sameBackground) {
    appendForeground(out, foregroundOf(attribute), traits_.colors);
  } else {
    out += colorParameters(attribute, traits_.colors);
  }
  out += 'm';
  pen_ = attribute;
}

void Renderer::clearAll(std::string& out) {
  // Plain attributes, then clear. A terminal of the screen's size is cleared
  // in light grey on black where it clears in the current background; a
  // larger one in its default colours, which its surround keeps; elsewhere
  // every cell gets painted.
  out += "\x1b[0m";
  pen_ = traits_.colors == ColorMode::kPlain ? kPlainNormal : -1;
  const bool screenSized = size_.rows == kScreenRows && size_.columns == kScreenColumns;
  if (screenSized) setPen(kDefaultAttribute, out);
  out += "\x1b[H\x1b[J";
  // Whatever drew before may have left either character set selected.
  selected_ = Charset::kEither;
  const ShownCell cleared{' ', screenSized && erasesInPen() ? std::uint16_t{kDefaultAttribute} : kUnknown};
  for (auto& row : shown_) row.fill(cleared);
  cursorAtTerminalHome();
  valid_ = true;
}

void Renderer::cursorAtTerminalHome() {
  // The screen's top left when the picture is there, else somewhere no
  // relative move starts from.
  const bool atOrigin = origin_.row == 0 && origin_.column == 0;
  cursorRow_ = atOrigin ? 0 : -1;
  cursorColumn_ = 0;
}

void Renderer::clearInDefaultColors(std::string& out) {
  out += "\x1b[0m\x1b[H\x1b[J";
  pen_ = -1;
  selected_ = Charset::kEither;
  for (auto& row : shown_) row.fill({' ', kUnknown});
  cursorAtTerminalHome();
  valid_ = true;
  clearedInDefault_ = true;
}

bool Renderer::differs(const ScreenCells& screen, int row, int column) const {
  const Cell& want = screen.cells[row][column];
  const ShownCell& have = shown_[row][column];
  return want.code != have.code || rendition(want.attribute) != have.attribute;
}

bool Renderer::showsCleared() const {
  const ShownCell blank{' ', rendition(kDefaultAttribute)};
  for (const auto& row : shown_) {
    for (const ShownCell& cell : row) {
      if (cell.code != blank.code || cell.attribute != blank.attribute) return false;
    }
  }
  return true;
}

bool Renderer::looksSame(const Cell& a, const Cell& b) const {
  return a.code == b.code && rendition(a.attribute) == rendition(b.attribute);
}

void Renderer::moveTo(int row, int column, std::string& out) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  // Every way of getting there; the shortest wins. Moves to a row or column
  // of the terminal's add the picture's origin; relative moves need not.
  const int terminalRow = origin_.row + row;
  const int terminalColumn = origin_.column + column;
  std::array<Sequence, 4> ways;
  std::size_t count = 0;
  Sequence& absolute = ways[count++];
  absolute += "\x1b[";
  if (terminalRow > 0) appendNumber(absolute, terminalRow + 1);
  if (terminalColumn > 0) {
    absolute += ';';
    appendNumber(absolute, terminalColumn + 1);
  }
  absolute += 'H';

  if (cursorRow_ >= 0) {
    const bool pendingWrap = cursorColumn_ >= kScreenColumns;
    // First the row: line feeds (the output is not translated, so a line
    // feed keeps the column) or one sequence up or down.
    Sequence vertical;
    const int down = row - cursorRow_;
    if (down > 0 && down <= kMostSingleByteMoves) {
      for (int i = 0; i < down; ++i) vertical += '\n';
    } else if (down > 0) {
      appendSequence(vertical, down, 'B');
    } else if (down == -1) {
      vertical += "\x1bM";
    } else if (down < 0) {
      appendSequence(vertical, -down, 'A');
    }
    // Then the column, from the cursor's column (after a vertical move the
    // pending wrap is gone, but relative moves stay unsafe from there).
    Sequence& toStart = ways[count++];
    toStart += vertical.view();
    toStart += '\r';
    if (terminalColumn > 0) appendSequence(toStart, terminalColumn, 'C');
    if (traits_.columnAddress) {
      Sequence& toColumn = ways[count++];
      toColumn += vertical.view();
      appendSequence(toColumn, terminalColumn + 1, 'G');
    }
    if (!pendingWrap) {
      const int right = column - cursorColumn_;
      Sequence& relative = ways[count++];
      relative += vertical.view();
      if (right > 0) {
        appendSequence(relative, right, 'C');
      } else if (right < 0 && right >= -kMostSingleByteMoves) {
        for (int i = 0; i < -right; ++i) relative += '\b';
      } else if (right < 0) {
        appendSequence(relative, -right, 'D');
      }
    }
  }
  const auto best =
      std::min_element(ways.begin(), ways.begin() + static_cast<std::ptrdiff_t>(count),
                       [](const Sequence& a, const Sequence& b) { return a.size() < b.size(); });
  out += best->view();
  cursorRow_ = row;
  cursorColumn_ = column;
}

void Renderer::renderRow(const ScreenCells& screen, int row, std::string& out) {
  const auto& want = screen.cells[row];
  int column = 0;
  while (column < kScreenColumns) {
    if (!differs(screen, row, column)) {
      ++column;
      continue;
    }
    // A changed cell. Bridge a short gap of unchanged cells in the current
    // colour by writing them again when that is cheaper than a move.
    if (cursorRow_ == row && cursorColumn_ < column) {
      int bridge = 0;
      bool plain = true;
      for (int c = cursorColumn_; c < column && plain; ++c) {
        const Glyph glyph = glyphOf(want[c].code, traits_.glyphs);
        plain = rendition(want[c].attribute) == pen_ &&
                (glyph.charset == Charset::kEither || glyph.charset == selected_);
        bridge += static_cast<int>(glyph.bytes.size());
      }
      if (plain && bridge <= sequenceCost(column - cursorColumn_)) {
        for (int c = cursorColumn_; c < column; ++c) out += glyphOf(want[c].code, traits_.glyphs).bytes;
        cursorColumn_ = column;
      }
    }
    moveTo(row, column, out);
    setPen(want[column].attribute, out);

    // The run of cells equal to this one, up to its last changed cell: they
    // can be written with one repeat or one erase.
    int last = column;
    for (int c = column + 1; c < kScreenColumns && looksSame(want[c], want[column]); ++c) {
      if (differs(screen, row, c)) last = c;
    }
    const int runLength = last - column + 1;
    const Glyph glyph = glyphOf(want[column].code, traits_.glyphs);
    const int plainCost = runLength * static_cast<int>(glyph.bytes.size());
    const bool blank = want[column].code == ' ';
    bool reachesEnd = true;
    for (int c = last + 1; c < kScreenColumns && reachesEnd; ++c)
      reachesEnd = looksSame(want[c], want[column]);
    const bool erases = erasesInPen();
    const bool eraseToEnd = blank && erases && reachesEnd && size_.columns == kScreenColumns;

    if (eraseToEnd && plainCost > kShortestSequenceCost) {
      out += "\x1b[K";
      last = kScreenColumns - 1;
    } else if (blank && traits_.eraseCharacters && erases &&
               plainCost > sequenceCost(runLength) + sequenceCost(runLength)) {
      appendSequence(out, runLength, 'X');
      // The cursor stays; the next move starts from here.
    } else if (traits_.repeat && isAsciiCharacter(glyph) && runLength > 1 &&
               plainCost > 1 + sequenceCost(runLength - 1)) {
      // Only after an ASCII character: tmux repeats nothing else.
      select(glyph.charset, out);
      out += glyph.bytes;
      appendSequence(out, runLength - 1, 'b');
      // Some terminals (libvterm) take a repeat that ends next to the last
      // column as if it had written the last column: a pending wrap. Only
      // absolute moves are safe from there.
      cursorColumn_ = last + 1 >= kScreenColumns - 1 ? kScreenColumns : last + 1;
    } else {
      select(glyph.charset, out);
      for (int c = column; c <= last; ++c) out += glyph.bytes;
      cursorColumn_ = last + 1;
    }
    for (int c = column; c <= last; ++c) shown_[row][c] = {want[c].code, rendition(want[c].attribute)};
    column = last + 1;
  }
}

void Renderer::render(const ScreenCells& screen, std::string& out) {
  // A cleared screen (as the programs leave it) is one erase, not a screen
  // of blanks: in the current colours where the terminal erases in them (or
  // the plain rendering, whose blanks are the default colours), else in the
  // default colours.
  const bool cleared = isCleared(screen);
  if (cleared && !erasesInPen() && traits_.colors != ColorMode::kPlain) {
    if (!clearedInDefault_ || !valid_) clearInDefaultColors(out);
    moveTo(std::clamp<int>(screen.cursorRow, 0, kScreenRows - 1),
           std::clamp<int>(screen.cursorColumn, 0, kScreenColumns - 1), out);
    return;
  }
  if (cleared && valid_ && !showsCleared()) valid_ = false;
  clearedInDefault_ = false;
  if (!valid_) clearAll(out);
  for (int row = 0; row < kScreenRows; ++row) renderRow(screen, row, out);
  // Brought onto the screen: cells shared with another program may hold any
  // cursor.
  moveTo(std::clamp<int>(screen.cursorRow, 0, kScreenRows - 1),
         std::clamp<int>(screen.cursorColumn, 0, kScreenColumns - 1), out);
}

}  // namespace tolvari::codec
