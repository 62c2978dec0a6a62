#include "codec/pen.h"

#include "codec/terminal_codes.h"

namespace tolvari::codec {

namespace {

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
  } else {
    // 30-37 and 40-47, the bright ones 90-97 and 100-107.
    const int base = selector == 38 ? (color.ansi < 8 ? 30 : 90) : (color.ansi < 8 ? 40 : 100);
    sink.number(base + (color.ansi & 7));
  }
}

void writeParameters(Attribute attribute, ColorMode mode, ByteSink& sink) {
  if (mode == ColorMode::kPlain) {
    if (shownInReverse(attribute)) sink.put("0;7");
    return;
  }
  writeColor(sink, 38, foregroundOf(attribute), mode);
  sink.put(';');
  writeColor(sink, 48, backgroundOf(attribute), mode);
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
  if (mode != ColorMode::kPlain) return attribute;
  return shownInReverse(attribute) ? kPlainReverse : kPlainNormal;
}

std::string colorParameters(Attribute attribute, ColorMode mode) {
  std::string out;
  ByteSink sink(out);
  writeParameters(attribute, mode, sink);
  return out;
}

void writePenChange(int from, Attribute to, ColorMode mode, ByteSink& sink) {
  if (from == to) return;
  if (mode == ColorMode::kPlain) {
    if (to == kPlainNormal) {
      sink.put(code::kResetPen);
      return;
    }
    sink.put(code::kCsi);
    sink.put(from == kPlainNormal ? "7" : "0;7");
    sink.put(static_cast<char>(code::Csi::kRendition));
    return;
  }
  sink.put(code::kCsi);
  const bool sameForeground = from >= 0 && foregroundOf(static_cast<Attribute>(from)) == foregroundOf(to);
  const bool sameBackground = from >= 0 && backgroundOf(static_cast<Attribute>(from)) == backgroundOf(to);
  if (sameForeground) {
    writeColor(sink, 48, backgroundOf(to), mode);
  } else if (sameBackground) {
    writeColor(sink, 38, foregroundOf(to), mode);
  } else {
    writeParameters(to, mode, sink);
  }
  sink.put(static_cast<char>(code::Csi::kRendition));
}

}  // namespace tolvari::codec
