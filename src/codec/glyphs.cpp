#include "codec/glyphs.h"

#include <array>

#include "console/cp437.h"

namespace tolvari::codec {

namespace {

struct Encoded {
  std::array<char, 4> bytes{};
  std::uint8_t size = 0;
};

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

// The line-drawing set's character for each line, corner and tee of code
// page 437 (codes 179-218), by the arms it has: q across, x down, l k m j the
// corners (top left, top right, bottom left, bottom right), t u w v the tees
// (to the right, left, down, up), n the cross. Double and mixed lines get the
// single line of the same shape.
constexpr int kFirstLine = 179;
constexpr int kLastLine = 218;
constexpr std::string_view kLineLetters = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";
static_assert(kLineLetters.size() == kLastLine - kFirstLine + 1, "one letter per line glyph");

constexpr std::uint8_t kFullBlock = 219;
constexpr std::string_view kLineDrawingBlock = "0";

}  // namespace

Glyph glyphOf(std::uint8_t code, GlyphSet set) {
  if (set == GlyphSet::kUtf8) {
    // Outside ASCII, UTF-8 shows the same whichever set is selected; ASCII
    // letters need the ASCII set, in case the terminal was left in the other.
    const Encoded& e = kUtf8[code];
    const bool ascii = e.size == 1 && e.bytes[0] != ' ';
    return {{e.bytes.data(), e.size}, ascii ? Charset::kAscii : Charset::kEither};
  }
  if (code >= kFirstLine && code <= kLastLine)
    return {kLineLetters.substr(code - kFirstLine, 1), Charset::kLineDrawing};
  if (code == kFullBlock && set == GlyphSet::kLineDrawingAndBlock)
    return {kLineDrawingBlock, Charset::kLineDrawing};
  const std::string_view standIn = kAscii.substr(code, 1);
  // A blank is the same in both sets.
  return {standIn, standIn == " " ? Charset::kEither : Charset::kAscii};
}

}  // namespace tolvari::codec
