/*
 * Turns a screenshot of a terminal into pixels and checks each character cell against the colours
 * it must show. readXwd decodes the bytes into an Image. expectedPicture builds the wanted cells
 * from a screen model and expectedText builds them from plain lines. differencesFrom then walks
 * both cell by cell: colorsOf counts the colours of a cell, showsExpected judges them by the
 * cell's ink, and the describe functions word the mismatches. Nothing is kept between calls, but
 * the image must hold whole cells, as pixels are read without a range check.
 */
#include "support/cell_pixels.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

#include "codec/renderer.h"
#include "console/cp437.h"

namespace tolvari::testing {

// Indexed by PC colour number, in which 1 is blue and 4 is red. Entry 6 breaks the pattern of the
// dark colours: its green is 55 and not AA, which makes it brown.
const std::array<Rgb, 16> kVgaColors = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// The same order as kVgaColors, so either table can serve as TerminalColors::pc. Entry 8 comes
// from the grey ramp (8 + 10 x 8 = 88, or 0x58); the others are colours of the cube.
const std::array<Rgb, 16> kXtermPalette256Colors = {
    0x000000, 0x0000AF, 0x00AF00, 0x00AFAF, 0xAF0000, 0xAF00AF, 0xAF5F00, 0xAFAFAF,
    0x585858, 0x5F5FFF, 0x5FFF5F, 0x5FFFFF, 0xFF5F5F, 0xFF5FFF, 0xFFFF87, 0xFFFFFF,
};

namespace {

// The caller must make sure that four bytes exist from at on. The cast to unsigned char keeps a
// byte such as 0xFF from being sign-extended over the bytes already gathered.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The 8 bits of a colour under its mask.
Rgb channel(std::uint32_t pixel, std::uint32_t mask) {
  // With no bit set countr_zero gives 32, and shifting a 32-bit value by 32 is undefined.
  if (mask == 0) return 0;
  // The shift binds tighter than the &, so the channel is moved down first and then cut to 8 bits:
  // pixel 0x12AB34 under mask 0x00FF00 gives 0xAB.
  return (pixel & mask) >> std::countr_zero(mask) & 0xFF;
}

// A cell's colours and how many of its pixels show each, most first.
using CellColors = std::vector<std::pair<Rgb, int>>;

// Searches a short list for each pixel, as a cell normally holds few colours. The cell must lie
// wholly inside the image.
CellColors colorsOf(const Image& image, CellSize size, int row, int column) {
  CellColors colors;
  for (int y = row * size.height; y < (row + 1) * size.height; ++y) {
    for (int x = column * size.width; x < (column + 1) * size.width; ++x) {
      const Rgb pixel = image.at(x, y);
      auto found =
          std::find_if(colors.begin(), colors.end(), [&](const auto& c) { return c.first == pixel; });
      if (found == colors.end()) {
        colors.emplace_back(pixel, 1);
      } else {
        ++found->second;
      }
    }
  }
  // The sort is stable, so colours with equal counts stay in the order in which they were first
  // met and the reports come out the same each time.
  std::stable_sort(colors.begin(), colors.end(),
                   [](const auto& a, const auto& b) { return a.second > b.second; });
  return colors;
}

bool shows(const CellColors& colors, Rgb color) {
  return std::any_of(colors.begin(), colors.end(), [&](const auto& c) { return c.first == color; });
}

// Whether the cell shows exactly the colours it must: the background unless
// the ink covers it, the foreground unless there is none, nothing else.
bool showsExpected(const CellColors& colors, const ExpectedCell& want, bool smoothed) {
  // Blending adds in-between colours, so only the most common one counts. The list must not be
  // empty here, which holds for any cell of at least one pixel.
  if (smoothed) {
    const Rgb most = colors.front().first;
    switch (want.ink) {
      case ExpectedCell::Ink::kNone:
        return most == want.background;
      case ExpectedCell::Ink::kWhole:
        return most == want.foreground;
      case ExpectedCell::Ink::kSome:
        return most == want.background || most == want.foreground;
    }
  }
  const bool background = want.ink != ExpectedCell::Ink::kWhole;
  const bool foreground = want.ink != ExpectedCell::Ink::kNone;
  for (const auto& [color, count] : colors) {
    // A colour is refused unless it is one the ink allows. With ink kWhole a single background
    // pixel is enough to fail the cell.
    if (!(background && color == want.background) && !(foreground && color == want.foreground)) return false;
  }
  // The allowed colours must also be present: a kSome cell showing background only has lost its
  // glyph and fails. Where foreground and background are equal, one colour satisfies both.
  return (!background || shows(colors, want.background)) && (!foreground || shows(colors, want.foreground));
}

std::string hex(Rgb color) {
  // Room for the six digits of an 0xRRGGBB value and the terminating null.
  char text[8];
  std::snprintf(text, sizeof text, "%06x", color);
  return text;
}

std::string describe(const CellColors& colors) {
  std::string out;
  for (std::size_t i = 0; i < colors.size() && i < 4; ++i) {
    if (i > 0) out += ", ";
    out += hex(colors[i].first) + " x" + std::to_string(colors[i].second);
  }
  if (colors.size() > 4) out += ", " + std::to_string(colors.size() - 4) + " more colours";
  return out;
}

std::string describe(const ExpectedCell& want) {
  switch (want.ink) {
    case ExpectedCell::Ink::kNone:
      return "blank " + hex(want.background);
    case ExpectedCell::Ink::kWhole:
      return "all " + hex(want.foreground);
    case ExpectedCell::Ink::kSome:
      break;
  }
  return hex(want.foreground) + " on " + hex(want.background);
}

}  // namespace

// The header is read as big-endian 32-bit fields, whatever byte order the pixels have. x and y
// must not be negative, since only the right and bottom edges are cut.
std::optional<Image> readXwd(std::string_view bytes, int x, int y, int width, int height) {
  constexpr std::size_t kHeaderFields = 25;
  if (bytes.size() < kHeaderFields * 4) return std::nullopt;
  std::array<std::uint32_t, kHeaderFields> field{};
  for (std::size_t i = 0; i < kHeaderFields; ++i) field[i] = bigEndian(bytes, i * 4);
  const std::uint32_t headerSize = field[0];
  const std::uint32_t format = field[2];
  const auto imageWidth = static_cast<int>(field[4]);
  const auto imageHeight = static_cast<int>(field[5]);
  const bool lsbFirst = field[7] == 0;
  const std::uint32_t bitsPerPixel = field[11];
  const std::size_t bytesPerLine = field[12];
  const std::uint32_t visualClass = field[13];
  const std::size_t colors = field[19];
  constexpr std::uint32_t kZPixmap = 2;
  constexpr std::uint32_t kTrueColor = 4;
  if (format != kZPixmap || visualClass != kTrueColor || (bitsPerPixel != 24 && bitsPerPixel != 32)) {
    return std::nullopt;
  }
  const std::size_t pixelBytes = bitsPerPixel / 8;
  // The header size field also covers the window name that follows the fixed fields, so the colour
  // map is found from it and not from kHeaderFields. A header of 107 bytes with 256 colours puts
  // the pixels at 107 + 3072 = 3179.
  const std::size_t start = headerSize + colors * 12;  // each colour map entry is 12 bytes
  // The whole image must be there, not just the wanted rectangle; the loops below rely on this and
  // check no index.
  if (bytes.size() < start + bytesPerLine * static_cast<std::size_t>(imageHeight)) return std::nullopt;

  Image image;
  // An image 640 wide read from x = 600 with width 100 gives 40 columns. A start beyond the edge
  // gives 0, and the loops read nothing.
  image.width = std::max(0, std::min(width, imageWidth - x));
  image.height = std::max(0, std::min(height, imageHeight - y));
  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height));
  for (int row = y; row < y + image.height; ++row) {
    for (int column = x; column < x + image.width; ++column) {
      // Rows are bytesPerLine apart, which may be more than the width times pixelBytes when lines
      // are padded.
      const std::size_t at = start + static_cast<std::size_t>(row) * bytesPerLine +
                             static_cast<std::size_t>(column) * pixelBytes;
      std::uint32_t pixel = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + i]);
        // The bytes 10 20 30 (hex) make 0x302010 when the least significant comes first, otherwise
        // 0x102030. The masks are applied to this assembled value.
        pixel = lsbFirst ? pixel | static_cast<std::uint32_t>(byte) << (8 * i) : pixel << 8 | byte;
      }
      image.pixels.push_back(channel(pixel, field[14]) << 16 | channel(pixel, field[15]) << 8 |
                             channel(pixel, field[16]));
    }
  }
  return image;
}

