#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvari::codec {

// What a terminal's terminfo entry declares, as far as drawing goes: read
// from the entry's compiled form (the file the terminfo database holds for
// one TERM value), without a library.
struct TerminfoEntry {
  bool hardcopy = false;          // hc: prints on paper
  bool genericType = false;       // gn: a line of unknown type (a modem, a network)
  bool backColorErase = false;    // bce: erasing paints the current background
  int colors = -1;                // colors, -1 when absent
  std::string cursorAddress;      // cup, "" when absent
  bool eraseCharacters = false;   // ech
  bool repeatCharacter = false;   // rep
  bool columnAddress = false;     // hpa
  bool autoRightMargin = false;   // am: writing the last column wraps
  bool eatNewlineGlitch = false;  // xenl: the wrap waits for the next character
  bool insertCharacter = false;   // ich1 or ich
  bool reverseIndex = false;      // ri
  bool scrollRegion = false;      // csr, with ind a line feed
};

// The entry in a compiled terminfo file's bytes, both the legacy format
// (magic 0432, 16-bit numbers) and the extended one (01036, 32-bit numbers);
// the extended capabilities after the standard ones are not needed and not
// read. Nothing when the bytes are not such a file, or are cut short.
std::optional<TerminfoEntry> parseTerminfo(std::string_view bytes);

// Whether a cursor address string (cup) is the ANSI form the renderer
// writes, CSI row ; column H with both counted from 1, padding aside.
bool isAnsiCursorAddress(std::string_view cup);

// Where the entry of a TERM value may be, most wanted first, as the terminfo
// library looks: the folder TERMINFO names, ~/.terminfo, each folder of
// TERMINFO_DIRS (an empty one standing for the system's), then the system's
// folders. In each, the entry is under its first letter, or that letter's
// code in hexadecimal. None for a name that could leave the folder.
struct TerminfoPlaces {
  std::string_view terminfo;      // TERMINFO
  std::string_view home;          // HOME
  std::string_view terminfoDirs;  // TERMINFO_DIRS
};
std::vector<std::string> terminfoCandidates(std::string_view term, const TerminfoPlaces& places);

}  // namespace tolvari::codec
