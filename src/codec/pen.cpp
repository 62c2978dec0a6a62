#include "codec/pen.h"

#include "codec/terminal_codes.h"

namespace tolvari::codec {

namespace {

bool inEightColors(ColorMode mode) { return mode == ColorMode::kEightBold || mode == ColorMode::kEight; }

// Whether a PC colour, as the foreground, is shown in bold: its bright half
// on a terminal of 8 colours that has bold.
bool inBold(int pc, ColorMode mode) { return mode == ColorMode::kEightBold && pc >= 8; }

// The SGR parameters of one PC colour as the foreground (selector 38) or the
// background (48).
void writeColor(ByteSink& sink, int selector, int pc, ColorMode mode) {
  const PcColor& color = kPcColors[static_cast<std::size_t>(pc)];
  if (mode == ColorMode::kTrueColor) {
    sink.number(selector);
    sink.put(";2;");
    sink.number(static_cast<int>(color.vga >> 16));
    sink.put(';');
    sink.number(static_cast<int>((color.vga >> 8) & 0xFF));
    sink.put(';');
    sink.number(static_cast<int>(color.vga & 0xFF));
  } else if (mode == ColorMode::kPalette256) {
    sink.number(selector);
    sink.put(";5;");
    sink.number(color.palette256);
  } else if (inEightColors(mode)) {
    // 30-37 and 40-47 only: a bright colour as its normal one.
    sink.number((selector == 38 ? 30 : 40) + (color.ansi & 7));
  } else {
    // 30-37 and 40-47, the bright ones 90-97 and 100-107.
    const int base = selector == 38 ? (color.ansi < 8 ? 30 : 90) : (color.ansi < 8 ? 40 : 100);
    sink.number(base + (color.ansi & 7));
  }
}

// Both colours, the foreground in bold where it is shown so.
void writeColors(Attribute attribute, ColorMode mode, ByteSink& sink) {
  if (inBold(foregroundOf(attribute), mode)) sink.put("1;");
  writeColor(sink, 38, foregroundOf(attribute), mode);
  sink.put(';');
  writeColor(sink, 48, backgroundOf(attribute), mode);
}

void writeParameters(Attribute attribute, ColorMode mode, ByteSink& sink) {
  if (mode == ColorMode::kPlainUnmarked) return;
  if (mode == ColorMode::kPlain) {
    if (shownInReverse(attribute)) sink.put("0;7");
    return;
  }
  writeColors(attribute, mode, sink);
}

// The plain rendering's change: ESC [ m, ESC [ 7 m or ESC [ 0 ; 7 m.
void writePlainChange(int from, Attribute to, ByteSink& sink) {
  if (to == kPlainNormal) {
    sink.put(code::kResetPen);
    return;
  }
  sink.put(code::kCsi);
  sink.put(from == kPlainNormal ? "7" : "0;7");
  sink.put(static_cast<char>(code::Csi::kRendition));
}

// A change of colours: only the colour that changes where one stays. Bold
// is turned on with its number, and off only by SGR 0 (the terminals of 8
// colours have no other way), after which both colours are given again; a
// pen not known may be in bold.
void writeColorChange(int from, Attribute to, ColorMode mode, ByteSink& sink) {
  sink.put(code::kCsi);
  const bool toBold = inBold(foregroundOf(to), mode);
  const bool fromBold = from >= 0 && inBold(foregroundOf(static_cast<Attribute>(from)), mode);
  if ((from < 0 && mode == ColorMode::kEightBold && !toBold) || (fromBold && !toBold)) {
    sink.put("0;");
    writeColors(to, mode, sink);
    sink.put(static_cast<char>(code::Csi::kRendition));
    return;
  }
  // The colours as the terminal shows them: the same number, the same colour.
  const auto number = [&](int pc) {
    return inEightColors(mode) ? kPcColors[static_cast<std::size_t>(pc)].ansi & 7 : pc;
  };
  const bool sameForeground =
      from >= 0 && number(foregroundOf(static_cast<Attribute>(from))) == number(foregroundOf(to));
  const bool sameBackground =
      from >= 0 && number(backgroundOf(static_cast<Attribute>(from))) == number(backgroundOf(to));
  if (toBold && !fromBold) {
    sink.put('1');
    if (sameForeground && sameBackground) {
      sink.put(static_cast<char>(code::Csi::kRendition));
      return;
    }
    sink.put(';');
  }
  if (sameForeground) {
    writeColor(sink, 48, backgroundOf(to), mode);
  } else if (sameBackground) {
    writeColor(sink, 38, foregroundOf(to), mode);
  } else {
    writeColor(sink, 38, foregroundOf(to), mode);
    sink.put(';');
    writeColor(sink, 48, backgroundOf(to), mode);
  }
  sink.put(static_cast<char>(code::Csi::kRendition));
}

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

Attribute renditionOf(Attribute attribute, ColorMode mode) {
  switch (mode) {
    case ColorMode::kPlain:
      return shownInReverse(attribute) ? kPlainReverse : kPlainNormal;
    case ColorMode::kPlainUnmarked:
      return kPlainNormal;
    case ColorMode::kEightBold:
      // A bright background shows as its normal colour (PC colours 8-15 are
      // the bright halves of 0-7).
      return makeAttribute(foregroundOf(attribute), backgroundOf(attribute) & 7);
    case ColorMode::kEight:
      return makeAttribute(foregroundOf(attribute) & 7, backgroundOf(attribute) & 7);
    default:
      return attribute;
  }
}

std::string colorParameters(Attribute attribute, ColorMode mode) {
  std::string out;
  ByteSink sink(out);
  writeParameters(attribute, mode, sink);
  return out;
}

void writePenChange(int from, Attribute to, ColorMode mode, ByteSink& sink) {
  if (from == to || mode == ColorMode::kPlainUnmarked) return;
  if (mode == ColorMode::kPlain) {
    writePlainChange(from, to, sink);
  } else {
    writeColorChange(from, to, mode, sink);
  }
}

}  // namespace tolvari::codec
