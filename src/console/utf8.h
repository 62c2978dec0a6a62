#pragma once

namespace tolvari {

// How many bytes the UTF-8 sequence has that starts with this byte: 1 for an
// ASCII byte, 2 to 4 for a lead byte (0xC2 to 0xF4), 0 for a byte no valid
// sequence starts with (a continuation byte, 0xC0, 0xC1, 0xF5 and above).
// Whether the bytes that follow continue it is for the reader to decide.
constexpr int utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead < 0xC2 || lead > 0xF4) return 0;
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

}  // namespace tolvari
