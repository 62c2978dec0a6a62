/*
 * Runs terminal output through libvterm and reads the resulting screen back in PC terms. feed
 * passes the bytes on, first rewriting them when the modelled terminal wraps or erases differently
 * from libvterm; for that it follows the cursor, margins and rendition itself. picture turns the
 * centred part of the screen into codes and attributes, and differencesFrom compares the whole
 * screen with a model. Both rely on the helpers at the top, which map colours back to PC numbers
 * and glyphs to and from code page 437.
 */
#include "support/emulated_terminal.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "codec/renderer.h"
#include "console/cp437.h"

namespace tolvari::testing {

// Default colours are settled first and give whenDefault, so the caller decides what they mean. -1
// stands for a colour that the given mode does not use. Without a mode, indexed and RGB colours
// are both accepted.
int pcColor(const VTermColor& color, std::optional<codec::ColorMode> mode, int whenDefault) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color)) return whenDefault;
  if (mode && codec::plainRendering(*mode)) return -1;  // the plain rendering names no colour
  if (VTERM_COLOR_IS_INDEXED(&color)) {
    const int index = color.indexed.idx;
    // With no mode to go by, the index picks the table: below 16 it is read as one of the sixteen
    // colours, from 16 on as a 256-colour entry.
    if (!mode)
      return pcColorOfIndex(index, index < 16 ? codec::ColorMode::kSixteen : codec::ColorMode::kPalette256);
    return pcColorOfIndex(index, *mode);
  }
  if (mode && *mode != codec::ColorMode::kTrueColor) return -1;
  return pcColorOfRgb((std::uint32_t{color.rgb.red} << 16) | (std::uint32_t{color.rgb.green} << 8) |
                      color.rgb.blue);
}

// Bold lifts only the eight normal colours: 6 becomes 14, while 14 and the -1 for no colour stay
// as they are.
int brightInBold(int pc, const VTermScreenCell& cell) {
  return cell.attrs.bold != 0 && pc >= 0 && pc < 8 ? pc + 8 : pc;
}

// The space is answered before the search, so it gives 32 even if an earlier code shares its
// glyph. Code 0 is never returned, and -1 means that no code has the glyph.
int cp437CodeOfGlyph(char32_t c) {
  if (c == U' ') return ' ';
  for (int code = 1; code < 256; ++code) {
    if (kCp437Glyphs[static_cast<std::size_t>(code)] == c) return code;
  }
  return -1;
}

// The inverse of what the renderer sends: a line-drawing byte is translated to the character a DEC
// terminal draws for it, any other byte stands for itself. The unsigned cast keeps bytes from 0x80
// up from turning into huge values.
char32_t emulatedGlyph(std::uint8_t code, codec::GlyphSet set) {
  if (set == codec::GlyphSet::kUtf8) return kCp437Glyphs[code];
  const codec::Glyph glyph = codec::glyphOf(code, set);
  return glyph.charset == codec::Charset::kLineDrawing
             ? decLineDrawingGlyph(glyph.bytes[0])
             : static_cast<char32_t>(static_cast<unsigned char>(glyph.bytes[0]));
}

// The picture sits in the middle of the terminal: with 10 or 11 spare rows top_ is 5, the odd row
// going below. The scrolling margins start as the whole screen.
EmulatedTerminal::EmulatedTerminal(int rows, int columns, TerminalModel model)
    : vterm_(vterm_new(rows, columns)),
      rows_(rows),
      columns_(columns),
      top_((rows - kScreenRows) / 2),
      left_((columns - kScreenColumns) / 2),
      model_(model),
      bottomMargin_(rows - 1) {
  // Without this libvterm would take the bytes of a multi-byte character as separate characters.
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_reset(screen_, 1);
}

// screen_ belongs to vterm_ and goes with it, so it needs no call of its own.
EmulatedTerminal::~EmulatedTerminal() { vterm_free(vterm_); }

