// A capability's parameters put in as the terminfo library puts them: every
// colour, cursor and count capability the database holds, against tiparm.
#include "codec/terminfo_parameters.h"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

#include "support/regular_expression.h"
#include "support/terminfo_database.h"

#ifdef TOLVARI_TERMINFO_LIBRARY
#include "support/terminfo_library.h"
#endif

namespace tolvari::codec {
namespace {

TEST(TerminfoParameters, ComputeAsTheLibraryDoes) {
  const struct {
    const char* capability;
    int first, second;
    const char* put;
  } cases[] = {
      {"\x1b[%i%p1%d;%p2%dH", 4, 9, "\x1b[5;10H"},
      {"\x1b[%p1%{1}%+%dG", 7, 0, "\x1b[8G"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 3, 0, "\x1b[33m"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 12, 0, "\x1b[94m"},
      {"\x1b[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 145, 0, "\x1b[38;5;145m"},
      {"\x1b[%?%p1%{8}%<%t%p1%{30}%+%e%p1%'R'%+%;%dm", 9, 0, "\x1b[91m"},
      {"%p1%{8}%/"
       "%{6}%*%{3}%+\x1b[%d%p1%{8}%m%Pa%?%ga%{1}%=%t4%e%ga%{3}%=%t6%e%ga%{4}%=%t1%e%ga%{6}%=%t3%e%ga%d%;m",
       1, 0, "\x1b[34m"},
      {"\x1b[%i%p1%02d;%p2%03dH", 0, 7, "\x1b[01;008H"},
      {"%p1%{2}%*%{7}%-%:-4d|%p2%x%p2%X%p2%o", 5, 31, "3   |1f1F37"},
      // printf's flags, width and precision.
      {"%p1%:+d|%p1% d|%p1%#x|%p1%#o|%p1%.3d|%p1%05d|%p2%:-4X|", 42, 255, "+42| 42|0x2a|052|042|00042|FF  |"},
      {"%p1%:+d|%p1%#x|%p1%.3d|%p1%05d|%p1%5d|%p2%.0d|", -7, 0, "-7|0xfffffff9|-007|-0007|   -7||"},
      {"%p1%p2%&%d %p1%p2%|%d %p1%p2%^%d %p1%~%d %p1%!%d", 6, 3, "2 7 5 -7 0"},
      {"%p1%p2%<%d%p1%p2%>%d%p1%p2%=%d%p1%p2%A%d%p1%{0}%O%d", 6, 3, "01011"},
      {"%p1%{0}%/%d %p1%{0}%m%d %{300}%p2%-%d%%", 6, 3, "0 0 297%"},
      // Conditions inside a branch not taken are skipped whole.
      {"%?%p1%t%?%p2%tA%eB%;%eC%;", 0, 1, "C"},
      {"%?%p1%t%?%p2%tA%eB%;%eC%;", 1, 0, "B"},
      // A stack that runs short gives 0; a code no library knows, nothing.
      {"%+%d", 0, 0, "0"},
      {"%p1%s", 1, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(withParameters(c.capability, {c.first, c.second}), c.put)
        << ::testing::PrintToString(std::string(c.capability));
  }
}

#ifdef TOLVARI_TERMINFO_LIBRARY
TEST(TerminfoParameters, PutInAsTheLibraryPutsThemForTheWholeDatabase) {
  const std::vector<std::string> names = testing::terminfoNames();
  ASSERT_GT(names.size(), 1000U) << "the database is not installed (ncurses-term)";
  // The colour numbers the renderer may ask for (the ANSI colours, the
  // palette's entries, 24-bit values), and rows and columns.
  const int kNumbers[] = {0,   1,   2,   3,   4,   5,   6,   7,   8,        9,        10,      11,
                          12,  13,  14,  15,  16,  19,  34,  37,  63,       83,       87,      124,
                          127, 130, 145, 203, 207, 228, 231, 240, 0xAA00AA, 0xFFFF55, 0x555555};
  const int kPlaces[] = {0, 1, 9, 24, 79, 998};
  std::set<std::string> seen;
  int compared = 0;
  for (const std::string& term : names) {
    const auto entry = testing::libraryEntry(term, {"setaf", "setab", "setf", "setb", "cup", "hpa", "vpa",
                                                    "cuu", "cud", "cuf", "cub", "ech", "csr", "ich"});
    if (!entry) continue;
    for (const auto& [name, value] : entry->strings) {
      if (!seen.insert(value).second) continue;
      // The library keeps its static variables (A-Z) from one call to the
      // next, set by the calls before (the renditions' sgr): an answer of
      // its own history, where every one starts at 0 here.
      static const testing::RegularExpression kStaticVariable("%g[A-Z]");
      if (kStaticVariable.find(value)) continue;
      ++compared;
      const bool places = name == "cup" || name == "csr";
      for (const int first : places ? std::span<const int>(kPlaces) : std::span<const int>(kNumbers)) {
        for (const int second : kPlaces) {
          EXPECT_EQ(withParameters(value, {first, second}), testing::libraryParameters(value, first, second))
              << term << " " << name << " " << ::testing::PrintToString(value) << " with " << first << ", "
              << second;
          if (!places) break;
        }
      }
    }
  }
  EXPECT_GT(compared, 50);
}
#endif

}  // namespace
}  // namespace tolvari::codec
