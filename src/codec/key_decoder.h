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
// PM and SOS: answers to queries, up to their terminator); characters that
// code page 437 lacks are dropped.
class KeyDecoder {
 public:
  void feed(std::string_view bytes);
  // The next decoded key, if one is complete.
  std::optional<Key> next();
  // True while the input ends in the middle of a possible escape sequence,
  // so that a lone Escape cannot be told yet from the start of a sequence.
  bool waitingForMore() const { return state_ != State::kGround; }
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
};

}  // namespace tolvari::codec