void EmulatedTerminal::feed(std::string_view bytes) {
  // pending_ holds the start of a sequence or character cut off at the end of the last call; it
  // must come before the new bytes.
  std::string input = pending_ + applyRepeatModel(bytes, model_.repeats);
  pending_.clear();
  // With neither trait the bytes go on unrewritten. Nothing has to be held back, as libvterm
  // itself keeps a sequence split between two writes.
  if (!model_.wrapsAtOnce && !model_.erasesInDefault) {
    vterm_input_write(vterm_, input.data(), input.size());
    return;
  }
  // libvterm is given what the model's terminal does, the cursor followed
  // through every sequence: after a character in the last column the move
  // to the next row (scrolling from the bottom), and around each erase the
  // default colours.
  std::string shown;
  // A line feed on the bottom margin scrolls, and libvterm fills the new row with the current
  // background. To model a terminal that does not, the default background without reverse (49;27)
  // is set for the scroll and pen_ then restores the rendition.
  const auto lineFeed = [&] {
    if (row_ == bottomMargin_) {
      if (model_.erasesInDefault)
        shown += "\x1b[49;27m\n" + pen_;
      else
        shown += '\n';
    } else {
      shown += '\n';
      row_ = std::min(row_ + 1, rows_ - 1);
    }
  };
  const auto print = [&](std::string_view character) {
    shown += character;
    // Kept for the repeat sequence, which names only a count.
    lastCharacter_ = character;
    if (column_ < columns_ - 1) {
      ++column_;
    } else if (model_.wrapsAtOnce) {
      // The carriage return also cancels the wrap libvterm holds back after the last column;
      // without it the next character would move down a second time.
      shown += '\r';
      column_ = 0;
      lineFeed();
    }
  };
  for (std::size_t i = 0; i < input.size();) {
    const auto byte = static_cast<unsigned char>(input[i]);
    if (byte == 0x1b) {
      // Finds the final byte. A CSI sequence runs to the first byte from 0x40 to 0x7e; other
      // sequences may have intermediate bytes first, as in ESC ( 0, which is three bytes long.
      std::size_t end = i + 1;
      const bool csi = end < input.size() && input[end] == '[';
      if (csi) {
        ++end;
        while (end < input.size() && (input[end] < 0x40 || input[end] > 0x7e)) ++end;
      } else {
        while (end < input.size() && input[end] >= 0x20 && input[end] <= 0x2f) ++end;
      }
      // The final byte has not arrived, so the rest waits for the next call. What was gathered
      // before it is still written below.
      if (end >= input.size()) {
        pending_ = input.substr(i);
        break;
      }
      const std::string sequence = input.substr(i, end + 1 - i);
      i = end + 1;
      if (!csi) {
        if (sequence == "\x1bM") {
          // Reverse index on the top margin scrolls down and opens a blank row, so it needs the
          // same default colours as a scroll from the bottom. The cursor stays where it is.
          if (row_ == topMargin_ && model_.erasesInDefault) {
            shown += "\x1b[49;27m" + sequence + pen_;
            continue;
          }
          row_ = std::max(row_ == topMargin_ ? row_ : row_ - 1, 0);
        }
        shown += sequence;
        continue;
      }
      const char final = sequence.back();
      const std::string parameters = sequence.substr(2, sequence.size() - 3);
      const std::size_t semicolon = parameters.find(';');
      // stoi stops at the first character that is no digit, so "2;3" gives 2. Text that does not
      // start with a digit, such as the "?25" of a private mode, gives none.
      const auto number = [](const std::string& text, int none) {
        return text.empty() || text[0] < '0' || text[0] > '9' ? none : std::stoi(text);
      };
      const int first = number(parameters.substr(0, semicolon), 0);
      const int second = semicolon == std::string::npos ? 0 : number(parameters.substr(semicolon + 1), 0);
      // A missing or zero count means one: ESC [ A moves up a single row.
      const int n = std::max(first, 1);
      switch (final) {
        case 'H':
        case 'f':
          // Positions count from 1 in the sequence and from 0 here: ESC [ 12;5 H gives row_ 11 and
          // column_ 4, and ESC [ H gives the top left.
          row_ = std::clamp(std::max(first, 1) - 1, 0, rows_ - 1);
          column_ = std::clamp(std::max(second, 1) - 1, 0, columns_ - 1);
          break;
        case 'A':
          // Movement stops at the margin when the cursor starts inside it, and at the screen's
          // edge when it starts beyond.
          row_ = std::max(row_ - n, row_ >= topMargin_ ? topMargin_ : 0);
          break;
        case 'B':
          row_ = std::min(row_ + n, row_ <= bottomMargin_ ? bottomMargin_ : rows_ - 1);
          break;
        case 'C':
          column_ = std::min(column_ + n, columns_ - 1);
          break;
        case 'D':
          column_ = std::max(column_ - n, 0);
          break;
        case 'G':
          column_ = std::clamp(n - 1, 0, columns_ - 1);
          break;
        case 'd':
          row_ = std::clamp(n - 1, 0, rows_ - 1);
          break;
        case 'r':
          // ESC [ 2;24 r gives margins 1 and 23; a missing second number means the last row.
          // Setting the margins also sends the cursor home.
          topMargin_ = std::max(first, 1) - 1;
          bottomMargin_ = second == 0 ? rows_ - 1 : second - 1;
          row_ = 0;
          column_ = 0;
          break;
        case 'm':
          // pen_ is the list of rendition sequences since the last reset, replayed after each
          // erase. A reset empties it and is then stored itself, so a replay starts from the plain
          // rendition and the string does not grow without end.
          if (parameters.empty() || parameters == "0" || parameters.rfind("0;", 0) == 0) pen_.clear();
          pen_ += sequence;
          break;
        case 'b':
          if (model_.wrapsAtOnce) {
            // Repeated as the characters they stand for, each of which may
            // wrap.
            const std::string character = lastCharacter_;
            // The continue below keeps the sequence itself from libvterm, which would otherwise
            // repeat the character again.
            for (int k = 0; k < n; ++k) print(character);
            continue;
          }
          column_ = std::min(column_ + n, columns_ - 1);
          break;
        case 'X':
        case 'K':
        case 'J':
        case '@':
          // libvterm blanks cells in the current background, so the defaults are set around the
          // erase. These sequences do not move the cursor, and row_ and column_ stay valid.
          if (model_.erasesInDefault) {
            shown += "\x1b[49;27m" + sequence + pen_;
            continue;
          }
          break;
        default:
          break;
      }
      shown += sequence;
      continue;
    }
    if (byte == '\r') {
      column_ = 0;
      shown += '\r';
      ++i;
    } else if (byte == '\n') {
      lineFeed();
      ++i;
    } else if (byte == '\b') {
      column_ = std::max(column_ - 1, 0);
      shown += '\b';
      ++i;
    } else if (byte < 0x20 || byte == 0x7f) {
      // Other control characters go through without moving the tracked cursor.
      shown += input[i];
      ++i;
    } else {
      // One character of UTF-8, a cell wide.
      const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
      // A character split between two calls waits for its remaining bytes, so that it is printed
      // and counted as one cell.
      if (i + length > input.size()) {
        pending_ = input.substr(i);
        break;
      }
      print(std::string_view(input).substr(i, length));
      i += length;
    }
  }
  vterm_input_write(vterm_, shown.data(), shown.size());
}

