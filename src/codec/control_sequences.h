#pragma once

#include <string_view>

#include "codec/terminal_codes.h"

namespace tolvari::codec {

// The terminal's own states that a program takes over and hands back, and
// the few control bytes sent outside a screen's picture, joined from the
// named sequences. Every byte that goes to the terminal is composed here, by
// the renderer's encoder, or in the notice of a terminal too small.
namespace control {

// The owner of the screen takes the alternate screen, with the cursor shown.
inline constexpr std::string_view kOwnerEnters = code::kJoined<code::kAlternateScreen, code::kCursorShown>;
// The cursor to the last row, colours and character set reset, the cursor
// shown, the normal screen.
inline constexpr std::string_view kOwnerLeaves =
    code::kJoined<code::kLastRow, code::kResetPen, code::kAsciiSet, code::kCursorShown, code::kNormalScreen>;
// The same where the cursor is addressed by HVP.
inline constexpr std::string_view kOwnerLeavesByHvp =
    code::kJoined<code::kLastRowByHvp, code::kResetPen, code::kAsciiSet, code::kCursorShown,
                  code::kNormalScreen>;
// The same from a cleared screen: the whole terminal cleared in its default
// colours (the one clear of the way out: the screens' cleared picture is not
// drawn before it), the cursor at the top left.
inline constexpr std::string_view kOwnerLeavesCleared =
    code::kJoined<code::kResetPen, code::kHome, code::kEraseBelow, code::kAsciiSet, code::kCursorShown,
                  code::kNormalScreen>;
// A guest leaves the picture to its parent: only the colours, the character
// set and the cursor's visibility are put back.
inline constexpr std::string_view kGuestLeaves =
    code::kJoined<code::kResetPen, code::kAsciiSet, code::kCursorShown>;
// The terminal's bell.
inline constexpr char kBell = code::kBell[0];
// CAN: ends an escape sequence another program may have left half written.
inline constexpr std::string_view kCancelSequence = code::kCancel;

}  // namespace control

}  // namespace tolvari::codec
