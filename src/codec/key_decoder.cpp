#include "codec/key_decoder.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/utf8.h"

namespace tolvari::codec {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
constexpr int kParameterCap = 10000;
// The longest string swallowed: past it, what comes is read afresh as keys,
// so a string whose end was lost cannot swallow the keyboard.
constexpr int kStringCap = 4096;
// Bytes inside strings: BEL and the 8-bit ST end one, CAN and SUB cancel it.
constexpr std::uint8_t kBell = 0x07;
constexpr std::uint8_t kCancel = 0x18;
constexpr std::uint8_t kSubstitute = 0x1A;
constexpr std::uint8_t kStringTerminator = 0x9C;

// How many continuation bytes follow a UTF-8 lead byte; 0 for any other.
int continuationsAfter(std::uint8_t byte) { return std::max(utf8SequenceLength(byte) - 1, 0); }

// The introducers of a string after ESC: OSC, DCS, APC, PM and SOS.
bool opensString(std::uint8_t byte) {
  return byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X';
}

// The keys of "ESC [ n ~" (VT220 and xterm editing and function keys, rxvt).
std::optional<Key> tildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return Key{scan::kHome, true};
    case 2:
      return Key{scan::kInsert, true};
    case 3:
      return Key{scan::kDelete, true};
    case 4:
    case 8:
      return Key{scan::kEnd, true};
    case 5:
      return Key{scan::kPageUp, true};
    case 6:
      return Key{scan::kPageDown, true};
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return Key{static_cast<std::uint8_t>(scan::kF1 + n - 11), true};  // F1-F5
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return Key{static_cast<std::uint8_t>(scan::kF1 + 5 + n - 17), true};  // F6-F10
    case 23:
      return Key{scan::kF11, true};
    case 24:
      return Key{scan::kF12, true};
    default:
      return std::nullopt;
  }
}

// The keys whose sequence ends in a letter, after CSI or SS3: arrows, Home,
// End and F1-F4. Lower-case a-d are rxvt's modified arrows.
std::optional<Key> letterKey(std::uint8_t final) {
  switch (final) {
    case 'A':
    case 'a':
      return Key{scan::kUp, true};
    case 'B':
    case 'b':
      return Key{scan::kDown, true};
    case 'C':
    case 'c':
      return Key{scan::kRight, true};
    case 'D':
    case 'd':
      return Key{scan::kLeft, true};
    case 'H':
      return Key{scan::kHome, true};
    case 'F':
      return Key{scan::kEnd, true};
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return Key{static_cast<std::uint8_t>(scan::kF1 + final - 'P'), true};
    default:
      return std::nullopt;
  }
}

// Keypad keys in application keypad mode ("ESC O p" is 0, ...).
std::optional<Key> keypadKey(std::uint8_t final) {
  if (final == 'M') return Key{keycode::kEnter, false};
  if (final >= 'j' && final <= 'y')
    return Key{static_cast<std::uint8_t>("*+,-./0123456789"[final - 'j']), false};
  if (final == 'X') return Key{'=', false};
  return std::nullopt;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::int64_t at) {
  if (waitingForMore() && millisecondsToWait(at) == 0) timeOut();
  for (const char c : bytes) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (state_ == State::kGround) heldSince_ = at;
    switch (state_) {
      case State::kGround:
        ground(byte);
        break;
      case State::kEscape:
        escape(byte);
        break;
      case State::kCsi:
        csi(byte);
        break;
      case State::kSs3:
        ss3(byte);
        break;
      case State::kLinuxFunction:
        // "ESC [ [ A" to "ESC [ [ E": the Linux console's F1-F5. "ESC [ ["
        // is a whole sequence on its own: any other byte is read afresh.
        state_ = State::kGround;
        if (byte >= 'A' && byte <= 'E') {
          extended(static_cast<std::uint8_t>(scan::kF1 + byte - 'A'));
        } else {
          ground(byte);
        }
        break;
      case State::kUtf8:
        utf8(byte);
        break;
      case State::kString:
        string(byte);
        break;
      case State::kStringEscape:
        // ESC \ ends the string; any other escape sequence breaks it off
        // and counts as itself.
        state_ = byte == kEsc ? State::kEscape : State::kGround;
        if (byte != '\\' && byte != kEsc) escape(byte);
        break;
    }
  }
}

