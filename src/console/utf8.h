#pragma once

namespace tolvari {

// How many bytes the UTF-8 sequence has that starts with this byte: 1 for an
// ASCII byte, 2 to 4 for a lead byte (0xC0 and above). Whether the sequence
// is valid is for the reader to decide.
constexpr int utf8SequenceLength(unsigned char lead) {
  if (lead < 0xC0) return 1;
  return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

}  // namespace tolvari
