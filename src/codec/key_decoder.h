#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>

#include "console/key.h"

namespace tolvari::codec {

// Turns the bytes a terminal sends into PC keystrokes: characters as their
// code page 437 codes, and the escape sequences of arrows, editing and
// function keys (xterm, VT220, the Linux console, rxvt, screen and tmux, in
// normal and application cursor mode, with or without modifiers) as
// extended keys with their PC scan codes. Unknown sequences are swallowed
// whole, and so are the strings a terminal sends on its own (OSC, DCS, APC,
// PM and SOS after ESC: answers to queries, up to their terminator). The
// input is UTF-8: characters that code page 437 lacks are dropped, and so is
// a byte that starts no character (0x90, 0x98 and 0x9D-0x9F among them,
// which are no C1 controls here). Pure: the time the bytes came at is given.
class KeyDecoder {
 public:
  // How long the rest of what is held (a lone Escape, a sequence or a string
  // cut off) is waited for, from its start.
  static constexpr int kWaitMilliseconds = 50;

  // Takes the bytes that came at the time at (milliseconds on a clock that
  // only goes forward; any constant where time does not matter). What is
  // held since kWaitMilliseconds or more before at is given up first, as
  // by timeOut.
  void feed(std::string_view bytes, std::int64_t at = 0);
  // The next decoded key, if one is complete.
  std::optional<Key> next();
  // True while the input ends in the middle of a possible escape sequence,
  // so that a lone Escape cannot be told yet from the start of a sequence.
  bool waitingForMore() const { return state_ != State::kGround; }
  // While waiting for more, how long after at the rest is still waited for:
  // 0 once the time is up.
  int millisecondsToWait(std::int64_t at) const;
  // No more bytes came in time: a lone Escape is Escape, and an unfinished
  // sequence or character is dropped.
  void timeOut();
  // Forgets every decoded key that has not been taken.
  void dropDecodedKeys() { keys_.clear(); }

 private:
  enum class State : std::uint8_t {
    kGround,
    kEscape,         // after ESC
    kCsi,            // after ESC [
    kSs3,            // after ESC O
    kLinuxFunction,  // after ESC [ [
    kUtf8,           // inside a multi-byte character
    kString,         // inside a terminal's string (after ESC ], ESC P, ...)
    kStringEscape,   // after ESC inside a string
  };

  void ground(std::uint8_t byte);
  void escape(std::uint8_t byte);
  void csi(std::uint8_t byte);
  void ss3(std::uint8_t byte);
  void finishCsi(std::uint8_t final);
  void utf8(std::uint8_t byte);
  void string(std::uint8_t byte);
  void startString();
  void character(std::uint8_t code) { keys_.push_back(Key{code, false}); }
  void extended(std::uint8_t scan) { keys_.push_back(Key{scan, true}); }

  std::deque<Key> keys_;
  State state_ = State::kGround;
  // The first parameter of the sequence being read (capped), and whether a
  // parameter has started or an intermediate byte has been seen.
  int parameter_ = 0;
  bool hasParameter_ = false;
  bool secondParameter_ = false;
  bool intermediate_ = false;
  bool privateMarker_ = false;
  char32_t codePoint_ = 0;
  int continuationBytes_ = 0;
  // How many bytes of the string being swallowed have come.
  int stringLength_ = 0;
  // When what is held began to come.
  std::int64_t heldSince_ = 0;
};

}  // namespace tolvari::codec
