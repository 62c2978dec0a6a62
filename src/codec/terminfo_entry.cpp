#include "codec/terminfo_entry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "codec/terminal_traits.h"
#include "codec/terminfo_parameters.h"

namespace tolvari::codec {

namespace {

// The positions of the capabilities read, in the standard order of the
// compiled format.
constexpr int kGenericType = 6;
constexpr int kHardCopy = 7;
constexpr int kBackColorErase = 28;
constexpr int kMaxColors = 13;
constexpr int kCursorAddress = 10;
constexpr int kEraseDisplay = 7;
constexpr int kClearScreen = 5;
constexpr int kClearToLineEnd = 6;
constexpr int kEraseChars = 37;
constexpr int kRepeatChar = 121;
constexpr int kColumnAddress = 8;
constexpr int kAutoRightMargin = 1;
constexpr int kEatNewlineGlitch = 4;
constexpr int kChangeScrollRegion = 3;
constexpr int kInsertCharacter = 52;
constexpr int kParmInsertCharacter = 108;
constexpr int kScrollForward = 129;
constexpr int kScrollReverse = 130;
constexpr int kCarriageReturn = 2;
constexpr int kCursorDown = 11;
constexpr int kCursorLeft = 14;
constexpr int kCursorRight = 17;
constexpr int kCursorUp = 19;
constexpr int kParmDownCursor = 107;
constexpr int kParmLeftCursor = 111;
constexpr int kParmRightCursor = 112;
constexpr int kParmUpCursor = 114;
constexpr int kEnterBoldMode = 27;
constexpr int kEnterReverseMode = 34;
constexpr int kEnterStandoutMode = 35;
constexpr int kExitAttributeMode = 39;
constexpr int kExitStandoutMode = 43;
constexpr int kExitUnderlineMode = 44;
constexpr int kSetForeground = 302;
constexpr int kSetBackground = 303;
constexpr int kSetAForeground = 359;
constexpr int kSetABackground = 360;

constexpr int kLegacyMagic = 0432;
constexpr int kExtendedMagic = 01036;

// A little-endian 16-bit value, signed as the format stores it.
int read16(std::string_view bytes, std::size_t at) {
  const auto low = static_cast<unsigned char>(bytes[at]);
  const auto high = static_cast<unsigned char>(bytes[at + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | high << 8));
}

int read32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return static_cast<std::int32_t>(value);
}

// A capability string without its padding ($<5>, $<5/>, $<1*>): the
// terminal's delays, not its form. "" when a padding has no end.
std::string withoutPadding(std::string_view capability) {
  std::string form;
  for (std::size_t i = 0; i < capability.size(); ++i) {
    if (capability.substr(i, 2) == "$<") {
      const std::size_t end = capability.find('>', i);
      if (end == std::string_view::npos) return {};
      i = end;
    } else {
      form += capability[i];
    }
  }
  return form;
}

// The sections of a compiled entry, where its header puts them, and the
// capabilities read from them by their index.
class CompiledSections {
 public:
  // False when the bytes are no compiled entry, or its sections run past
  // their end.
  bool read(std::string_view bytes) {
    constexpr std::size_t kHeader = 12;
    if (bytes.size() < kHeader) return false;
    const int magic = read16(bytes, 0);
    if (magic != kLegacyMagic && magic != kExtendedMagic) return false;
    numberSize_ = magic == kExtendedMagic ? 4 : 2;
    const int namesSize = read16(bytes, 2);
    boolCount_ = read16(bytes, 4);
    numberCount_ = read16(bytes, 6);
    stringCount_ = read16(bytes, 8);
    tableSize_ = read16(bytes, 10);
    if (namesSize < 0 || boolCount_ < 0 || numberCount_ < 0 || stringCount_ < 0 || tableSize_ < 0)
      return false;

    std::size_t at = kHeader + static_cast<std::size_t>(namesSize);
    bools_ = at;
    at += static_cast<std::size_t>(boolCount_);
    if (at % 2 != 0) ++at;  // the numbers start on an even byte
    numbers_ = at;
    at += static_cast<std::size_t>(numberCount_) * numberSize_;
    strings_ = at;
    at += static_cast<std::size_t>(stringCount_) * 2;
    table_ = at;
    at += static_cast<std::size_t>(tableSize_);
    bytes_ = bytes;
    return at <= bytes.size();
  }

