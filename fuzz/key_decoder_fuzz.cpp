// The key decoder on any byte stream: escape sequences cut anywhere, invalid
// UTF-8, huge parameters. Every byte is consumed, every key is valid (a
// character code 1-255, or an extended key with a scan code of the PC keys
// the decoder knows), no byte yields more than one key, and the way the
// stream is cut into reads does not change the keys, and a terminal's string
// (OSC, DCS, APC, PM, SOS) ahead of the stream is swallowed whole.
//
// Input: one byte seeding the cuts, then the stream.
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "codec/key_decoder.h"
#include "fuzz_check.h"
#include "fuzz_keyboard.h"

namespace {

using tolvari::Key;
using tolvari::codec::KeyDecoder;

void take(KeyDecoder& decoder, std::vector<Key>& keys) {
  while (const auto key = decoder.next()) {
    FUZZ_CHECK(key->extended ? tolvari::fuzzing::isKnownScanCode(key->code) : key->code != 0);
    keys.push_back(*key);
  }
}

// Cut lengths from 1 to 16 bytes, from a small generator seeded by the input.
class Cuts {
 public:
  explicit Cuts(std::uint8_t seed) : state_(seed * 2654435761U + 1) {}
  std::size_t next() {
    state_ = state_ * 1103515245U + 12345U;
    return 1 + (state_ >> 16) % 16;
  }

 private:
  std::uint32_t state_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view stream(reinterpret_cast<const char*>(data + 1), size - 1);

  // The whole stream in one read, then a pause.
  KeyDecoder whole;
  std::vector<Key> wholeKeys;
  whole.feed(stream);
  take(whole, wholeKeys);
  whole.timeOut();
  FUZZ_CHECK(!whole.waitingForMore());
  take(whole, wholeKeys);
  FUZZ_CHECK(wholeKeys.size() <= stream.size());

  // The same stream in reads of varying length, with no pause between them:
  // the same keys.
  Cuts cuts(data[0]);
  KeyDecoder pieces;
  std::vector<Key> pieceKeys;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t n = std::min(cuts.next(), stream.size() - at);
    pieces.feed(stream.substr(at, n));
    take(pieces, pieceKeys);
    at += n;
  }
  pieces.timeOut();
  take(pieces, pieceKeys);
  FUZZ_CHECK(pieceKeys == wholeKeys);

  // The same reads with a pause after each (the terminal was slow): still
  // only valid keys, never more than the bytes.
  Cuts sameCuts(data[0]);
  KeyDecoder slow;
  std::vector<Key> slowKeys;
  for (std::size_t at = 0; at < stream.size();) {
    const std::size_t n = std::min(sameCuts.next(), stream.size() - at);
    slow.feed(stream.substr(at, n));
    take(slow, slowKeys);
    slow.timeOut();
    FUZZ_CHECK(!slow.waitingForMore());
    take(slow, slowKeys);
    at += n;
  }
  FUZZ_CHECK(slowKeys.size() <= stream.size());

  // The stream's bytes as the text of a terminal's string (its terminators
  // and ESC left out, within the longest string swallowed), ended by BEL or
  // ST, ahead of the stream: the stream's keys, no more.
  static constexpr std::string_view kIntroducers[] = {"\x1b]", "\x1bP", "\x1b_", "\x1b^", "\x1bX"};
  static constexpr std::string_view kTerminators[] = {"\x07", "\x1b\\", "\x9c"};
  const std::string_view terminator =
      kTerminators[data[0] / std::size(kIntroducers) % std::size(kTerminators)];
  // Before the 8-bit ST the text is ASCII: a byte of a UTF-8 character cut
  // short would take the ST as its continuation.
  const bool asciiOnly = terminator == "\x9c";
  std::string prefixed(kIntroducers[data[0] % std::size(kIntroducers)]);
  for (const char c : stream.substr(0, 4000)) {
    const auto byte = static_cast<std::uint8_t>(c);
    if (byte != 0x1B && byte != 0x07 && byte != 0x18 && byte != 0x1A && byte != 0x9C &&
        !(asciiOnly && byte >= 0x80)) {
      prefixed += c;
    }
  }
  prefixed += terminator;
  prefixed += stream;
  KeyDecoder afterString;
  std::vector<Key> afterStringKeys;
  afterString.feed(prefixed);
  afterString.timeOut();
  take(afterString, afterStringKeys);
  FUZZ_CHECK(afterStringKeys == wholeKeys);
  return 0;
}
