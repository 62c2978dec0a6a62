/*
 * Turns a code page 437 code into the bytes that show it. Both tables, UTF-8 and ASCII, are
 * constants indexed by the code, so glyphBytes only picks a table and returns a view into it, with
 * no encoding at run time.
 */
#include "terminal/glyphs.h"

#include <array>

#include "console/cp437.h"

namespace tolvari::terminal {

namespace {

struct Encoded {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
};

// Covers code points up to U+FFFF, in one to three bytes. U+2500, for example, takes the last
// branch: 0xE0 | 2, 0x80 | 0x14 and 0x80 | 0 give E2 94 80.
constexpr Encoded encodeUtf8(char32_t c) {
  Encoded e;
  if (c < 0x80) {
    e.bytes[0] = static_cast<char>(c);
    e.size = 1;
  } else if (c < 0x800) {
    e.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
    e.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
    e.size = 2;
  } else {
    e.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
    e.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    e.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
    e.size = 3;
  }
  return e;
}

constexpr std::array<Encoded, 256> kUtf8 = [] {
  std::array<Encoded, 256> table{};
  for (std::size_t code = 0; code < 256; ++code) table[code] = encodeUtf8(kCp437Glyphs[code]);
  return table;
}();

// ASCII stand-ins, code by code: letters lose their accents, lines become
// - = | +, blocks become #, symbols their nearest ASCII look-alike.
constexpr std::string_view kAscii =
    " oo*****#o#*****"   // 0-15
    "><|!PS_|^v><L-^v"   // 16-31
    " !\"#$%&'()*+,-./"  // 32-47
    "0123456789:;<=>?"   // 48-63
    "@ABCDEFGHIJKLMNO"   // 64-79
    "PQRSTUVWXYZ[\\]^_"  // 80-95
    "`abcdefghijklmno"   // 96-111
    "pqrstuvwxyz{|}~^"   // 112-127
    "CueaaaaceeeiiiAA"   // 128-143
    "EeEooouuyOUcLYPf"   // 144-159
    "aiounNao?--%%!<>"   // 160-175
    "###|++++++|+++++"   // 176-191
    "++++-++++++++=++"   // 192-207
    "+++++++++++#####"   // 208-223
    "aBGpSsutFTOd8fen"   // 224-239
    "=+><()/~o..Vn2# ";  // 240-255

static_assert(kAscii.size() == 256, "one stand-in per code");

}  // namespace

std::string_view glyphBytes(std::uint8_t code, GlyphSet set) {
  if (set == GlyphSet::kAscii) return kAscii.substr(code, 1);
  // A reference, not a copy: the returned view points into the table's entry and so stays valid
  // for the whole run.
  const Encoded& e = kUtf8[code];
  return {e.bytes.data(), e.size};
}

}  // namespace tolvari::terminal
