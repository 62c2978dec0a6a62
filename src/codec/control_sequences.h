#pragma once

#include <string_view>

namespace tolvari::codec {

// The terminal's own states that a program takes over and hands back, and
// the few control bytes sent outside a screen's picture. Every byte that
// goes to the terminal is composed here, by the renderer, or in the notice of
// a terminal too small.
namespace control {

// The owner of the screen takes the alternate screen, with the cursor shown.
inline constexpr std::string_view kOwnerEnters = "\x1b[?1049h\x1b[?25h";
// The cursor to the last row (a row past the bottom stops there), colours
// and character set reset, the cursor shown, the normal screen.
inline constexpr std::string_view kOwnerLeaves = "\x1b[999H\x1b[0m\x1b(B\x1b[?25h\x1b[?1049l";
// The same where the cursor is addressed by HVP.
inline constexpr std::string_view kOwnerLeavesByHvp = "\x1b[999f\x1b[0m\x1b(B\x1b[?25h\x1b[?1049l";
// The same from a cleared screen: the whole terminal cleared in its default
// colours (on a larger terminal the cleared screen is only its centre), the
// cursor at the top left.
inline constexpr std::string_view kOwnerLeavesCleared = "\x1b[0m\x1b[H\x1b[J\x1b(B\x1b[?25h\x1b[?1049l";
// A guest leaves the picture to its parent: only the colours, the character
// set and the cursor's visibility are put back.
inline constexpr std::string_view kGuestLeaves = "\x1b[0m\x1b(B\x1b[?25h";
// The terminal's bell.
inline constexpr char kBell = '\a';
// CAN: ends an escape sequence another program may have left half written.
inline constexpr std::string_view kCancelSequence = "\x18";

}  // namespace control

}  // namespace tolvari::codec
