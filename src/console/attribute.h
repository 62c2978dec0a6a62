#pragma once

#include <cstdint>

namespace tolvari {

// A cell's colour byte: background in the high four bits, foreground in the
// low four.
using Attribute = std::uint8_t;

// The sixteen PC text colours.
enum Color : std::uint8_t {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

constexpr Attribute makeAttribute(int foreground, int background) {
  return static_cast<Attribute>(((background & 15) << 4) | (foreground & 15));
}
constexpr int foregroundOf(Attribute a) { return a & 15; }
constexpr int backgroundOf(Attribute a) { return a >> 4; }

// Light grey on black: the colour a program starts with and the colour of a
// cleared screen.
inline constexpr Attribute kDefaultAttribute = makeAttribute(kLightGrey, kBlack);

}  // namespace tolvari
