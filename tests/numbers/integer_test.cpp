/*
 * Checks that 16-bit integers are right-justified in six characters, just enough for -32768, the
 * one case here that leaves no leading blank.
 */
#include "numbers/integer.h"

#include <gtest/gtest.h>

namespace tolvari {
namespace {

TEST(FormatInteger, SixCharactersSignBeforeTheFirstDigit) {
  const struct {
    std::int16_t value;
    const char* text;
  } cases[] = {{0, "     0"},      {3999, "  3999"},  {-5, "    -5"}, {10000, " 10000"},
               {-32768, "-32768"}, {32767, " 32767"}, {-1, "    -1"}, {-1400, " -1400"}};
  for (const auto& c : cases) EXPECT_EQ(formatInteger(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace tolvari
