#include "support/font_joins.h"

#include <cstdio>

#include "support/x_script.h"

namespace tolvari::testing {

namespace {

constexpr std::uint8_t kFullBlock = 219;
constexpr std::uint8_t kDoubleHorizontal = 205;  // ═
constexpr std::uint8_t kDoubleVertical = 186;    // ║

int distance(Rgb a, Rgb b) {
  int sum = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
    sum += d * d;
  }
  return sum;
}

// A run of line cells from (row, column), count cells along a row or down a
// column: along each pixel line that runs its length (across it: rows of
// pixels for a row of cells) and is at least a third ink, the pixels that
// are not.
void addStrokes(const Image& image, CellSize size, int row, int column, int count, bool alongRow,
                const ExpectedCell& line, FontJoins& joins) {
  const int length = count * (alongRow ? size.width : size.height);
  const int across = alongRow ? size.height : size.width;
  for (int a = 0; a < across; ++a) {
    int ink = 0;
    for (int l = 0; l < length; ++l) {
      const int x = alongRow ? column * size.width + l : column * size.width + a;
      const int y = alongRow ? row * size.height + a : row * size.height + l;
      const Rgb pixel = image.at(x, y);
      if (distance(pixel, line.foreground) < distance(pixel, line.background)) ++ink;
    }
    if (ink * 3 < length) continue;
    joins.strokePixels += length;
    joins.strokeGaps += length - ink;
  }
}

}  // namespace

std::string FontJoins::describe() const {
  char text[200];
  const double solid = blockPixels == 0 ? 0 : 100.0 * (blockPixels - blockGaps - blockBlends) / blockPixels;
  std::snprintf(text, sizeof text, "%d x %d | %.1f %% | %d | %d | %d of %d", cell.width, cell.height, solid,
                blockGaps, blockBlends, strokeGaps, strokePixels);
  return text;
}

void measureJoins(const Image& image, CellSize size, const TextScreen& model, const ExpectedPicture& picture,
                  FontJoins& joins) {
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      if (model.cell(r, c).code != kFullBlock) continue;
      const ExpectedCell& block = picture.at(r, c);
      for (int y = r * size.height; y < (r + 1) * size.height; ++y) {
        for (int x = c * size.width; x < (c + 1) * size.width; ++x) {
          const Rgb pixel = image.at(x, y);
          ++joins.blockPixels;
          if (pixel == block.background) ++joins.blockGaps;
          if (pixel != block.background && pixel != block.foreground) ++joins.blockBlends;
        }
      }
    }
  }
  // Runs of the double lines, along the rows and down the columns.
  for (const bool alongRow : {true, false}) {
    const std::uint8_t code = alongRow ? kDoubleHorizontal : kDoubleVertical;
    const int lines = alongRow ? kScreenRows : kScreenColumns;
    const int cells = alongRow ? kScreenColumns : kScreenRows;
    for (int line = 0; line < lines; ++line) {
      for (int at = 0; at < cells;) {
        const auto codeAt = [&](int i) {
          return alongRow ? model.cell(line, i).code : model.cell(i, line).code;
        };
        if (codeAt(at) != code) {
          ++at;
          continue;
        }
        int end = at;
        while (end < cells && codeAt(end) == code) ++end;
        const int row = alongRow ? line : at;
        const int column = alongRow ? at : line;
        addStrokes(image, size, row, column, end - at, alongRow, picture.at(row, column), joins);
        at = end;
      }
    }
  }
}

FontJoins measureJoins(XTerminal::Options options) {
  XScript script(std::move(options), codec::ColorMode::kPalette256);
  FontJoins joins;
  joins.cell = script.terminal().cellSize();
  const auto measure = [&] {
    measureJoins(script.terminal().shot(), script.terminal().cellSize(), script.model(), script.expected(),
                 joins);
  };
  measure();  // the title screen's frame of blocks
  script.press("Escape", kEscape);
  measure();  // the main menu's double lines
  return joins;
}

}  // namespace tolvari::testing
