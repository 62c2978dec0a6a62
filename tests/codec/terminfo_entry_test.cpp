// The compiled terminfo reader, against the database itself (Debian's
// ncurses-base and ncurses-term): what it reads of each entry must be what
// infocmp, the database's own reader, says of it.
#include "codec/terminfo_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/command_output.h"
#include "support/regular_expression.h"
#include "support/terminfo_database.h"

#ifdef TOLVARI_TERMINFO_LIBRARY
#include <algorithm>

#include "support/terminfo_library.h"
#endif

namespace tolvari::codec {
namespace {

using testing::compiledEntry;
using testing::printed;

// One capability as infocmp gives it: "" when absent, the name for a flag,
// the value after "#" or "=" otherwise.
std::string capability(const std::string& listing, const std::string& name) {
  for (const char* form : {"=", "#", ","}) {
    const std::string key = "\t" + name + form;
    const std::size_t at = listing.find(key);
    if (at == std::string::npos) continue;
    if (*form == ',') return name;
    const std::size_t start = at + key.size();
    return listing.substr(start, listing.find(",\n", start) - start);
  }
  return {};
}

TEST(TerminfoEntry, ReadsWhatInfocmpReadsOfEachEntry) {
  // Both formats: the legacy one (16-bit numbers) and the extended one
  // (32-bit, the direct-colour entries).
  for (const char* term : {"xterm",         "xterm-256color", "xterm-direct",
                           "tmux-256color", "tmux-direct",    "screen",
                           "linux",         "vt100",          "vt220",
                           "vt52",          "adm3a",          "wy50",
                           "lpr",           "tty33",          "glasstty",
                           "dumb",          "unknown",        "rxvt-unicode-256color",
                           "kitty-direct",  "alacritty",      "putty-256color",
                           "ansi",          "hp2621",         "ansi.sys",
                           "terminology",   "tvi970",         "cs10"}) {
    SCOPED_TRACE(term);
    const std::string bytes = compiledEntry(term);
    ASSERT_FALSE(bytes.empty()) << "not in the database (ncurses-term)";
    const std::optional<TerminfoEntry> entry = parseTerminfo(bytes);
    ASSERT_TRUE(entry.has_value());
    const std::string listing = printed(std::string("infocmp -1 -x ") + term + " 2>/dev/null");
    ASSERT_FALSE(listing.empty());
    EXPECT_EQ(entry->hardcopy, capability(listing, "hc") == "hc");
    EXPECT_EQ(entry->genericType, capability(listing, "gn") == "gn");
    EXPECT_EQ(entry->backColorErase, capability(listing, "bce") == "bce");
    const std::string colors = capability(listing, "colors");
    EXPECT_EQ(entry->colors, colors.empty() ? -1 : std::stoi(colors, nullptr, 0));
    EXPECT_EQ(entry->cursorAddress.empty(), capability(listing, "cup").empty());
    const std::string erasing = capability(listing, "ed") + "," + capability(listing, "clear");
    EXPECT_EQ(entry->eraseDisplay,
              erasing.find("\\E[J") != std::string::npos || erasing.find("\\E[0J") != std::string::npos)
        << erasing;
    EXPECT_EQ(entry->eraseCharacters, capability(listing, "ech") == "\\E[%p1%dX");
    EXPECT_EQ(entry->repeatCharacter, capability(listing, "rep") == "%p1%c\\E[%p2%{1}%-%db");
    EXPECT_EQ(entry->columnAddress, capability(listing, "hpa") == "\\E[%i%p1%dG");
  }
  EXPECT_EQ(static_cast<unsigned char>(compiledEntry("xterm-direct")[0]), 0x1e);  // 01036
  EXPECT_EQ(static_cast<unsigned char>(compiledEntry("vt100")[0]), 0x1a);         // 0432
}

#ifdef TOLVARI_TERMINFO_LIBRARY
// A capability as the library gives it, without its delays.
std::string form(const testing::LibraryEntry& entry, const char* name) {
  const auto found = entry.strings.find(name);
  if (found == entry.strings.end()) return {};
  static const testing::RegularExpression kDelay("\\$<[^>]*>");
  return kDelay.replaced(found->second, "");
}

// How many of the ANSI colours (16, the first 8, or none) a pair of colour
// capabilities gives as SGR 30-37 and 90-97, 40-47 and 100-107, as the
// library puts their parameters in: by the ANSI number (setaf, setab) or by
// the PC's (setf, setb: blue 1, red 4).
int ansiColorsPut(const testing::LibraryEntry& entry, const char* foreground, const char* background,
                  bool pcNumbers) {
  const std::string setForeground = form(entry, foreground);
  const std::string setBackground = form(entry, background);
  if (setForeground.empty() || setBackground.empty()) return 0;
  int given = 0;
  for (int ansi = 0; ansi < 16; ++ansi) {
    const int number = pcNumbers ? (ansi & 1) << 2 | (ansi & 2) | (ansi & 4) >> 2 | (ansi & 8) : ansi;
    const int sgr = ansi % 8 + (ansi < 8 ? 0 : 60);
    if (testing::libraryParameters(setForeground, number) != "\x1b[" + std::to_string(30 + sgr) + "m" ||
        testing::libraryParameters(setBackground, number) != "\x1b[" + std::to_string(40 + sgr) + "m")
      break;
    given = ansi + 1;
  }
  return given == 16 ? 16 : given >= 8 ? 8 : 0;
}

// The moves, colours and renditions the renderer may send, read by the
// codec from every entry of the database as the terminfo library reads them
// (its strings, its parameters put in).
TEST(TerminfoEntry, ReadsTheMovesColoursAndRenditionsTheLibraryReads) {
  const std::vector<std::string> names = testing::terminfoNames();
  ASSERT_GT(names.size(), 1000U) << "the database is not installed (ncurses-term)";
  int eight = 0;
  int sixteen = 0;
  for (const std::string& term : names) {
    const std::optional<TerminfoEntry> read = parseTerminfo(compiledEntry(term));
    const auto library = testing::libraryEntry(
        term, {"cr",   "cud1", "ind",  "cub1", "cuu1", "cuf1", "cuu",   "cud",   "cuf",  "cub",
               "bold", "rev",  "smso", "sgr0", "rmso", "rmul", "setaf", "setab", "setf", "setb"});
    if (!read || !library) continue;
    SCOPED_TRACE(term);
    const auto is = [&](const char* name, std::initializer_list<const char*> forms) {
      const std::string value = form(*library, name);
      for (const char* wanted : forms) {
        if (value == wanted) return true;
      }
      return false;
    };
    EXPECT_EQ(read->moves.carriageReturn, is("cr", {"\r"}));
    EXPECT_EQ(read->moves.lineFeed, is("cud1", {"\n"}) || is("ind", {"\n"}));
    EXPECT_EQ(read->moves.backspace, is("cub1", {"\b"}));
    EXPECT_EQ(read->moves.up, is("cuu", {"\x1b[%p1%dA"}));
    EXPECT_EQ(read->moves.down, is("cud", {"\x1b[%p1%dB"}));
    EXPECT_EQ(read->moves.forward, is("cuf", {"\x1b[%p1%dC"}));
    EXPECT_EQ(read->moves.back, is("cub", {"\x1b[%p1%dD"}));
    EXPECT_EQ(read->moves.upOne, read->moves.up || is("cuu1", {"\x1b[A", "\x1b[1A"}));
    EXPECT_EQ(read->moves.downOne, read->moves.down || is("cud1", {"\x1b[B", "\x1b[1B"}));
    EXPECT_EQ(read->moves.forwardOne, read->moves.forward || is("cuf1", {"\x1b[C", "\x1b[1C"}));
    EXPECT_EQ(read->moves.backOne, read->moves.back || is("cub1", {"\x1b[D", "\x1b[1D"}));
    EXPECT_EQ(read->bold, is("bold", {"\x1b[1m"}));
    EXPECT_EQ(read->reverseVideo, is("rev", {"\x1b[7m"}) || is("smso", {"\x1b[7m"}));
    static const testing::RegularExpression reset("\x1b\\[(0?m|0;)");
    EXPECT_EQ(read->resetsRendition, reset.find(form(*library, "sgr0")) ||
                                         reset.find(form(*library, "rmso")) ||
                                         reset.find(form(*library, "rmul")));
    const int ansi = std::min(std::max(ansiColorsPut(*library, "setaf", "setab", false),
                                       ansiColorsPut(*library, "setf", "setb", true)),
                              library->colors >= 16  ? 16
                              : library->colors >= 8 ? 8
                                                     : 0);
    EXPECT_EQ(read->ansiColors, ansi);
    eight += ansi == 8;
    sixteen += ansi == 16;
    bool palette = library->colors >= 256;
    for (const int n : {16, 19, 34, 37, 124, 127, 130, 145, 240, 63, 83, 87, 203, 207, 228, 231}) {
      palette =
          palette &&
          testing::libraryParameters(form(*library, "setaf"), n) == "\x1b[38;5;" + std::to_string(n) + "m" &&
          testing::libraryParameters(form(*library, "setab"), n) == "\x1b[48;5;" + std::to_string(n) + "m";
    }
    EXPECT_EQ(read->palette256, palette);
  }
  // Most colour entries give the 8 colours alone, as xterm's does.
  EXPECT_GT(eight, 200);
  EXPECT_GT(sixteen, 50);
}
#endif

TEST(TerminfoEntry, RefusesWhatIsNoEntry) {
  EXPECT_FALSE(parseTerminfo(""));
  EXPECT_FALSE(parseTerminfo("#!/bin/sh\necho not an entry\n"));
  // Cut anywhere before the end of its string table, an entry is refused,
  // never read past its end.
  const std::string bytes = compiledEntry("xterm-256color");
  ASSERT_FALSE(bytes.empty());
  std::size_t firstWhole = bytes.size();
  for (std::size_t length = 0; length <= bytes.size(); ++length) {
    if (parseTerminfo(std::string_view(bytes).substr(0, length))) {
      firstWhole = length;
      break;
    }
  }
  EXPECT_GT(firstWhole, bytes.size() / 2);
}

TEST(TerminfoEntry, TellsTheAnsiCursorAddressFromOthers) {
  using enum CursorAddressing;
  const struct {
    const char* cup;
    CursorAddressing form;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH", kCup},
      {"\x1b[%i%p1%d;%p2%dH$<5>", kCup},
      {"%i\x1b[%p1%d;%p2%dH", kCup},
      {"\x1b[%i%p1%d;%p2%dH$<5/>", kCup},
      // Zero-padded digits are digits (cs10).
      {"\x1b[%i%p1%02d;%p2%02dH", kCup},
      // HVP (tvi970), the entry's own form.
      {"\x1b[%i%p1%d;%p2%df", kHvp},
      {"%i\x1b[%p1%d;%p2%df", kHvp},
      {"", kOther},
      {"\x1bY%p1%' '%+%c%p2%' '%+%c", kOther},
      {"\x1b=%p1%' '%+%c%p2%' '%+%c", kOther},
      {"\x1b[%p1%d;%p2%dH", kOther},  // counted from 0
      {"\x1b&a%p2%dc%p1%dY", kOther},
      {"\x1b[%i%p1%d;%p2%dx", kOther},
      {"\x1b[%i%p1%d;%p2%dH$<5", kOther},
      {"\x1b[%i%p1%2d;%p2%2dH", kOther},  // padded with spaces
      {"\x9b%i%p1%d;%p2%dH", kOther},     // the 8-bit CSI
      {"\x1b[%i%p1%03d%p2%03df", kOther},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cursorAddressing(c.cup), c.form) << ::testing::PrintToString(std::string(c.cup));
  }
}

std::vector<std::string> candidatesOf(std::string_view term, const TerminfoPlaces& places) {
  std::vector<std::string> all;
  TerminfoCandidates candidates(term, places);
  for (std::string path; candidates.next(path);) all.push_back(path);
  return all;
}

TEST(TerminfoEntry, IsLookedForWhereTheTerminfoLibraryLooks) {
  constexpr std::string_view kSystem[] = {"/etc/terminfo", "/usr/share/terminfo"};
  const std::vector<std::string> expected = {
      "/opt/ti/x/xterm", "/opt/ti/78/xterm", "/home/u/.terminfo/x/xterm", "/home/u/.terminfo/78/xterm",
      "/a/x/xterm", "/a/78/xterm",
      // An empty folder in TERMINFO_DIRS stands for the system's, which are
      // then not looked in again.
      "/etc/terminfo/x/xterm", "/etc/terminfo/78/xterm", "/usr/share/terminfo/x/xterm",
      "/usr/share/terminfo/78/xterm", "/b/x/xterm", "/b/78/xterm"};
  EXPECT_EQ(candidatesOf("xterm", {"/opt/ti", "/home/u", "/a::/b::", kSystem}), expected);
  EXPECT_EQ(candidatesOf("xterm", {"", "", "", kSystem}),
            (std::vector<std::string>{"/etc/terminfo/x/xterm", "/etc/terminfo/78/xterm",
                                      "/usr/share/terminfo/x/xterm", "/usr/share/terminfo/78/xterm"}));
  EXPECT_EQ(candidatesOf("xterm", {"", "", "/a", kSystem}).size(), 6u);
  // Tens of thousands of folders are looked in one after another; the
  // system's only once.
  EXPECT_EQ(candidatesOf("xterm", {"", "", std::string(60000, ':'), kSystem}).size(), 4u);
  // A name that would leave the folder, or that no file can have, is looked
  // for nowhere.
  const std::string longest(kLongestTermName, 'x');
  EXPECT_EQ(candidatesOf(longest, {"", "", "", kSystem}).size(), 4u);
  for (const std::string& term : {std::string("../../etc/passwd"), std::string("x/y"), std::string(),
                                  std::string("."), std::string(".."), longest + "x"}) {
    EXPECT_TRUE(candidatesOf(term, {"/opt/ti", "", "", kSystem}).empty()) << term;
  }
}

}  // namespace
}  // namespace tolvari::codec
