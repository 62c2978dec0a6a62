#pragma once

#include <string>

#include "codec/byte_sink.h"
#include "codec/terminal_traits.h"
#include "console/attribute.h"

namespace tolvari::codec {

// The two renditions of the plain rendering, as attributes: normal video and
// reverse video.
inline constexpr Attribute kPlainNormal = kDefaultAttribute;
inline constexpr Attribute kPlainReverse = makeAttribute(kBlack, kLightGrey);

// Whether a colour mode draws without colour (with reverse video, or
// unmarked), every blank in the terminal's own colours.
constexpr bool plainRendering(ColorMode mode) {
  return mode == ColorMode::kPlain || mode == ColorMode::kPlainUnmarked;
}

// In the plain rendering, whether a cell is shown in reverse video: where
// the PC sets it apart by a coloured background (the tables' highlight bar,
// the title screen, the Roman error box). Black, the greys and white are the
// ground the screens' texts stand on, and stay in normal video.
bool shownInReverse(Attribute attribute);

// The attribute a cell is shown with: the PC attribute itself, or in the
// plain rendering one of its two renditions. Cells of the same rendition
// look the same.
Attribute renditionOf(Attribute attribute, ColorMode mode);

// The SGR parameters that select a PC attribute's colours, e.g. "93;47"; in
// the plain rendering "" (the default) or "0;7".
std::string colorParameters(Attribute attribute, ColorMode mode);

// Writes the SGR that takes the terminal's pen from a rendition (-1: not
// known) to another: only the colour that changes, where one stays; in the
// plain rendering ESC [ m, ESC [ 7 m, or ESC [ 0 ; 7 m (the VT100 has no 27,
// reverse off). Nothing when they are the same.
void writePenChange(int from, Attribute to, ColorMode mode, ByteSink& sink);

}  // namespace tolvari::codec
