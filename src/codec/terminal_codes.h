#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tolvari::codec {

// Every sequence the programs send to a terminal, each named once: the
// control characters and the escape sequences that take no number, then the
// control sequences that do (CSI, the numbers, the final byte), by their
// final byte. The encoder writes them; the fixed strings of entering and
// leaving are joined from them.
namespace code {

inline constexpr std::string_view kLineFeed = "\n";
inline constexpr std::string_view kCarriageReturn = "\r";
inline constexpr std::string_view kBackspace = "\b";
inline constexpr std::string_view kBell = "\a";
// CAN: ends an escape sequence another program may have left half written.
inline constexpr std::string_view kCancel = "\x18";
// RI: up one row.
inline constexpr std::string_view kReverseIndex = "\x1bM";
// G0 designated as ASCII, or as the DEC line-drawing set.
inline constexpr std::string_view kAsciiSet = "\x1b(B";
inline constexpr std::string_view kLineDrawingSet = "\x1b(0";
// The cursor to the top left; to the last row (a row past the bottom stops
// there).
inline constexpr std::string_view kHome = "\x1b[H";
inline constexpr std::string_view kLastRow = "\x1b[999H";
inline constexpr std::string_view kLastRowByHvp = "\x1b[999f";
// ED and EL: erase from the cursor to the end of the screen, of the line.
inline constexpr std::string_view kEraseBelow = "\x1b[J";
inline constexpr std::string_view kEraseLineRight = "\x1b[K";
// SGR with no parameter: the default colours and attributes.
inline constexpr std::string_view kResetPen = "\x1b[m";
inline constexpr std::string_view kAlternateScreen = "\x1b[?1049h";
inline constexpr std::string_view kNormalScreen = "\x1b[?1049l";
inline constexpr std::string_view kCursorShown = "\x1b[?25h";

// The control sequence introducer, and the final bytes of the sequences that
// take numbers. A number of 1 is left out where the sequence has one number
// (a missing parameter is 1 for each of them).
inline constexpr std::string_view kCsi = "\x1b[";
enum class Csi : char {
  kCursorUp = 'A',          // CUU
  kCursorDown = 'B',        // CUD
  kCursorForward = 'C',     // CUF
  kCursorBack = 'D',        // CUB
  kColumn = 'G',            // CHA
  kPosition = 'H',          // CUP: row ; column
  kPositionByHvp = 'f',     // HVP: the same, for the entries that give it
  kEraseCharacters = 'X',   // ECH
  kRepeat = 'b',            // REP: the last character, n times more
  kInsertCharacters = '@',  // ICH
  kRendition = 'm',         // SGR: parameters given as they stand
  kScrollRegion = 'r',      // DECSTBM: top ; bottom
};

// The fixed texts above joined into one, at compile time.
template <const std::string_view&... kParts>
struct Joined {
  static constexpr std::size_t kSize = (kParts.size() + ...);
  static constexpr std::array<char, kSize + 1> kChars = [] {
    std::array<char, kSize + 1> chars{};
    std::size_t at = 0;
    ((kParts.copy(chars.data() + at, kParts.size()), at += kParts.size()), ...);
    return chars;
  }();
  static constexpr std::string_view kText{kChars.data(), kSize};
};
template <const std::string_view&... kParts>
inline constexpr std::string_view kJoined = Joined<kParts...>::kText;

}  // namespace code

}  // namespace tolvari::codec