std::optional<Key> KeyDecoder::next() {
  if (keys_.empty()) return std::nullopt;
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

int KeyDecoder::millisecondsToWait(std::int64_t at) const {
  const std::int64_t left = heldSince_ + kWaitMilliseconds - at;
  return left > 0 ? static_cast<int>(std::min<std::int64_t>(left, kWaitMilliseconds)) : 0;
}

void KeyDecoder::timeOut() {
  if (state_ == State::kEscape) character(keycode::kEscape);
  state_ = State::kGround;
}

void KeyDecoder::ground(std::uint8_t byte) {
  if (byte == kEsc) {
    state_ = State::kEscape;
  } else if (byte == '\r' || byte == '\n') {
    character(keycode::kEnter);
  } else if (byte == 0x7F || byte == 0x08) {
    character(keycode::kBackspace);
  } else if (byte == 0) {
    // Ctrl-@ carries neither a character nor a scan code.
  } else if (byte < 0x80) {
    character(byte);
  } else if (const int continuations = continuationsAfter(byte); continuations > 0) {
    continuationBytes_ = continuations;
    codePoint_ = byte & (0x3F >> continuationBytes_);
    state_ = State::kUtf8;
  }
  // Any other byte starts no character (a continuation byte alone, one no
  // valid character starts with) and is dropped.
}

void KeyDecoder::utf8(std::uint8_t byte) {
  if ((byte & 0xC0) != 0x80) {
    // The character was cut short: drop it and read this byte afresh.
    state_ = State::kGround;
    ground(byte);
    return;
  }
  codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
  if (--continuationBytes_ > 0) return;
  state_ = State::kGround;
  const int code = cp437FromUnicode(codePoint_);
  if (code >= 0) character(static_cast<std::uint8_t>(code));
}

void KeyDecoder::escape(std::uint8_t byte) {
  parameter_ = 0;
  hasParameter_ = secondParameter_ = intermediate_ = privateMarker_ = false;
  if (byte == '[') {
    state_ = State::kCsi;
  } else if (byte == 'O') {
    state_ = State::kSs3;
  } else if (opensString(byte)) {
    startString();
  } else if (byte == kEsc) {
    // Escape pressed twice: the first one stands alone.
    character(keycode::kEscape);
  } else {
    // Alt with a key: no PC keystroke of this system; swallowed whole. A
    // multi-byte character after ESC is swallowed with it.
    state_ = State::kGround;
    if (const int continuations = continuationsAfter(byte); continuations > 0) {
      continuationBytes_ = continuations;
      codePoint_ = 0x110000;  // decodes to nothing
      state_ = State::kUtf8;
    }
  }
}

void KeyDecoder::startString() {
  state_ = State::kString;
  stringLength_ = 0;
  continuationBytes_ = 0;
}

void KeyDecoder::string(std::uint8_t byte) {
  // The string may hold UTF-8 text, whose continuation bytes include the
  // value of the 8-bit ST: that ends the string only between characters.
  const bool continuation = continuationBytes_ > 0 && (byte & 0xC0) == 0x80;
  continuationBytes_ = continuation ? continuationBytes_ - 1 : continuationsAfter(byte);
  if (byte == kEsc) {
    state_ = State::kStringEscape;
  } else if (byte == kBell || byte == kCancel || byte == kSubstitute ||
             (byte == kStringTerminator && !continuation)) {
    state_ = State::kGround;
  } else if (++stringLength_ > kStringCap) {
    state_ = State::kGround;
    ground(byte);
  }
}

void KeyDecoder::csi(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') {
    if (!secondParameter_ && !intermediate_) {
      parameter_ = parameter_ * 10 + (byte - '0');
      if (parameter_ > kParameterCap) parameter_ = kParameterCap;
      hasParameter_ = true;
    }
  } else if (byte == ';' || byte == ':') {
    secondParameter_ = true;
  } else if (byte >= '<' && byte <= '?') {
    privateMarker_ = true;
  } else if (byte == '$' && hasParameter_) {
    finishCsi('~');  // rxvt's shifted editing keys: "ESC [ 2 $"
  } else if (byte >= 0x20 && byte <= 0x2F) {
    intermediate_ = true;
  } else if (byte >= 0x40 && byte <= 0x7E) {
    if (byte == '[' && !hasParameter_ && !secondParameter_) {
      state_ = State::kLinuxFunction;
      return;
    }
    finishCsi(byte);
  } else {
    // A control byte or anything else breaks the sequence off; it is read
    // afresh as a key of its own.
    state_ = State::kGround;
    ground(byte);
  }
}

void KeyDecoder::finishCsi(std::uint8_t final) {
  state_ = State::kGround;
  if (intermediate_ || privateMarker_) return;
  std::optional<Key> key;
  if (final == '~' || final == '^' || final == '@') {
    key = tildeKey(parameter_);
  } else if (final == 'Z') {
    key = Key{scan::kShiftTab, true};
  } else if (!hasParameter_ || parameter_ == 1 || (final >= 'a' && final <= 'd')) {
    key = letterKey(final);
  }
  if (key) keys_.push_back(*key);
}

void KeyDecoder::ss3(std::uint8_t byte) {
  if (byte >= '0' && byte <= '9') return;  // a modifier, as in "ESC O 5 A"
  state_ = State::kGround;
  if (byte < 0x20 || byte >= 0x80) {
    // A control byte or a character's first byte breaks the sequence off;
    // it is read afresh.
    ground(byte);
    return;
  }
  if (const auto key = letterKey(byte)) {
    keys_.push_back(*key);
  } else if (const auto pad = keypadKey(byte)) {
    keys_.push_back(*pad);
  }
}

}  // namespace tolvari::codec
