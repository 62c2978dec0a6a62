// The compiled terminfo reader, against the database itself (Debian's
// ncurses-base and ncurses-term): what it reads of each entry must be what
// infocmp, the database's own reader, says of it.
#include "codec/terminfo_entry.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "support/command_output.h"

namespace tolvari::codec {
namespace {

using testing::printed;

// The compiled file of an entry, as the system's database holds it.
std::string compiledEntry(const std::string& term) {
  for (const char* folder : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"}) {
    std::ifstream file(std::string(folder) + "/" + term[0] + "/" + term, std::ios::binary);
    if (!file) continue;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }
  return {};
}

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
                           "ansi",          "hp2621"}) {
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
    EXPECT_EQ(entry->eraseCharacters, capability(listing, "ech") == "\\E[%p1%dX");
    EXPECT_EQ(entry->repeatCharacter, capability(listing, "rep") == "%p1%c\\E[%p2%{1}%-%db");
    EXPECT_EQ(entry->columnAddress, capability(listing, "hpa") == "\\E[%i%p1%dG");
  }
  EXPECT_EQ(static_cast<unsigned char>(compiledEntry("xterm-direct")[0]), 0x1e);  // 01036
  EXPECT_EQ(static_cast<unsigned char>(compiledEntry("vt100")[0]), 0x1a);         // 0432
}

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
  for (const char* ansi : {"\x1b[%i%p1%d;%p2%dH", "\x1b[%i%p1%d;%p2%dH$<5>", "%i\x1b[%p1%d;%p2%dH",
                           "\x1b[%i%p1%d;%p2%df", "\x1b[%i%p1%d;%p2%dH$<5/>"}) {
    EXPECT_TRUE(isAnsiCursorAddress(ansi)) << ansi + 1;
  }
  for (const char* other :
       {"", "\x1bY%p1%' '%+%c%p2%' '%+%c", "\x1b=%p1%' '%+%c%p2%' '%+%c", "\x1b[%p1%d;%p2%dH",
        "\x1b&a%p2%dc%p1%dY", "\x1b[%i%p1%d;%p2%dx", "\x1b[%i%p1%d;%p2%dH$<5"}) {
    EXPECT_FALSE(isAnsiCursorAddress(other)) << other;
  }
}

TEST(TerminfoEntry, IsLookedForWhereTheTerminfoLibraryLooks) {
  const std::vector<std::string> places = terminfoCandidates("xterm", {"/opt/ti", "/home/u", "/a::/b"});
  const std::vector<std::string> expected = {
      "/opt/ti/x/xterm", "/opt/ti/78/xterm", "/home/u/.terminfo/x/xterm", "/home/u/.terminfo/78/xterm",
      "/a/x/xterm", "/a/78/xterm",
      // An empty folder in TERMINFO_DIRS stands for the system's.
      "/etc/terminfo/x/xterm", "/etc/terminfo/78/xterm", "/lib/terminfo/x/xterm", "/lib/terminfo/78/xterm",
      "/usr/share/terminfo/x/xterm", "/usr/share/terminfo/78/xterm", "/b/x/xterm", "/b/78/xterm",
      "/etc/terminfo/x/xterm", "/etc/terminfo/78/xterm", "/lib/terminfo/x/xterm", "/lib/terminfo/78/xterm",
      "/usr/share/terminfo/x/xterm", "/usr/share/terminfo/78/xterm"};
  EXPECT_EQ(places, expected);
  EXPECT_EQ(terminfoCandidates("xterm", {}).size(), 6u);
  // A name that would leave the folder is looked for nowhere.
  for (const char* term : {"../../etc/passwd", "x/y", "", ".", ".."}) {
    EXPECT_TRUE(terminfoCandidates(term, {"/opt/ti", "", ""}).empty()) << term;
  }
}

}  // namespace
}  // namespace tolvari::codec
