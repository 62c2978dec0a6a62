/*
 * Composes the bytes that hand the terminal back, for an owner or a guest of the screen. Each
 * function joins fixed sequences and consults the traits only where terminals differ.
 */
#include "codec/control_sequences.h"

namespace tolvari::codec::control {

namespace {

// SGR 0, where the terminal has it.
std::string_view resetOn(const TerminalTraits& traits) {
  // The empty view lets callers append the result unconditionally.
  return traits.resetsRendition ? code::kResetPen : std::string_view();
}

}  // namespace

std::string ownerLeaves(const TerminalTraits& traits) {
  std::string out(traits.addressByHvp ? code::kLastRowByHvp : code::kLastRow);
  out += resetOn(traits);
  out += code::kJoined<code::kAsciiSet, code::kCursorShown, code::kNormalScreen>;
  return out;
}

std::string ownerLeavesCleared(const TerminalTraits& traits) {
  // The reset must precede the erase: many terminals fill erased cells with the current
  // background, so the last pen's colour could otherwise cover the screen.
  std::string out(resetOn(traits));
  out +=
      code::kJoined<code::kHome, code::kEraseBelow, code::kAsciiSet, code::kCursorShown, code::kNormalScreen>;
  return out;
}

std::string guestLeaves(const TerminalTraits& traits) {
  std::string out(resetOn(traits));
  // Unlike the owner's endings, this one omits kNormalScreen, because switching screens would take
  // away the picture left to the parent.
  out += code::kJoined<code::kAsciiSet, code::kCursorShown>;
  return out;
}

}  // namespace tolvari::codec::control
