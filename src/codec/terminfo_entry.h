#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tolvari::codec {

// The longest TERM that can name a terminal type: a type's entry is a file
// named after it, and no file name is longer (NAME_MAX on the systems the
// programs run on).
inline constexpr std::size_t kLongestTermName = 255;

// The moves a terminal has besides the cursor address (CUP or HVP, which
// every terminal drawn on has), in the forms the renderer writes: carriage
// return (cr), line feed (cud1 or ind: down a row, the column kept, the
// output not being translated), backspace (cub1); CUU, CUD, CUF and CUB by a
// count (cuu, cud, cuf, cub as CSI n A ... D) and by one (cuu1 ... as CSI A
// ... D, or the count's form).
struct CursorMoves {
  bool carriageReturn = false;
  bool lineFeed = false;
  bool backspace = false;
  bool up = false;
  bool down = false;
  bool forward = false;
  bool back = false;
  bool upOne = false;
  bool downOne = false;
  bool forwardOne = false;
  bool backOne = false;

  friend auto operator<=>(const CursorMoves&, const CursorMoves&) = default;
};

// Every one of them, as ANSI terminals have them.
inline constexpr CursorMoves kAnsiMoves = {.carriageReturn = true,
                                           .lineFeed = true,
                                           .backspace = true,
                                           .up = true,
                                           .down = true,
                                           .forward = true,
                                           .back = true,
                                           .upOne = true,
                                           .downOne = true,
                                           .forwardOne = true,
                                           .backOne = true};

// What a terminal's terminfo entry declares, as far as drawing goes: read
// from the entry's compiled form (the file the terminfo database holds for
// one TERM value), without a library.
struct TerminfoEntry {
  bool hardcopy = false;          // hc: prints on paper
  bool genericType = false;       // gn: a line of unknown type (a modem, a network)
  bool backColorErase = false;    // bce: erasing paints the current background
  int colors = -1;                // colors, -1 when absent
  std::string cursorAddress;      // cup, "" when absent
  bool eraseDisplay = false;      // ED (CSI J), as the renderer writes it, in ed or clear
  bool eraseLine = false;         // el
  bool eraseCharacters = false;   // ech
  bool repeatCharacter = false;   // rep
  bool columnAddress = false;     // hpa
  bool autoRightMargin = false;   // am: writing the last column wraps
  bool eatNewlineGlitch = false;  // xenl: the wrap waits for the next character
  bool insertCharacter = false;   // ich1 or ich
  bool reverseIndex = false;      // ri
  bool scrollRegion = false;      // csr, with ind a line feed
  // The moves besides the cursor address, of the form the renderer writes.
  CursorMoves moves;
  // The colours in the SGR forms the renderer writes, each PC colour
  // through setaf and setab (the ANSI colour numbers) or setf and setb (the
  // PC's own): 16 when they give 30-37 and 90-97 for the foreground, 40-47
  // and 100-107 for the background; 8 when they give only the first eight;
  // else 0. palette256: setaf and setab give the 256-colour palette's
  // entries as 38;5;n and 48;5;n.
  int ansiColors = 0;
  bool palette256 = false;
  // The renditions, in the form the renderer writes: bold (bold as SGR 1),
  // reverse video (rev or smso as SGR 7), and their end, the terminal's own
  // rendition and colours (SGR 0 in sgr0, rmso or rmul: ESC [ m, ESC [ 0 m,
  // or SGR with 0 first).
  bool bold = false;
  bool reverseVideo = false;
  bool resetsRendition = false;
};

// The entry in a compiled terminfo file's bytes, both the legacy format
// (magic 0432, 16-bit numbers) and the extended one (01036, 32-bit numbers);
// the extended capabilities after the standard ones are not needed and not
// read. Nothing when the bytes are not such a file, or are cut short.
std::optional<TerminfoEntry> parseTerminfo(std::string_view bytes);

// How a cursor address string (cup) addresses the cursor: in an ANSI form,
// CSI row ; column H (CUP) or CSI row ; column f (HVP), both counted from 1,
// their digits zero-padded or not, padding aside; or otherwise.
enum class CursorAddressing : std::uint8_t { kOther, kCup, kHvp };
CursorAddressing cursorAddressing(std::string_view cup);

// Where the entry of a TERM value may be, most wanted first, as the terminfo
// library looks: the folder TERMINFO names, ~/.terminfo, each folder of
// TERMINFO_DIRS (an empty one standing for the system's folders), then the
// system's folders. In each, the entry is under its first letter, or that
// letter's code in hexadecimal.
struct TerminfoPlaces {
  std::string_view terminfo;                        // TERMINFO
  std::string_view home;                            // HOME
  std::string_view terminfoDirs;                    // TERMINFO_DIRS
  std::span<const std::string_view> systemFolders;  // the system's, most wanted first
};

// Those places, one at a time, so that looking costs the memory of one path
// however many folders there are: none for a name that could leave the
// folder or is longer than a type's name can be (kLongestTermName), and the
// system's folders once (looking again where nothing was found finds
// nothing).
class TerminfoCandidates {
 public:
  TerminfoCandidates(std::string_view term, const TerminfoPlaces& places);
  // Puts the next place in path (reusing its memory); false when none is
  // left.
  bool next(std::string& path);

 private:
  // Moves on to the next folder to look in; false when none is left.
  bool nextFolder();

  enum class Stage : std::uint8_t { kTerminfo, kHome, kDirs, kSystem, kDone };
  std::string_view term_;
  TerminfoPlaces places_;
  Stage stage_ = Stage::kTerminfo;
  std::string_view dirsLeft_;     // what TERMINFO_DIRS holds after the folder being looked in
  bool dirsDone_ = false;         // its last folder has been taken
  std::size_t systemFolder_ = 0;  // the next of the system's folders
  bool inSystemFolders_ = false;  // looking in them for an empty TERMINFO_DIRS entry
  bool systemFoldersTaken_ = false;
  std::string_view folder_;
  std::string_view under_;  // the folder inside it: .terminfo in HOME
  int form_ = 2;            // the next of the folder's two places; 2: none left
};

}  // namespace tolvari::codec