ScreenCells EmulatedTerminal::picture(bool defaultsApart) const {
  ScreenCells picture;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{top_ + r, left_ + c}, &cell);
      // The defaults stand for light grey on black. They are resolved before the swap below, so a
      // reversed cell in default colours reads as black on light grey.
      int foreground = brightInBold(pcColor(cell.fg, std::nullopt, kLightGrey), cell);
      int background = pcColor(cell.bg, std::nullopt, kBlack);
      if (cell.attrs.reverse != 0) std::swap(foreground, background);
      const int code = cell.chars[0] == 0 ? ' ' : cp437CodeOfGlyph(cell.chars[0]);
      const bool defaults = VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || VTERM_COLOR_IS_DEFAULT_BG(&cell.bg);
      // An unknown glyph becomes '?'. Attribute 0xFF marks a cell whose colours match no PC
      // colour, or, with defaultsApart, one that has either colour left at the default.
      picture.cells[r][c] = {static_cast<std::uint8_t>(code < 0 ? '?' : code),
                             foreground < 0 || background < 0 || (defaultsApart && defaults)
                                 ? Attribute{0xFF}
                                 : makeAttribute(foreground, background)};
    }
  }
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &cursor);
  // A cursor outside the picture is moved to its nearest edge; differencesFrom compares the true
  // position.
  picture.cursorRow = static_cast<std::int16_t>(std::clamp(cursor.row - top_, 0, kScreenRows - 1));
  picture.cursorColumn = static_cast<std::int16_t>(std::clamp(cursor.col - left_, 0, kScreenColumns - 1));
  return picture;
}