std::string toPpm(const Image& image) {
  std::string out = "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
  for (const Rgb pixel : image.pixels) {
    out += static_cast<char>(pixel >> 16);
    out += static_cast<char>(pixel >> 8 & 0xFF);
    out += static_cast<char>(pixel & 0xFF);
  }
  return out;
}

// Judged by the glyph and not the code, so the no-break space counts as blank just like the
// ordinary space.
ExpectedCell::Ink inkOf(std::uint8_t code) {
  const char32_t glyph = kCp437Glyphs[code];
  if (glyph == U' ' || glyph == U'\u00A0') return ExpectedCell::Ink::kNone;
  if (glyph == U'\u2588') return ExpectedCell::Ink::kWhole;
  return ExpectedCell::Ink::kSome;
}

ExpectedPicture expectedPicture(const TextScreen& model, codec::ColorMode mode,
                                const TerminalColors& colors) {
  ExpectedPicture picture;
  picture.cells.resize(static_cast<std::size_t>(kScreenRows * kScreenColumns));
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& cell = model.cell(r, c);
      ExpectedCell& want = picture.at(r, c);
      want.ink = inkOf(cell.code);
      if (mode == codec::ColorMode::kPlain) {
        // Plain rendering names no colours, so the attribute only decides which way round the
        // terminal's own two are used.
        const bool reverse = codec::shownInReverse(cell.attribute);
        want.foreground = reverse ? colors.background : colors.foreground;
        want.background = reverse ? colors.foreground : colors.background;
      } else {
        want.foreground = colors.pc[static_cast<std::size_t>(foregroundOf(cell.attribute))];
        want.background = colors.pc[static_cast<std::size_t>(backgroundOf(cell.attribute))];
      }
    }
  }
  picture.cursorRow = model.cursorRow();
  picture.cursorColumn = model.cursorColumn();
  return picture;
}

