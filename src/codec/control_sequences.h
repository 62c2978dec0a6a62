#pragma once

#include <string>
#include <string_view>

#include "codec/terminal_codes.h"
#include "codec/terminal_traits.h"

namespace tolvari::codec {

// The terminal's own states that a program takes over and hands back, and
// the few control bytes sent outside a screen's picture, joined from the
// named sequences. Every byte that goes to the terminal is composed here, by
// the renderer's encoder, or in the notice of a terminal too small.
namespace control {

// The owner of the screen takes the alternate screen, with the cursor shown.
inline constexpr std::string_view kOwnerEnters = code::kJoined<code::kAlternateScreen, code::kCursorShown>;
// The ways out, for a terminal of these traits (the rendition reset where
// the terminal has SGR 0: without it the rendering never left the terminal's
// own). The owner's: the cursor to the last row, the rendition and the
// character set reset, the cursor shown, the normal screen.
std::string ownerLeaves(const TerminalTraits& traits);
// The same from a cleared screen: the whole terminal cleared in its default
// colours (the one clear of the way out: the screens' cleared picture is not
// drawn before it), the cursor at the top left.
std::string ownerLeavesCleared(const TerminalTraits& traits);
// A guest leaves the picture to its parent: only the rendition, the
// character set and the cursor's visibility are put back.
std::string guestLeaves(const TerminalTraits& traits);
// The terminal's bell.
inline constexpr char kBell = code::kBell[0];
// CAN: ends an escape sequence another program may have left half written.
inline constexpr std::string_view kCancelSequence = code::kCancel;

}  // namespace control

}  // namespace tolvari::codec