// Checks the border around the picture first, then each picture cell, then the cursor. An empty
// result means that all three agree.
std::string EmulatedTerminal::differencesFrom(const ScreenCells& model,
                                              const codec::TerminalTraits& traits) const {
  std::string report;
  char line[160];
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      const bool inPicture = r >= top_ && r < top_ + kScreenRows && c >= left_ && c < left_ + kScreenColumns;
      if (inPicture) continue;
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
      if ((cell.chars[0] == 0 || cell.chars[0] == ' ') && VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) &&
          VTERM_COLOR_IS_DEFAULT_BG(&cell.bg))
        continue;
      // The length is tested before a line is added, so the report may pass 2000 characters by one
      // line before it is cut short with "...".
      if (report.size() > 2000) return report + "...\n";
      std::snprintf(line, sizeof line,
                    "row %d column %d, around the picture, is not blank in the default colours\n", r, c);
      report += line;
    }
  }
  const bool cleared = isCleared(model);
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{top_ + r, left_ + c}, &cell);
      const Cell& want = model.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      const char32_t shown = cell.chars[0] == 0 ? U' ' : cell.chars[0];
      const char32_t glyph = emulatedGlyph(want.code, traits.glyphs);
      // A cleared screen may be shown in the terminal's own colours: one erase
      // where the terminal does not erase in colour. Elsewhere they count as
      // none, as the renderer always names the colours.
      // On a terminal of 8 colours with bold a bright foreground is its
      // normal colour in bold, and bold is on nowhere else; without bold
      // the bright colours are the normal ones.
      const int color = pcColor(cell.fg, traits.colors, cleared ? kLightGrey : -1);
      const int foreground =
          traits.colors == codec::ColorMode::kEightBold ? brightInBold(color, cell) : color;
      const int background = pcColor(cell.bg, traits.colors, cleared ? kBlack : -1);
      // Colours are compared with this rendition for the mode, while the message below prints the
      // model's own attribute.
      const Attribute wanted = codec::renditionOf(want.attribute, traits.colors);
      // The plain rendering: no colour at all (the terminal's defaults), and
      // reverse video where the attribute asks for it (none where the
      // terminal has none); the colours elsewhere, never reverse.
      const bool plain = codec::plainRendering(traits.colors);
      const bool colorsRight =
          plain ? VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)
                : foreground == foregroundOf(wanted) && background == backgroundOf(wanted);
      // With kEightBold, bold is already counted in the foreground: a wrongly bold 6 reads as 14
      // and fails there. In the other modes bold itself is a difference.
      const bool boldRight = cell.attrs.bold == 0 || traits.colors == codec::ColorMode::kEightBold;
      const bool reverse = cell.attrs.reverse != 0;
      // Reverse is wanted only in kPlain; in every other mode a reversed cell is a difference even
      // if its colours match.
      const bool reverseRight =
          reverse == (traits.colors == codec::ColorMode::kPlain && codec::shownInReverse(want.attribute));
      if (shown == glyph && colorsRight && boldRight && reverseRight) continue;
      if (report.size() > 2000) return report + "...\n";
      std::snprintf(line, sizeof line,
                    "row %d column %d shows U+%04X in %d on %d%s%s, the screen has U+%04X in %d on %d\n", r,
                    c, static_cast<unsigned>(shown), foreground, background, reverse ? " reversed" : "",
                    cell.attrs.bold != 0 ? " bold" : "", static_cast<unsigned>(glyph),
                    foregroundOf(want.attribute), backgroundOf(want.attribute));
      report += line;
    }
  }
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &cursor);
  if (cursor.row - top_ != model.cursorRow || cursor.col - left_ != model.cursorColumn) {
    std::snprintf(line, sizeof line, "the cursor is at %d, %d of the picture; the screen has it at %d, %d\n",
                  cursor.row - top_, cursor.col - left_, model.cursorRow, model.cursorColumn);
    report += line;
  }
  return report;
}

}  // namespace tolvari::testing