  bool flag(int index) const {
    return index < boolCount_ && bytes_[bools_ + static_cast<std::size_t>(index)] == 1;
  }

  // A number, -1 when absent or cancelled.
  int number(int index) const {
    if (index >= numberCount_) return -1;
    const std::size_t place = numbers_ + static_cast<std::size_t>(index) * numberSize_;
    const int value = numberSize_ == 4 ? read32(bytes_, place) : read16(bytes_, place);
    return value < 0 ? -1 : value;
  }

  // A string capability, "" when absent or cancelled; one that runs past the
  // table, or has no end, counts as absent.
  std::string string(int index) const {
    if (index >= stringCount_) return {};
    const int offset = read16(bytes_, strings_ + static_cast<std::size_t>(index) * 2);
    if (offset < 0 || offset >= tableSize_) return {};
    const std::string_view rest = bytes_.substr(table_ + static_cast<std::size_t>(offset),
                                                static_cast<std::size_t>(tableSize_ - offset));
    const std::size_t end = rest.find('\0');
    return end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
  }

  // A string capability without its padding.
  std::string form(int index) const { return withoutPadding(string(index)); }

 private:
  std::string_view bytes_;
  std::size_t numberSize_ = 2;
  int boolCount_ = 0;
  int numberCount_ = 0;
  int stringCount_ = 0;
  int tableSize_ = 0;
  std::size_t bools_ = 0;
  std::size_t numbers_ = 0;
  std::size_t strings_ = 0;
  std::size_t table_ = 0;
};

// SGR with one parameter.
std::string sgr(int parameter) { return "\x1b[" + std::to_string(parameter) + "m"; }

// How many of the ANSI colours a pair of colour capabilities gives in the
// SGR forms 30-37 and 90-97 (foreground), 40-47 and 100-107 (background):
// 16, the first 8, or 0. pcNumbers: the capabilities number the colours as
// the PC does (setf, setb), not as ANSI does (setaf, setab).
int ansiColorsOf(const std::string& foreground, const std::string& background, bool pcNumbers) {
  if (foreground.empty() || background.empty()) return 0;
  std::array<int, 16> numberOfAnsi{};
  for (std::size_t pc = 0; pc < kPcColors.size(); ++pc)
    numberOfAnsi[kPcColors[pc].ansi] = pcNumbers ? static_cast<int>(pc) : kPcColors[pc].ansi;
  int given = 0;
  for (int ansi = 0; ansi < 16; ++ansi) {
    const int number = numberOfAnsi[static_cast<std::size_t>(ansi)];
    const int sgrColor = ansi < 8 ? ansi : 60 + ansi - 8;  // 30 and 40 on, the bright ones 90 and 100 on
    if (withoutPadding(withParameters(foreground, {number})) != sgr(30 + sgrColor) ||
        withoutPadding(withParameters(background, {number})) != sgr(40 + sgrColor))
      break;
    given = ansi + 1;
  }
  return given == 16 ? 16 : given >= 8 ? 8 : 0;
}

// Whether setaf and setab give each PC colour's entry of the 256-colour
// palette as 38;5;n and 48;5;n.
bool givesPalette256(const std::string& foreground, const std::string& background) {
  for (const PcColor& color : kPcColors) {
    const std::string n = std::to_string(color.palette256);
    if (withoutPadding(withParameters(foreground, {color.palette256})) != "\x1b[38;5;" + n + "m" ||
        withoutPadding(withParameters(background, {color.palette256})) != "\x1b[48;5;" + n + "m")
      return false;
  }
  return true;
}

// Whether an attribute capability holds SGR 0: ESC [ m, ESC [ 0 m, or SGR
// with 0 first (an sgr0 that selects the primary font too: ESC [ 0 ; 10 m).
bool holdsReset(std::string_view form) {
  return form.find("\x1b[m") != std::string_view::npos || form.find("\x1b[0m") != std::string_view::npos ||
         form.find("\x1b[0;") != std::string_view::npos;
}

// The moves, each of the form the renderer writes.
CursorMoves movesOf(const CompiledSections& sections) {
  CursorMoves moves;
  moves.carriageReturn = sections.form(kCarriageReturn) == "\r";
  moves.lineFeed = sections.form(kCursorDown) == "\n" || sections.form(kScrollForward) == "\n";
  moves.backspace = sections.form(kCursorLeft) == "\b";
  moves.up = sections.form(kParmUpCursor) == "\x1b[%p1%dA";
  moves.down = sections.form(kParmDownCursor) == "\x1b[%p1%dB";
  moves.forward = sections.form(kParmRightCursor) == "\x1b[%p1%dC";
  moves.back = sections.form(kParmLeftCursor) == "\x1b[%p1%dD";
  const auto oneStep = [&](int index, bool counted, char final) {
    const std::string form = sections.form(index);
    return counted || form == std::string("\x1b[") + final || form == std::string("\x1b[1") + final;
  };
  moves.upOne = oneStep(kCursorUp, moves.up, 'A');
  moves.downOne = oneStep(kCursorDown, moves.down, 'B');
  moves.forwardOne = oneStep(kCursorRight, moves.forward, 'C');
  moves.backOne = oneStep(kCursorLeft, moves.back, 'D');
  return moves;
}

// The colours and renditions, each of the form the renderer writes.
void readRenditions(const CompiledSections& sections, TerminfoEntry& entry) {
  const std::string foreground = sections.string(kSetAForeground);
  const std::string background = sections.string(kSetABackground);
  const int ansi =
      std::max(ansiColorsOf(foreground, background, false),
               ansiColorsOf(sections.string(kSetForeground), sections.string(kSetBackground), true));
  entry.ansiColors = ansi > entry.colors ? (entry.colors >= 8 ? 8 : 0) : ansi;
  entry.palette256 = entry.colors >= 256 && givesPalette256(foreground, background);
  entry.bold = sections.form(kEnterBoldMode) == "\x1b[1m";
  entry.reverseVideo =
      sections.form(kEnterReverseMode) == "\x1b[7m" || sections.form(kEnterStandoutMode) == "\x1b[7m";
  entry.resetsRendition = holdsReset(sections.form(kExitAttributeMode)) ||
                          holdsReset(sections.form(kExitStandoutMode)) ||
                          holdsReset(sections.form(kExitUnderlineMode));
}

}  // namespace