ExpectedPicture expectedText(int rows, int columns, const std::vector<std::string>& lines,
                             const TerminalColors& colors) {
  ExpectedPicture picture;
  picture.rows = rows;
  picture.columns = columns;
  picture.cells.assign(static_cast<std::size_t>(rows * columns),
                       ExpectedCell{ExpectedCell::Ink::kNone, colors.foreground, colors.background});
  // Lines and columns beyond the terminal are dropped. Each byte counts as one cell, so the text
  // must be ASCII.
  for (std::size_t r = 0; r < lines.size() && static_cast<int>(r) < rows; ++r) {
    for (std::size_t c = 0; c < lines[r].size() && static_cast<int>(c) < columns; ++c) {
      if (lines[r][c] != ' ')
        picture.at(static_cast<int>(r), static_cast<int>(c)).ink = ExpectedCell::Ink::kSome;
    }
  }
  if (!lines.empty()) {
    picture.cursorRow = static_cast<int>(lines.size()) - 1;
    // A line that fills the row leaves the cursor on its last cell: 80 characters in 80 columns
    // give column 79. With no lines the cursor row stays -1, which matches no cell.
    picture.cursorColumn = std::min(static_cast<int>(lines.back().size()), columns - 1);
  }
  return picture;
}

std::string describeCell(const Image& image, CellSize size, int row, int column) {
  return describe(colorsOf(image, size, row, column));
}

std::string differencesFrom(const Image& image, CellSize size, const ExpectedPicture& want, Rgb cursor,
                            bool smoothed) {
  // Checked first because a smaller image would make colorsOf read outside its pixels.
  if (image.width != want.columns * size.width || image.height != want.rows * size.height) {
    return "the terminal is " + std::to_string(image.width) + " x " + std::to_string(image.height) +
           " pixels, want " + std::to_string(want.columns) + " x " + std::to_string(want.rows) +
           " cells of " + std::to_string(size.width) + " x " + std::to_string(size.height) + "\n";
  }
  std::string report;
  int listed = 0;
  for (int r = 0; r < want.rows; ++r) {
    for (int c = 0; c < want.columns; ++c) {
      const CellColors colors = colorsOf(image, size, r, c);
      const bool cursorCell = r == want.cursorRow && c == want.cursorColumn;
      // The cursor may cover all or part of its cell, so there its colour only has to appear; the
      // glyph and other colours of that cell are not judged.
      if (cursorCell ? shows(colors, cursor) : showsExpected(colors, want.at(r, c), smoothed)) continue;
      // The thirteenth difference ends the report with "..." in place of its own line.
      if (++listed > 12) return report + "...\n";
      report += "row " + std::to_string(r) + " col " + std::to_string(c) + ": shows " + describe(colors) +
                ", want " + (cursorCell ? "the cursor " + hex(cursor) : describe(want.at(r, c))) + "\n";
    }
  }
  return report;
}

}  // namespace tolvari::testing
