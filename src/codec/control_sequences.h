#pragma once

#include <string>
#include <string_view>

#include "codec/terminal_codes.h"

namespace tolvari::codec {

// The terminal's own states that a program takes over and hands back, and
// the few control bytes sent outside a screen's picture, joined from the
// named sequences. Every byte that goes to the terminal is composed here or
// by the renderer's encoder.
namespace control {

// The owner of the screen takes the alternate screen, with the cursor shown.
inline constexpr std::string_view kOwnerEnters = code::kJoined<code::kAlternateScreen, code::kCursorShown>;
// The cursor to the last row, colours and character set reset, the cursor
// shown, the normal screen.
inline constexpr std::string_view kOwnerLeaves =
    code::kJoined<code::kLastRow, code::kResetPen, code::kAsciiSet, code::kCursorShown, code::kNormalScreen>;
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

// The notice of a terminal too small for the screen: the terminal cleared in
// its default colours and ASCII set, then one sentence with both sizes at the
// top left, e.g. "tolvari needs a terminal of at least 80 x 25; this one is
// 70 x 20.".
std::string tooSmallNotice(std::string_view programName, int neededColumns, int neededRows, int columns,
                           int rows);

}  // namespace control

}  // namespace tolvari::codec
