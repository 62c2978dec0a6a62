/*
 * Checks fixed-point decimals held as a 64-bit count of hundred-thousandths, from text through
 * arithmetic and conversions back to text. Several tests parse their operands, run one operation
 * and compare either the raw scaled value or the formatted field, so a change in parsing can show
 * up in the arithmetic tests too. Some expected values are deliberate wraps or fields that have
 * lost their leading digits. Errors travel through the shared errorFlag, which a parse writes on
 * success and on refusal and a division by zero sets.
 */
#include "numbers/decimal.h"

#include <gtest/gtest.h>

#include "numbers/error_flag.h"
#include "numbers/wide_integer.h"

namespace tolvari {
namespace {

// Builds a value from its raw count without the parser: scaled(42) is 0.00042.
Decimal scaled(std::int64_t v) { return Decimal::fromScaled(v); }

TEST(ParseDecimal, AcceptsTheEntrySyntax) {
  const struct {
    const char* text;
    std::int64_t scaled;
  } cases[] = {
      {"12", 1200000},
      {"12.5", 1250000},
      {".5", 50000},
      {"-.5", -50000},
      {"-0", 0},
      {"007", 700000},
      {"999999999999.99999", 99999999999999999},
      {"000000000001", 100000},
      {"1.50000", 150000},
      {"-273.15", -27315000},
      {"0.00001", 1},
  };
  for (const auto& c : cases) {
    // No case expects 42, so a parse that returned true without storing its result would fail
    // below.
    Decimal value = scaled(42);
    // The nonzero start shows that success writes 0 to the flag and does not merely leave it
    // alone.
    errorFlag = 7;
    EXPECT_TRUE(parseDecimal(c.text, value)) << c.text;
    EXPECT_EQ(value.scaled(), c.scaled) << c.text;
    EXPECT_EQ(errorFlag, 0) << c.text;
  }
}

TEST(ParseDecimal, RefusesAndLeavesTheDestinationUnchanged) {
  // The limits of 12 integer digits and 5 decimals count digits as written: 0000000000001 has 13
  // and 1.500000 has six decimals, so both are refused although their values would fit.
  const char* cases[] = {"",      "-",   ".",    "5.",  "+5",           " 5",       "5 ",
                         "1.2.3", "--5", "5-",   "1,5", "0.123456",     "1.500000", "0000000000001",
                         "1e5",   "abc", "\x82", "-.",  "9999999999999"};
  for (const char* text : cases) {
    Decimal value = scaled(42);
    errorFlag = 0;
    EXPECT_FALSE(parseDecimal(text, value)) << '"' << text << '"';
    EXPECT_EQ(value.scaled(), 42) << text;
    EXPECT_EQ(errorFlag, 1) << text;
  }
}

// The width is a sign column, 12 integer digits, the point and 5 decimals: 1 + 12 + 1 + 5 = 19. A
// larger value loses its leading digits and the field keeps its width: 123456789012300000 is
// 1234567890123.00000 and shows as 234567890123.00000 after a blank sign column.
TEST(FormatDecimal, RightJustifiesNineteenCharactersWithFiveDecimals) {
  const struct {
    std::int64_t scaled;
    const char* field;
  } cases[] = {
      {0, "            0.00000"},
      {1, "            0.00001"},
      {123450000, "         1234.50000"},
      {-150000, "           -1.50000"},
      {-50000, "           -0.50000"},
      {99999999999999999, " 999999999999.99999"},
      {-99999999999999999, "-999999999999.99999"},
      {123456789012300000, " 234567890123.00000"},
      {INT64_MIN, "-233720368547.75808"},
      {INT64_MAX, " 233720368547.75807"},
  };
  for (const auto& c : cases) {
    const std::string field = formatDecimal(scaled(c.scaled));
    EXPECT_EQ(field, c.field) << c.scaled;
    EXPECT_EQ(field.size(), 19u);
  }
}

struct Worked {
  const char* a;
  char op;
  const char* b;
  const char* field;
};

// A refused text fails the test without ending it, since a fatal assertion cannot be used in a
// function that returns a value. Success also resets errorFlag to 0, which the division by zero
// test relies on.
Decimal parsed(const char* text) {
  Decimal value;
  EXPECT_TRUE(parseDecimal(text, value)) << text;
  return value;
}

TEST(DecimalArithmetic, TruncatesTowardZeroInTheWorkedExamples) {
  // For -1 / 7 the scaled quotient is -100000 x 100000 / 700000 = -14285.7, kept as -14285;
  // rounding down would give -14286. A product that truncates to zero, as -0.00001 x 0.5 does,
  // prints without a minus sign.
  const Worked cases[] = {
      {"1", '/', "3", "            0.33333"},         {"2", '/', "3", "            0.66666"},
      {"100", '/', "1.15", "           86.95652"},    {"22", '/', "7", "            3.14285"},
      {"-7", '/', "2", "           -3.50000"},        {"-1", '/', "7", "           -0.14285"},
      {"-10", '/', "3", "           -3.33333"},       {"2.5", '*', "1760", "         4400.00000"},
      {"1.15", '*', "1.15", "            1.32250"},   {"0.33333", '*', "3", "            0.99999"},
      {"0.00001", '*', "0.5", "            0.00000"}, {"-0.00001", '*', "0.5", "            0.00000"},
      {"-2", '*', "-2.5", "            5.00000"},     {"12.5", '+', "-32", "          -19.50000"},
      {"1", '-', "3", "           -2.00000"},
  };
  for (const Worked& c : cases) {
    const Decimal a = parsed(c.a);
    const Decimal b = parsed(c.b);
    Decimal result;
    switch (c.op) {
      case '/':
        result = divideDecimal(a, b);
        break;
      case '*':
        result = multiplyDecimal(a, b);
        break;
      case '+':
        result = addDecimal(a, b);
        break;
      default:
        result = subtractDecimal(a, b);
        break;
    }
    EXPECT_EQ(formatDecimal(result), c.field) << c.a << ' ' << c.op << ' ' << c.b;
  }
}

TEST(DecimalArithmetic, WrapsThroughTheEightyBitIntermediate) {
  // 999999999999 x 1760: the product wraps past 2^80 and again past 2^64.
  EXPECT_EQ(formatDecimal(multiplyDecimal(parsed("999999999999"), decimalFromInteger(1760))),
            "-388729423703.76205");
  // 1000000000 x 1760 is exact but shows only its lowest 12 integer digits.
  EXPECT_EQ(formatDecimal(multiplyDecimal(parsed("1000000000"), decimalFromInteger(1760))),
            " 760000000000.00000");
  // A quotient beyond 64 bits wraps there: 999999999999 / 0.00001.
  const Decimal quotient = divideDecimal(parsed("999999999999"), parsed("0.00001"));
  // This product is about 1e22 and fits in 80 signed bits, so only the final cut to 64 bits
  // changes the quotient.
  const auto exact = static_cast<WideUnsigned>(99999999999900000) * 100000;
  EXPECT_EQ(static_cast<std::uint64_t>(quotient.scaled()), static_cast<std::uint64_t>(exact));
  // A dividend beyond 6.04e13 wraps in the 80-bit product a x 100000.
  const Decimal big = Decimal::fromScaled(INT64_MAX);
  // The product, about 9.22e23, lies between 2^79 and 2^80: the mask removes nothing, but the top
  // bit is set.
  const auto wrapped =
      (static_cast<WideUnsigned>(INT64_MAX) * 100000) & ((static_cast<WideUnsigned>(1) << 80) - 1);
  // Read as signed 80 bits the product is negative; its magnitude / 1 negated.
  const auto magnitude = (static_cast<WideUnsigned>(1) << 80) - wrapped;
  // The negation is done unsigned, where wrapping is defined. The low 64 bits of the magnitude are
  // 100000, so the expected scaled value is -100000.
  EXPECT_EQ(divideDecimal(big, Decimal::fromScaled(1)).scaled(),
            static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(magnitude)));
}

TEST(DecimalArithmetic, DivisionByZeroGivesZeroAndSetsTheFlag) {
  // These parses must come before the check of the flag, because their success is what clears
  // anything an earlier test left in it.
  const Decimal one = parsed("1");
  const Decimal four = parsed("4");
  EXPECT_EQ(errorFlag, 0);
  EXPECT_EQ(formatDecimal(divideDecimal(one, Decimal{})), "            0.00000");
  EXPECT_EQ(errorFlag, 1);
  // Division never sets the flag back.
  EXPECT_EQ(formatDecimal(divideDecimal(one, four)), "            0.25000");
  EXPECT_EQ(errorFlag, 1);
}

TEST(DecimalArithmetic, AdditionAndNegationWrapModulo64Bits) {
  EXPECT_EQ(addDecimal(scaled(INT64_MAX), scaled(1)).scaled(), INT64_MIN);
  EXPECT_EQ(subtractDecimal(scaled(INT64_MIN), scaled(1)).scaled(), INT64_MAX);
  // The most negative value has no positive counterpart in 64 bits, so negating it gives it back.
  EXPECT_EQ(negateDecimal(scaled(INT64_MIN)).scaled(), INT64_MIN);
  EXPECT_EQ(negateDecimal(scaled(5)).scaled(), -5);
}

TEST(DecimalConversions, IntegersAndOrder) {
  // The scaled result does not fit in 32 bits, so the multiplication has to be done in 64.
  EXPECT_EQ(decimalFromInteger(-32768).scaled(), -3276800000);
  EXPECT_EQ(decimalFromInteger(static_cast<std::int16_t>(-1)).scaled(), -100000);
  // Conversion drops the fraction toward zero; rounding down would give -4.
  EXPECT_EQ(integerFromDecimal(parsed("-3.99999")), -3);
  EXPECT_EQ(integerFromDecimal(parsed("65537.5")), 1);  // low 16 bits
  EXPECT_EQ(integerFromDecimal32(parsed("65537.5")), 65537);
  EXPECT_EQ(compareDecimal(parsed("-1"), parsed("0.00001")), std::strong_ordering::less);
  EXPECT_EQ(compareDecimal(parsed("2"), parsed("2.00000")), std::strong_ordering::equal);
  EXPECT_EQ(compareDecimal(parsed("2.00001"), parsed("2")), std::strong_ordering::greater);
}

TEST(DecimalLiteral, ReadsTheDigitsExactly) {
  // Static assertions make a wrong literal fail the build, and they require the literal and
  // scaled() to be usable in constant expressions.
  static_assert((24.74_dec).scaled() == 2474000);
  static_assert((1760_dec).scaled() == 176000000);
  // The suffix binds to 273.15 alone, so the minus is applied to the finished decimal.
  static_assert((-273.15_dec).scaled() == -27315000);
  static_assert((0.00001_dec).scaled() == 1);
}

}  // namespace
}  // namespace tolvari
