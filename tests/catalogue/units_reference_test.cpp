// Every conversion of the unit menus and the temperature menu held against GNU
// units: each row's result, through the program's own result field, for a set
// of entries, against the same quantity as units converts it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_menus.h"
#include "conversion/conversion_result.h"
#include "numbers/decimal.h"
#include "numbers/wide_integer.h"
#include "support/command_output.h"

#ifndef TOLVARI_UNITS_PROGRAM
#define TOLVARI_UNITS_PROGRAM ""
#endif
#ifndef TOLVARI_UNITS_REQUIRED
#define TOLVARI_UNITS_REQUIRED 0
#endif

namespace tolvari {
namespace {

// One row against units: one `have` (in units' names) is so many `want`, and
// the row turns x of the first into the second. For the temperature rows
// `have` and `want` are units' temperature functions. How far the row's
// results may lie from units' is the row's own stated accuracy.
struct Reference {
  int item;  // the main-menu item of the row's menu
  const char* choice;
  const char* have;
  const char* want;
  const char* reason;
};

constexpr const char* kByDefinition = "exact by definition";

// Every row of every menu, in menu order, with why its accuracy is what the
// row states.
// Units' names leave nothing to its locale: usgallon, brgallon, the US dry
// measures, the long and the short hundredweight by name.
constexpr Reference kReferences[] = {
    // Standard Math. The hundredweight is the long one (112 lb) and its ton
    // the long ton; the league is the marine league (3 nautical miles); the
    // gallon is the US gallon (231 cubic inches).
    {1, "1", "yard", "mile", kByDefinition},
    {1, "2", "mile", "yard", kByDefinition},
    {1, "3", "yard", "rod", kByDefinition},
    {1, "4", "rod", "yard", kByDefinition},
    {1, "5", "ft", "rod", kByDefinition},
    {1, "6", "rod", "ft", kByDefinition},
    {1, "7", "rod", "furlong", kByDefinition},
    {1, "8", "rod", "mile", kByDefinition},
    {1, "9", "furlong", "mile", kByDefinition},
    {1, "10", "mile", "nauticalmile", "1.15 miles to the nautical mile, for 1.1507794"},
    {1, "11", "nauticalmile", "marineleague", kByDefinition},
    {1, "12", "yard^2", "rod^2", kByDefinition},
    {1, "13", "rod^2", "yard^2", kByDefinition},
    {1, "14", "rod^2", "rood", kByDefinition},
    {1, "15", "rood", "rod^2", kByDefinition},
    {1, "16", "rood", "acre", kByDefinition},
    {1, "17", "acre", "rood", kByDefinition},
    {1, "18", "acre", "160 acre", "exact: units has no quarter section, a quarter of a square mile"},
    {1, "19", "acre", "mile^2", kByDefinition},
    {1, "20", "mile^2", "acre", kByDefinition},
    {1, "21", "mile^2", "township", kByDefinition},
    {1, "22", "inch^3", "ft^3", kByDefinition},
    {1, "23", "ft^3", "inch^3", kByDefinition},
    {1, "24", "ft^3", "yard^3", kByDefinition},
    {1, "25", "yard^3", "ft^3", kByDefinition},
    {1, "26", "ft^3", "cordfoot", kByDefinition},
    {1, "27", "cordfoot", "cord", kByDefinition},
    {1, "28", "ft^3", "16.5 ft 1.5 ft 1 ft",
     "24.74 cubic feet to the perch of masonry (16.5 by 1.5 by 1 ft, units has none), for 24.75"},
    {1, "29", "yard^2", "acre", kByDefinition},
    {1, "30", "lb", "brhundredweight", "exact: the long hundredweight, 112 lb"},
    {1, "31", "brhundredweight", "longton", "exact: the long ton, 20 long hundredweights"},
    {1, "32", "usgallon", "inch^3", kByDefinition},
    {1, "33", "inch^3", "usgallon", kByDefinition},
    {1, "34", "ft^3", "usgallon", "7.48 US gallons to the cubic foot, for 7.4805195"},
    {1, "35", "usgallon", "ft^3", "7.48 US gallons to the cubic foot, for 7.4805195"},
    {1, "36", "usgallon", "uspint", kByDefinition},
    // Metric Math.
    {2, "1", "mm", "cm", kByDefinition},
    {2, "2", "cm", "mm", kByDefinition},
    {2, "3", "cm", "m", kByDefinition},
    {2, "4", "m", "cm", kByDefinition},
    {2, "5", "m", "km", kByDefinition},
    {2, "6", "g", "kg", kByDefinition},
    {2, "7", "cl", "l", kByDefinition},
    {2, "8", "l", "cl", kByDefinition},
    {2, "9", "l", "cm^3", kByDefinition},
    {2, "10", "cm^3", "l", kByDefinition},
    // Standard-Metric. The gallon of 15 and 16 (x 0.22) is the imperial
    // gallon; the ounce is the avoirdupois ounce.
    {3, "1", "inch", "cm", kByDefinition},
    {3, "2", "cm", "inch", kByDefinition},
    {3, "3", "inch", "mm", "mended (was / 0.039, +0.95 %): x 25.4, exact"},
    {3, "4", "mm", "inch", "mended (was x 0.039, -0.94 %): / 25.4, exact"},
    {3, "5", "m", "yard", "1.09 yards to the metre, for 1.0936133"},
    {3, "6", "yard", "m", "1.09 yards to the metre, for 1.0936133"},
    {3, "7", "m", "ft", "3.28 feet to the metre, for 3.2808399"},
    {3, "8", "ft", "m", "3.28 feet to the metre, for 3.2808399"},
    {3, "9", "km", "mile", "0.621 miles to the kilometre, for 0.6213712"},
    {3, "10", "mile", "km", "0.621 miles to the kilometre, for 0.6213712"},
    {3, "11", "lb", "g", "454 grammes to the pound, for 453.59237"},
    {3, "12", "g", "lb", "454 grammes to the pound, for 453.59237"},
    {3, "13", "kg", "lb", "2.2 pounds to the kilogram, for 2.2046226"},
    {3, "14", "lb", "kg", "2.2 pounds to the kilogram, for 2.2046226"},
    {3, "15", "l", "brgallon", "0.22 imperial gallons to the litre, for 0.2199692"},
    {3, "16", "brgallon", "l", "0.22 imperial gallons to the litre, for 0.2199692"},
    {3, "17", "cm^2", "inch^2", "0.155 square inches to the square centimetre, for 0.1550003"},
    {3, "18", "inch^2", "cm^2", "0.155 square inches to the square centimetre, for 0.1550003"},
    {3, "19", "cm^3", "inch^3", "mended (was x 0.06, -1.7 %): / 16.387064, exact"},
    {3, "20", "inch^3", "cm^3", "mended (was / 0.06, +1.7 %): x 16.387064, exact"},
    {3, "21", "inch^3", "l", "mended (was x 0.016, -2.4 %): x 0.016387064, exact"},
    {3, "22", "l", "inch^3", "61.02 cubic inches to the litre, for 61.0237441"},
    {3, "23", "g", "grain", "15.43 grains to the gramme, for 15.4323584"},
    {3, "24", "grain", "g", "mended (was x 0.064, -1.2 %): x 0.06479891, exact"},
    {3, "25", "g", "ounce", "mended (was x 0.04, +13.4 %): / 28.349523125, exact"},
    {3, "26", "ounce", "g", "28.35 grammes to the ounce, for 28.349523125"},
    // units holds the barleycorn as a third of the British inch of before
    // 1959; the menu's is a third of today's inch.
    {3, "27", "1|3 inch", "inch", "exact: three barleycorns to the inch"},
    {3, "28", "inch", "1|3 inch", "exact: three barleycorns to the inch"},
    // Avoirdupois. The hundredweight is the short one (100 lb) and its ton
    // the short ton; the quarts and the bushel are the US ones.
    {4, "1", "grain", "ounce", kByDefinition},
    {4, "2", "ounce", "grain", kByDefinition},
    {4, "3", "ounce", "lb", kByDefinition},
    {4, "4", "lb", "ounce", kByDefinition},
    {4, "5", "lb", "ushundredweight", "exact: the short hundredweight, 100 lb"},
    {4, "6", "lb", "196 lb", "exact: units has no barrel of flour, 196 lb"},
    {4, "7", "ushundredweight", "uston", "exact: the short ton, 20 short hundredweights"},
    {4, "8", "lb", "longton", kByDefinition},
    {4, "9", "acre", "hectare", "mended (was x 0.41, +1.3 %): x 0.40468564224, exact"},
    {4, "10", "hectare", "acre", "2.471 acres to the hectare, for 2.4710538"},
    {4, "11", "usbushel", "l", "35.24 litres to the US bushel, for 35.2390702"},
    {4, "12", "usgallon", "l", "3.785 litres to the US gallon, for 3.7854118"},
    {4, "13", "grain", "g", "0.065 grammes to the grain, for 0.06479891"},
    {4, "14", "g", "grain", "15.43 grains to the gramme, for 15.4323584"},
    {4, "15", "l", "dryquart", "0.91 US dry quarts to the litre, for 0.9080830"},
    {4, "16", "dryquart", "l", "0.91 US dry quarts to the litre, for 0.9080830"},
    {4, "17", "l", "usquart", "1.06 US liquid quarts to the litre, for 1.0566882"},
    {4, "18", "usquart", "l", "1.06 US liquid quarts to the litre, for 1.0566882"},
    {4, "19", "ounce", "g", "28.35 grammes to the ounce, for 28.349523125"},
    {4, "20", "g", "ounce", "28.35 grammes to the ounce, for 28.349523125"},
    // Liquid Measure, US. The butt is two wine hogsheads.
    {5, "1", "usgill", "uspint", kByDefinition},
    {5, "2", "uspint", "usgill", kByDefinition},
    {5, "3", "uspint", "usquart", kByDefinition},
    {5, "4", "usquart", "uspint", kByDefinition},
    {5, "5", "usquart", "usgallon", kByDefinition},
    {5, "6", "usgallon", "usquart", kByDefinition},
    {5, "7", "usgallon", "liquidbarrel", kByDefinition},
    {5, "8", "liquidbarrel", "usgallon", kByDefinition},
    {5, "9", "liquidbarrel", "ushogshead", kByDefinition},
    {5, "10", "ushogshead", "liquidbarrel", kByDefinition},
    {5, "11", "winehogshead", "winebutt", kByDefinition},
    {5, "12", "winebutt", "winehogshead", kByDefinition},
    // Dry Measure, US.
    {6, "1", "drypint", "dryquart", kByDefinition},
    {6, "2", "dryquart", "drypint", kByDefinition},
    {6, "3", "dryquart", "drygallon", kByDefinition},
    {6, "4", "drygallon", "dryquart", kByDefinition},
    {6, "5", "drygallon", "uspeck", kByDefinition},
    {6, "6", "uspeck", "drygallon", kByDefinition},
    {6, "7", "uspeck", "usbushel", kByDefinition},
    {6, "8", "usbushel", "uspeck", kByDefinition},
    {6, "9", "usbushel", "inch^3", kByDefinition},
    {6, "10", "inch^3", "usbushel", kByDefinition},
    // Apothecaries' weight.
    {7, "1", "grain", "apscruple", kByDefinition},
    {7, "2", "apscruple", "grain", kByDefinition},
    {7, "3", "apscruple", "apdram", kByDefinition},
    {7, "4", "apdram", "apscruple", kByDefinition},
    {7, "5", "apdram", "apounce", kByDefinition},
    {7, "6", "apounce", "apdram", kByDefinition},
    {7, "7", "apounce", "appound", kByDefinition},
    {7, "8", "appound", "apounce", kByDefinition},
    // Apothecaries' liquid measure, US.
    {8, "1", "minimvolume", "fluiddram", kByDefinition},
    {8, "2", "fluiddram", "minimvolume", kByDefinition},
    {8, "3", "fluiddram", "usfloz", kByDefinition},
    {8, "4", "usfloz", "fluiddram", kByDefinition},
    {8, "5", "usfloz", "uspint", kByDefinition},
    // Troy weight.
    {9, "1", "grain", "pennyweight", kByDefinition},
    {9, "2", "pennyweight", "grain", kByDefinition},
    {9, "3", "pennyweight", "troyounce", kByDefinition},
    {9, "4", "troyounce", "pennyweight", kByDefinition},
    {9, "5", "troyounce", "troypound", kByDefinition},
    {9, "6", "troypound", "troyounce", kByDefinition},
    {9, "7", "grain", "troyounce", kByDefinition},
    {9, "8", "troyounce", "grain", kByDefinition},
    // Temperatures: 1.8 and the offsets are exact, but the offset is added to
    // the truncated result of the step before it.
    {13, "1", "tempF", "tempC", "exact: one truncated step"},
    {13, "2", "tempC", "tempF", "exact: 32 added after the truncated product"},
    {13, "3", "tempF", "tempK", "exact: 273.15 added after the truncated quotient"},
    {13, "4", "tempK", "tempF", "exact: 32 added after the truncated product"},
    {13, "5", "tempC", "tempK", "exact: no truncation"},
    {13, "6", "tempK", "tempC", "exact: no truncation"},
};

// The entries every row is tried with: both signs, fractions, the smallest
// step, and large ones. The exact rows are also tried at the largest entry
// whose result the field can show and at the next one.
constexpr const char* kEntries[] = {"1",        "-1",          "0.5",     "-0.00001",
                                    "12.34567", "-98765.4321", "1000000", "123456789.12345"};
// Temperatures at or above absolute zero on every scale.
constexpr const char* kTemperatureEntries[] = {"0", "0.00001", "37.77777", "212", "1234.56789", "98765432.1"};

constexpr WideSigned kFieldLimit = WideSigned{1000000000000} * Decimal::kScale;  // 10^12, scaled
constexpr std::int64_t kLargestEntry = 99999999999999999;                        // 999999999999.99999

// A value as units prints it (at most 15 significant digits, perhaps with an
// exponent), exactly: numerator / denominator.
struct Fraction {
  WideSigned numerator = 0;
  WideSigned denominator = 1;
  int significantDigits = 0;
};

std::optional<Fraction> readNumber(const std::string& text) {
  std::size_t i = 0;
  Fraction f;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  bool point = false;
  bool digits = false;
  for (; i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.'); ++i) {
    if (text[i] == '.') {
      if (point) return std::nullopt;
      point = true;
      continue;
    }
    digits = true;
    f.numerator = f.numerator * 10 + (text[i] - '0');
    if (f.numerator != 0) ++f.significantDigits;
    if (point) f.denominator *= 10;
  }
  if (!digits) return std::nullopt;
  if (i < text.size() && text[i] == 'e') {
    const int exponent = std::stoi(text.substr(i + 1));
    for (int k = 0; k < std::abs(exponent); ++k) (exponent > 0 ? f.numerator : f.denominator) *= 10;
    i = text.find('\n', i);
  }
  if (i == std::string::npos || text.substr(i) != "\n") return std::nullopt;
  if (negative) f.numerator = -f.numerator;
  return f;
}

long double approximately(const Fraction& f) {
  return static_cast<long double>(f.numerator) / static_cast<long double>(f.denominator);
}

bool unitsAtHand() { return access(TOLVARI_UNITS_PROGRAM, X_OK) == 0; }

// What units prints for one `have` in `want`, run so that nothing of the
// user's changes it: no environment (no LANG, UNITSFILE, MYUNITSFILE or
// UNITS_ENGLISH), the standard data file alone (-f '' leaves ~/.units out),
// the definitions of the US locale, the bare number to 15 digits.
std::string unitsSays(const std::string& have, const std::string& want) {
  return testing::printed(std::string("env -i '") + TOLVARI_UNITS_PROGRAM + "' -f '' -l en_US -t -o %.15g '" +
                          have + "' '" + want + "' 2>&1");
}

// The true factor of a row, exactly: units' answer in whichever direction
// ends within its digits. Of the 15 digits it prints, a value that needs no
// more than 13 has ended: 1760 yards to the mile, where 0.000568181818181818
// miles to the yard has not. Empty when neither direction ends.
std::optional<Fraction> exactFactor(const Reference& r) {
  constexpr int kDigitsOfAnEndingValue = 13;
  const std::optional<Fraction> forth = readNumber(unitsSays(r.have, r.want));
  if (forth && forth->significantDigits <= kDigitsOfAnEndingValue) return forth;
  const std::optional<Fraction> back = readNumber(unitsSays(r.want, r.have));
  if (back && back->significantDigits <= kDigitsOfAnEndingValue && back->numerator != 0) {
    return Fraction{back->denominator, back->numerator, back->significantDigits};
  }
  return std::nullopt;
}

const Conversion* rowOf(const Reference& r) {
  for (const CatalogueMenu& m : kConversionMenus) {
    if (m.item != r.item) continue;
    for (const Conversion& row : m.menu.rows) {
      if (row.choice == r.choice) return &row;
    }
  }
  return nullptr;
}

Decimal entered(const char* text) {
  Decimal x;
  EXPECT_TRUE(parseDecimal(text, x)) << text;
  return x;
}

std::string shown(const Conversion& row, Decimal x) { return resultField(row.computation, x); }

// The field's value, scaled; empty for "Result too large".
std::optional<std::int64_t> valueOf(const std::string& field) {
  if (field == kResultTooLarge) return std::nullopt;
  const std::size_t first = field.find_first_not_of(' ');
  Decimal value;
  EXPECT_TRUE(parseDecimal(field.substr(first), value)) << '"' << field << '"';
  return value.scaled();
}

std::string expectedField(WideSigned trueScaled) {
  const WideSigned magnitude = trueScaled < 0 ? -trueScaled : trueScaled;
  if (magnitude >= kFieldLimit) return std::string(kResultTooLarge);
  return formatDecimal(Decimal::fromScaled(static_cast<std::int64_t>(trueScaled)));
}

std::string describe(const Reference& r) {
  return "menu " + std::to_string(r.item) + " choice " + r.choice + " (" + r.have + " to " + r.want + ")";
}

void expectExact(const Reference& r, const Conversion& row) {
  const std::optional<Fraction> factor = exactFactor(r);
  ASSERT_TRUE(factor) << describe(r) << ": units gives no exact factor";
  const auto expectAt = [&](std::int64_t scaled) {
    // Truncated toward zero, as / does.
    const WideSigned truth = WideSigned{scaled} * factor->numerator / factor->denominator;
    EXPECT_EQ(shown(row, Decimal::fromScaled(scaled)), expectedField(truth))
        << describe(r) << " with " << formatDecimal(Decimal::fromScaled(scaled));
  };
  for (const char* entry : kEntries) expectAt(entered(entry).scaled());
  // The largest entry whose true result is below 10^12, then the next one.
  const WideSigned largest = (kFieldLimit * factor->denominator - 1) / factor->numerator;
  if (largest < kLargestEntry) {
    for (const std::int64_t sign : {1, -1}) {
      expectAt(sign * static_cast<std::int64_t>(largest));
      expectAt(sign * static_cast<std::int64_t>(largest + 1));
    }
  }
  for (const std::int64_t sign : {1, -1}) expectAt(sign * kLargestEntry);
}

// The row's stated error, in percent.
long double statedError(const Conversion& row) { return std::stold(std::string(row.accuracy.error)); }

// The row's one step multiplies by its factor (else it divides by it).
bool multiplies(const Conversion& row) {
  const Step& step = row.computation.steps().front();
  return step.operation == Operation::kMultiply ||
         (step.operation == Operation::kMultiplyRatio && step.ratio.denominator != 1);
}

void expectFactorOff(const Reference& r, const Conversion& row) {
  const std::optional<Fraction> factor = readNumber(unitsSays(r.have, r.want));
  ASSERT_TRUE(factor) << describe(r) << ": units says " << unitsSays(r.have, r.want);
  const long double percent = statedError(row);
  for (const char* entry : kEntries) {
    const Decimal x = entered(entry);
    const std::optional<std::int64_t> result = valueOf(shown(row, x));
    ASSERT_TRUE(result) << describe(r) << " with " << entry;
    const long double truth = static_cast<long double>(x.scaled()) * approximately(*factor);
    const long double stated = truth * (1 + percent / 100);
    // One unit of the last decimal for the truncation; the stated error is
    // given to 0.0001 %, so it may be half of that off the measured one.
    const long double slack = 1 + std::fabs(truth) * 5.5e-7L;
    EXPECT_LE(std::fabs(static_cast<long double>(*result) - stated), slack)
        << describe(r) << " with " << entry << ": shows " << *result << ", true " << truth
        << " (scaled), stated error " << row.accuracy.error << " %";
  }
  // The true factor is units' (or its inverse, for a row that divides by it)
  // to the last digit given.
  const std::string trueFactor(row.accuracy.trueFactor);
  const std::size_t point = trueFactor.find('.');
  const int decimals = point == std::string::npos ? 0 : static_cast<int>(trueFactor.size() - point - 1);
  const long double units = multiplies(row) ? approximately(*factor) : 1 / approximately(*factor);
  EXPECT_LE(std::fabs(std::stold(trueFactor) - units), 0.5000001L * std::pow(10.0L, -decimals))
      << describe(r) << ": true factor " << trueFactor << ", units says " << units;
}

// A temperature row's results against units' temperature functions: the
// true value truncated toward zero for an exact row, within one unit of the
// last decimal where an offset follows a truncated step.
void expectTemperature(const Reference& r, const Conversion& row) {
  for (const char* entry : kTemperatureEntries) {
    const std::string says = unitsSays(std::string(r.have) + "(" + entry + ")", r.want);
    const std::optional<Fraction> truth = readNumber(says);
    ASSERT_TRUE(truth) << describe(r) << " with " << entry << ": units says " << says;
    const std::optional<std::int64_t> result = valueOf(shown(row, entered(entry)));
    ASSERT_TRUE(result) << describe(r) << " with " << entry;
    const long double shownScaled = static_cast<long double>(*result);
    const long double trueScaled = approximately(*truth) * Decimal::kScale;
    if (row.accuracy.kind == Accuracy::Kind::kExact) {
      // Toward zero by less than one unit; units prints 15 digits.
      const long double printed = std::fabs(trueScaled) * 1e-14L + 1e-9L;
      const long double towardZero = std::fabs(trueScaled) - std::fabs(shownScaled);
      EXPECT_TRUE(*result == 0 || (*result < 0) == (trueScaled < 0)) << describe(r) << " with " << entry;
      EXPECT_GE(towardZero, -printed) << describe(r) << " with " << entry << ": shows " << *result;
      EXPECT_LT(towardZero, 1 + printed) << describe(r) << " with " << entry << ": shows " << *result;
    } else {
      EXPECT_LT(std::fabs(shownScaled - trueScaled), 1.01L)
          << describe(r) << " with " << entry << ": shows " << *result << ", units says " << says;
    }
  }
}

class UnitsReference : public ::testing::Test {
 protected:
  void SetUp() override {
    if (unitsAtHand()) return;
    if (TOLVARI_UNITS_REQUIRED) FAIL() << "GNU units (Debian: units) is needed at " << TOLVARI_UNITS_PROGRAM;
    GTEST_SKIP() << "GNU units (Debian: units) is not installed";
  }
};

TEST_F(UnitsReference, EveryRowIsWithinItsAllowedError) {
  for (const Reference& r : kReferences) {
    const Conversion* row = rowOf(r);
    ASSERT_NE(row, nullptr) << describe(r);
    if (std::string_view(r.have).starts_with("temp")) {
      expectTemperature(r, *row);
      continue;
    }
    switch (row->accuracy.kind) {
      case Accuracy::Kind::kExact:
        expectExact(r, *row);
        break;
      case Accuracy::Kind::kFactorOff:
        expectFactorOff(r, *row);
        break;
      case Accuracy::Kind::kWithinOneUnit:
        ADD_FAILURE() << describe(r) << ": only a temperature adds an offset after a truncated step";
        break;
    }
  }
}

// A factor more than half a percent off is a fault, whatever the table says.
TEST(UnitsReferenceTable, NoFactorIsHalfAPercentOff) {
  for (const Reference& r : kReferences) {
    const Conversion* row = rowOf(r);
    ASSERT_NE(row, nullptr) << describe(r);
    if (row->accuracy.kind == Accuracy::Kind::kFactorOff) {
      EXPECT_LT(std::fabs(statedError(*row)), 0.5L) << describe(r);
    }
  }
}

TEST(UnitsReferenceTable, HoldsEveryRowOfEveryMenuInOrder) {
  std::size_t next = 0;
  for (const CatalogueMenu& m : kConversionMenus) {
    for (const Conversion& row : m.menu.rows) {
      ASSERT_LT(next, std::size(kReferences));
      EXPECT_EQ(kReferences[next].item, m.item);
      EXPECT_EQ(kReferences[next].choice, row.choice) << "menu " << m.item;
      ++next;
    }
  }
  EXPECT_EQ(next, std::size(kReferences));
}

}  // namespace
}  // namespace tolvari
