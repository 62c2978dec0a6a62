/*
 * Feeds bytes to libvterm and reads its cells back in the terms of the PC screen, so that a test
 * gets the mismatches as text. feed passes the bytes through the repeat model to the emulator,
 * whose state builds up from call to call; differencesFrom then compares that state with a model,
 * using pcColor and emulatedGlyph to translate each cell.
 */
#include "support/emulated_terminal.h"

#include <cstdio>

#include "codec/renderer.h"
#include "console/cp437.h"

namespace tolvari::testing {

int pcColor(const VTermColor& color, std::optional<codec::ColorMode> mode, int whenDefault) {
  // The default test comes first, since libvterm keeps that flag beside the colour's own kind, and
  // an index or RGB value may be present as well.
  if (VTERM_COLOR_IS_DEFAULT_FG(&color) || VTERM_COLOR_IS_DEFAULT_BG(&color)) return whenDefault;
  if (mode == codec::ColorMode::kPlain) return -1;  // the plain rendering names no colour
  if (VTERM_COLOR_IS_INDEXED(&color)) {
    const int index = color.indexed.idx;
    // With no mode given, the index itself tells the form: 0 to 15 are taken as ANSI colours, the
    // rest as palette entries.
    if (!mode)
      return pcColorOfIndex(index, index < 16 ? codec::ColorMode::kSixteen : codec::ColorMode::kPalette256);
    return pcColorOfIndex(index, *mode);
  }
  if (mode && *mode != codec::ColorMode::kTrueColor) return -1;
  return pcColorOfRgb((std::uint32_t{color.rgb.red} << 16) | (std::uint32_t{color.rgb.green} << 8) |
                      color.rgb.blue);
}

char32_t emulatedGlyph(std::uint8_t code, codec::GlyphSet set) {
  if (set == codec::GlyphSet::kUtf8) return kCp437Glyphs[code];
  const codec::Glyph glyph = codec::glyphOf(code, set);
  return glyph.charset == codec::Charset::kLineDrawing
             ? decLineDrawingGlyph(glyph.bytes[0])
             : static_cast<char32_t>(static_cast<unsigned char>(glyph.bytes[0]));
}

// On 40 x 120 the picture starts at row (40 - 25) / 2 = 7 and column (120 - 80) / 2 = 20.
EmulatedTerminal::EmulatedTerminal(int rows, int columns, RepeatModel repeats)
    : vterm_(vterm_new(rows, columns)),
      rows_(rows),
      columns_(columns),
      top_((rows - kScreenRows) / 2),
      left_((columns - kScreenColumns) / 2),
      repeats_(repeats) {
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  vterm_screen_reset(screen_, 1);
}

// The screen belongs to the VTerm and goes with it, so screen_ is not freed separately.
EmulatedTerminal::~EmulatedTerminal() { vterm_free(vterm_); }

void EmulatedTerminal::feed(std::string_view bytes) {
  const std::string shown = applyRepeatModel(bytes, repeats_);
  vterm_input_write(vterm_, shown.data(), shown.size());
}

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
      // The report is cut after about 2000 characters; a cut here skips the picture and the cursor
      // altogether.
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
      const int foreground = pcColor(cell.fg, traits.colors, cleared ? kLightGrey : -1);
      // A -1 equals no PC colour, so outside the plain rendering default colours fail the
      // comparison unless the model is cleared, where they pass as light grey on black.
      const int background = pcColor(cell.bg, traits.colors, cleared ? kBlack : -1);
      // The plain rendering: no colour at all (the terminal's defaults), and
      // reverse video where the attribute asks for it; the colours elsewhere,
      // never reverse.
      const bool plain = traits.colors == codec::ColorMode::kPlain;
      const bool colorsRight =
          plain ? VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) && VTERM_COLOR_IS_DEFAULT_BG(&cell.bg)
                : foreground == foregroundOf(want.attribute) && background == backgroundOf(want.attribute);
      const bool reverse = cell.attrs.reverse != 0;
      // Outside the plain rendering the right side is false, so a reversed cell is a mismatch even
      // when its colours match.
      const bool reverseRight = reverse == (plain && codec::shownInReverse(want.attribute));
      if (shown == glyph && colorsRight && reverseRight) continue;
      if (report.size() > 2000) return report + "...\n";
      std::snprintf(line, sizeof line,
                    "row %d column %d shows U+%04X in %d on %d%s, the screen has U+%04X in %d on %d\n", r, c,
                    static_cast<unsigned>(shown), foreground, background, reverse ? " reversed" : "",
                    static_cast<unsigned>(glyph), foregroundOf(want.attribute), backgroundOf(want.attribute));
      report += line;
    }
  }
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &cursor);
  // The model counts from the picture's corner, the emulator from the terminal's: on 40 x 120 a
  // cursor at the terminal's 0, 0 is reported as -7, -20.
  if (cursor.row - top_ != model.cursorRow || cursor.col - left_ != model.cursorColumn) {
    std::snprintf(line, sizeof line, "the cursor is at %d, %d of the picture; the screen has it at %d, %d\n",
                  cursor.row - top_, cursor.col - left_, model.cursorRow, model.cursorColumn);
    report += line;
  }
  return report;
}

}  // namespace tolvari::testing
