#include "codec/terminfo_entry.h"

#include <cstdint>

namespace tolvari::codec {

namespace {

// The positions of the capabilities read, in the standard order of the
// compiled format.
constexpr int kGenericType = 6;
constexpr int kHardCopy = 7;
constexpr int kBackColorErase = 28;
constexpr int kMaxColors = 13;
constexpr int kCursorAddress = 10;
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

}  // namespace

std::optional<TerminfoEntry> parseTerminfo(std::string_view bytes) {
  constexpr std::size_t kHeader = 12;
  if (bytes.size() < kHeader) return std::nullopt;
  const int magic = read16(bytes, 0);
  if (magic != kLegacyMagic && magic != kExtendedMagic) return std::nullopt;
  const std::size_t numberSize = magic == kExtendedMagic ? 4 : 2;
  const int namesSize = read16(bytes, 2);
  const int boolCount = read16(bytes, 4);
  const int numberCount = read16(bytes, 6);
  const int stringCount = read16(bytes, 8);
  const int tableSize = read16(bytes, 10);
  if (namesSize < 0 || boolCount < 0 || numberCount < 0 || stringCount < 0 || tableSize < 0)
    return std::nullopt;

  std::size_t at = kHeader + static_cast<std::size_t>(namesSize);
  const std::size_t bools = at;
  at += static_cast<std::size_t>(boolCount);
  if (at % 2 != 0) ++at;  // the numbers start on an even byte
  const std::size_t numbers = at;
  at += static_cast<std::size_t>(numberCount) * numberSize;
  const std::size_t strings = at;
  at += static_cast<std::size_t>(stringCount) * 2;
  const std::size_t table = at;
  at += static_cast<std::size_t>(tableSize);
  if (at > bytes.size()) return std::nullopt;

  auto flag = [&](int index) {
    return index < boolCount && bytes[bools + static_cast<std::size_t>(index)] == 1;
  };
  auto number = [&](int index) {
    if (index >= numberCount) return -1;
    const std::size_t place = numbers + static_cast<std::size_t>(index) * numberSize;
    const int value = numberSize == 4 ? read32(bytes, place) : read16(bytes, place);
    return value < 0 ? -1 : value;
  };
  // A string capability, "" when absent or cancelled; one that runs past the
  // table, or has no end, counts as absent.
  auto string = [&](int index) -> std::string {
    if (index >= stringCount) return {};
    const int offset = read16(bytes, strings + static_cast<std::size_t>(index) * 2);
    if (offset < 0 || offset >= tableSize) return {};
    const std::string_view rest =
        bytes.substr(table + static_cast<std::size_t>(offset), static_cast<std::size_t>(tableSize - offset));
    const std::size_t end = rest.find('\0');
    return end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
  };

  TerminfoEntry entry;
  entry.genericType = flag(kGenericType);
  entry.hardcopy = flag(kHardCopy);
  entry.backColorErase = flag(kBackColorErase);
  entry.colors = number(kMaxColors);
  entry.cursorAddress = string(kCursorAddress);
  // Only in the forms the renderer writes: ECH, and the character followed
  // by REP for the rest.
  entry.eraseCharacters = withoutPadding(string(kEraseChars)) == "\x1b[%p1%dX";
  entry.repeatCharacter = withoutPadding(string(kRepeatChar)) == "%p1%c\x1b[%p2%{1}%-%db";
  entry.columnAddress = withoutPadding(string(kColumnAddress)) == "\x1b[%i%p1%dG";
  entry.autoRightMargin = flag(kAutoRightMargin);
  entry.eatNewlineGlitch = flag(kEatNewlineGlitch);
  entry.insertCharacter = withoutPadding(string(kInsertCharacter)) == "\x1b[@" ||
                          withoutPadding(string(kParmInsertCharacter)) == "\x1b[%p1%d@";
  entry.reverseIndex = withoutPadding(string(kScrollReverse)) == "\x1bM";
  entry.scrollRegion = withoutPadding(string(kChangeScrollRegion)) == "\x1b[%i%p1%d;%p2%dr" &&
                       withoutPadding(string(kScrollForward)) == "\n";
  return entry;
}

bool isAnsiCursorAddress(std::string_view cup) {
  // %i (both counted from 1) may come first or after the introducer.
  const std::string form = withoutPadding(cup);
  for (const std::string_view ansi :
       {"\x1b[%i%p1%d;%p2%dH", "%i\x1b[%p1%d;%p2%dH", "\x1b[%i%p1%d;%p2%df", "%i\x1b[%p1%d;%p2%df"}) {
    if (form == ansi) return true;
  }
  return false;
}

namespace {

constexpr std::string_view kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

// The two places of term's entry in one folder (folder and under joined):
// under its first letter and under that letter's code in hexadecimal.
void addPlaces(std::vector<std::string>& places, std::string_view folder, std::string_view under,
               std::string_view term) {
  constexpr char kHex[] = "0123456789abcdef";
  const auto first = static_cast<unsigned char>(term[0]);
  for (int form = 0; form < 2; ++form) {
    std::string& path = places.emplace_back();
    path.append(folder).append(under).push_back('/');
    if (form == 0) {
      path.push_back(term[0]);
    } else {
      path.push_back(kHex[first >> 4]);
      path.push_back(kHex[first & 15]);
    }
    path.push_back('/');
    path.append(term);
  }
}

void addSystemPlaces(std::vector<std::string>& places, std::string_view term) {
  for (const std::string_view folder : kSystemFolders) addPlaces(places, folder, "", term);
}

}  // namespace

std::vector<std::string> terminfoCandidates(std::string_view term, const TerminfoPlaces& places) {
  std::vector<std::string> candidates;
  if (term.empty() || term.find('/') != std::string_view::npos || term == "." || term == "..")
    return candidates;
  if (!places.terminfo.empty()) addPlaces(candidates, places.terminfo, "", term);
  if (!places.home.empty()) addPlaces(candidates, places.home, "/.terminfo", term);
  std::string_view dirs = places.terminfoDirs;
  while (!dirs.empty()) {
    const std::size_t colon = dirs.find(':');
    const std::string_view folder = dirs.substr(0, colon);
    if (folder.empty()) {
      addSystemPlaces(candidates, term);
    } else {
      addPlaces(candidates, folder, "", term);
    }
    if (colon == std::string_view::npos) break;
    dirs.remove_prefix(colon + 1);
  }
  addSystemPlaces(candidates, term);
  return candidates;
}

}  // namespace tolvari::codec
