/*
 * Checks localeIsUtf8 against a table of locale settings, handing the three values over as
 * arguments so that no row has to change the process environment.
 */
#include "terminal/terminal_traits.h"

#include <gtest/gtest.h>

namespace tolvari::terminal {
namespace {

TEST(LocaleIsUtf8, ReadsTheCodesetOfTheFirstVariableSet) {
  // Letter case and the separator in the codeset are free and an @ modifier is ignored, but the
  // rest must match whole: C.utf8 passes, en_US.UTF-8x fails.
  const struct {
    const char* lcAll;
    const char* lcCtype;
    const char* lang;
    bool utf8;
  } cases[] = {
      {"", "", "en_GB.UTF-8", true},
      {"", "", "C.utf8", true},
      {"", "", "de_DE.utf-8@euro", true},
      {"", "", "C.UTF_8", true},
      {"", "", "en_US.ISO-8859-1", false},
      {"", "", "en_US", false},
      {"", "", "C", false},
      {"", "", "", false},
      {"", "", "en_US.UTF-16", false},
      {"", "", "en_US.UTF-8x", false},
      {"", "", "en_US.utf", false},
      // LC_ALL wins over LC_CTYPE, which wins over LANG; an empty one does
      // not count.
      {"C", "en_GB.UTF-8", "en_GB.UTF-8", false},
      {"", "C", "en_GB.UTF-8", false},
      {"", "en_GB.UTF-8", "C", true},
      {"fr_FR.UTF-8", "", "C", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(localeIsUtf8(c.lcAll, c.lcCtype, c.lang), c.utf8)
        << "LC_ALL=" << c.lcAll << " LC_CTYPE=" << c.lcCtype << " LANG=" << c.lang;
  }
}

}  // namespace
}  // namespace tolvari::terminal