std::optional<TerminfoEntry> parseTerminfo(std::string_view bytes) {
  CompiledSections sections;
  if (!sections.read(bytes)) return std::nullopt;

  TerminfoEntry entry;
  entry.genericType = sections.flag(kGenericType);
  entry.hardcopy = sections.flag(kHardCopy);
  entry.backColorErase = sections.flag(kBackColorErase);
  entry.colors = sections.number(kMaxColors);
  entry.cursorAddress = sections.string(kCursorAddress);
  // ED as one sequence of ed, or of clear.
  for (const int index : {kEraseDisplay, kClearScreen}) {
    const std::string form = sections.form(index);
    entry.eraseDisplay = entry.eraseDisplay || form.find("\x1b[J") != std::string::npos ||
                         form.find("\x1b[0J") != std::string::npos;
  }
  // Only in the forms the renderer writes: EL, ECH, and the character
  // followed by REP for the rest.
  const std::string clearToLineEnd = sections.form(kClearToLineEnd);
  entry.eraseLine = clearToLineEnd == "\x1b[K" || clearToLineEnd == "\x1b[0K";
  entry.eraseCharacters = sections.form(kEraseChars) == "\x1b[%p1%dX";
  entry.repeatCharacter = sections.form(kRepeatChar) == "%p1%c\x1b[%p2%{1}%-%db";
  entry.columnAddress = sections.form(kColumnAddress) == "\x1b[%i%p1%dG";
  entry.autoRightMargin = sections.flag(kAutoRightMargin);
  entry.eatNewlineGlitch = sections.flag(kEatNewlineGlitch);
  entry.insertCharacter =
      sections.form(kInsertCharacter) == "\x1b[@" || sections.form(kParmInsertCharacter) == "\x1b[%p1%d@";
  entry.reverseIndex = sections.form(kScrollReverse) == "\x1bM";
  entry.scrollRegion =
      sections.form(kChangeScrollRegion) == "\x1b[%i%p1%d;%p2%dr" && sections.form(kScrollForward) == "\n";
  entry.moves = movesOf(sections);
  readRenditions(sections, entry);
  return entry;
}

