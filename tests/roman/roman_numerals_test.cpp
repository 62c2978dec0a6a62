#include "roman/roman_numerals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvari {
namespace {

struct ReadCase {
  std::string text;
  int total;
};

TEST(RomanToArabic, StandardNumeralsGetTheirUsualValue) {
  const ReadCase cases[] = {
      {"I", 1},
      {"IV", 4},
      {"IX", 9},
      {"XIV", 14},
      {"XL", 40},
      {"XC", 90},
      {"CD", 400},
      {"CM", 900},
      {"MCMXCIV", 1994},
      {"MMMCMXCIX", 3999},
      {"CCCCXLIV", 444},
      {std::string(20, 'M'), 20000},
      // Lower case is read as its capitals.
      {"xiv", 14},
      {"mCmXcIv", 1994},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(romanToArabic(c.text), c.total) << c.text;
  }
}

TEST(RomanToArabic, OtherStringsGetTheValueOfTheRightToLeftRule) {
  const ReadCase cases[] = {
      {"IIII", 4},
      {"VX", 15},
      {"IM", 999},
      {"IIX", 8},
      {"XXL", 30},
      {"IXL", 39},
      {"IVX", 14},
      // V sets the last value to 5, so the X before it adds.
      {"XVL", 65},
      // A subtracting numeral leaves the last value alone: both I subtract.
      {"IIV", 3},
      {"XXC", 80},
      {"VV", 10},
      {"DM", 1500},
      {"LC", 150},
      // The smallest total twenty numerals can give.
      {std::string(19, 'C') + "D", -1400},
      {std::string(19, 'I') + "M", 981},
      {std::string(20, 'I'), 20},
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(romanToArabic(c.text), c.total) << c.text;
  }
}

TEST(RomanToArabic, RefusesLongEmptyAndAnythingButTheSevenNumerals) {
  const std::string refused[] = {
      "",
      " ",
      "X I",
      "XIV ",
      " XIV",
      "14",
      "XIVA",
      "N",
      "x-i",
      std::string(1, '\xE9'),
      // More than 20 characters, whatever they are.
      std::string(21, 'I'),
      std::string(21, 'm'),
  };
  for (const std::string& text : refused) {
    EXPECT_EQ(romanToArabic(text), std::nullopt) << '"' << text << '"';
  }
}

struct WriteCase {
  int n;
  const char* numerals;
};

TEST(ArabicToRoman, BuildsTheNumeralFromTheStepChain) {
  const WriteCase cases[] = {
      {1, "I"},
      {4, "IV"},
      {5, "V"},
      {9, "IX"},
      {14, "XIV"},
      {40, "XL"},
      {49, "XLIX"},
      {90, "XC"},
      {99, "XCIX"},
      // No step for 400: the hundreds from 400 to 499 are repeated C.
      {400, "CCCC"},
      {444, "CCCCXLIV"},
      {499, "CCCCXCIX"},
      {900, "CM"},
      {1994, "MCMXCIV"},
      {3999, "MMMCMXCIX"},
      {4000, "MMMM"},
      {10000, "MMMMMMMMMM"},
      {9488, "MMMMMMMMMCCCCLXXXVIII"},
      {9888, "MMMMMMMMMDCCCLXXXVIII"},
      {0, ""},
      {-5, ""},
      {-32767, ""},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(arabicToRoman(static_cast<std::int16_t>(c.n)), c.numerals) << c.n;
  }
}

TEST(ArabicToRoman, EveryNumberUpTo10000ReadsBackUnlessTooLongToRead) {
  std::size_t longest = 0;
  std::vector<int> tooLong;
  for (int n = 1; n <= kMaxArabicNumber; ++n) {
    const Text numerals = arabicToRoman(static_cast<std::int16_t>(n));
    longest = std::max(longest, numerals.size());
    if (numerals.size() > static_cast<std::size_t>(kMaxRomanLength)) {
      tooLong.push_back(n);
      EXPECT_EQ(romanToArabic(numerals), std::nullopt) << n;
    } else {
      ASSERT_EQ(romanToArabic(numerals), n) << numerals;
    }
  }
  // The longest numerals, 21 letters, are the only ones the reading refuses.
  EXPECT_EQ(longest, 21u);
  EXPECT_EQ(tooLong, (std::vector<int>{9488, 9888}));
}

}  // namespace
}  // namespace tolvari