CursorAddressing cursorAddressing(std::string_view cup) {
  // Zero-padded digits ("%02d") are digits all the same; %i (both counted
  // from 1) may come first or after the introducer.
  std::string form = withoutPadding(cup);
  for (std::size_t at = form.find("%0"); at != std::string::npos; at = form.find("%0", at + 1)) {
    std::size_t end = at + 2;
    while (end < form.size() && form[end] >= '0' && form[end] <= '9') ++end;
    if (end < form.size() && form[end] == 'd') form.erase(at + 1, end - at - 1);
  }
  for (const std::string_view ansi : {"\x1b[%i%p1%d;%p2%d", "%i\x1b[%p1%d;%p2%d"}) {
    if (form.size() != ansi.size() + 1 || !form.starts_with(ansi)) continue;
    if (form.back() == 'H') return CursorAddressing::kCup;
    if (form.back() == 'f') return CursorAddressing::kHvp;
  }
  return CursorAddressing::kOther;
}

TerminfoCandidates::TerminfoCandidates(std::string_view term, const TerminfoPlaces& places)
    : term_(term), places_(places) {
  if (term.empty() || term.size() > kLongestTermName || term.find('/') != std::string_view::npos ||
      term == "." || term == "..")
    stage_ = Stage::kDone;
}

bool TerminfoCandidates::next(std::string& path) {
  if (form_ >= 2) {
    if (!nextFolder()) return false;
    form_ = 0;
  }
  // Under the name's first letter, or under that letter's code in
  // hexadecimal.
  constexpr char kHex[] = "0123456789abcdef";
  const auto first = static_cast<unsigned char>(term_[0]);
  path.assign(folder_);
  if (!under_.empty()) path.append(1, '/').append(under_);
  path.push_back('/');
  if (form_ == 0) {
    path.push_back(term_[0]);
  } else {
    path.push_back(kHex[first >> 4]);
    path.push_back(kHex[first & 15]);
  }
  path.push_back('/');
  path.append(term_);
  ++form_;
  return true;
}

bool TerminfoCandidates::nextFolder() {
  under_ = {};
  switch (stage_) {
    case Stage::kTerminfo:
      stage_ = Stage::kHome;
      if (!places_.terminfo.empty()) {
        folder_ = places_.terminfo;
        return true;
      }
      [[fallthrough]];
    case Stage::kHome:
      stage_ = Stage::kDirs;
      dirsLeft_ = places_.terminfoDirs;
      dirsDone_ = dirsLeft_.empty();
      if (!places_.home.empty()) {
        folder_ = places_.home;
        under_ = ".terminfo";
        return true;
      }
      [[fallthrough]];
    case Stage::kDirs:
      for (;;) {
        if (inSystemFolders_ && systemFolder_ < places_.systemFolders.size()) {
          folder_ = places_.systemFolders[systemFolder_++];
          return true;
        }
        inSystemFolders_ = false;
        if (dirsDone_) break;
        const std::size_t colon = dirsLeft_.find(':');
        folder_ = dirsLeft_.substr(0, colon);
        dirsDone_ = colon == std::string_view::npos;
        if (!dirsDone_) dirsLeft_.remove_prefix(colon + 1);
        if (!folder_.empty()) return true;
        inSystemFolders_ = !systemFoldersTaken_;
        systemFoldersTaken_ = true;
      }
      stage_ = Stage::kSystem;
      [[fallthrough]];
    case Stage::kSystem:
      if (!systemFoldersTaken_ && systemFolder_ < places_.systemFolders.size()) {
        folder_ = places_.systemFolders[systemFolder_++];
        return true;
      }
      stage_ = Stage::kDone;
      [[fallthrough]];
    case Stage::kDone:
      return false;
  }
  return false;
}

}  // namespace tolvari::codec
