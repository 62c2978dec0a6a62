/*
 * Checks the drill table against a list of fractional drills worked out by arithmetic, then checks
 * the lookup that uses the table. The lookup tests go from a typed line through
 * drillSizeFromLine() to a Decimal, which isAcceptableDrillSize() and findDrill() must judge
 * alike: a size out of range is unacceptable and finds nothing. Entries are numbered from 1, and a
 * pair is named by its smaller drill.
 */
#include "drill_table/find_drill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "drill_table/drill_table.h"

namespace tolvari {
namespace {

// The count is also the last valid entry number, because numbering starts at 1.
constexpr int kLast = static_cast<int>(kDrillEntryCount);

// A fractional drill as the table must hold it: its designation and its size
// in ten-thousandths, the fraction rounded half to even.
struct FractionalDrill {
  std::string designation;
  std::int64_t tenThousandths;
};

// Expects a numerator that is not negative and a positive denominator. 5/32 gives 1562 with
// remainder 16, exactly half, and 1562 is even, so it stays; 3/32 gives 937 and the same
// remainder, and the odd 937 goes up to 938.
std::int64_t roundedTenThousandths(std::int64_t numerator, std::int64_t denominator) {
  const std::int64_t q = numerator * 10000 / denominator;
  const std::int64_t twiceRemainder = 2 * (numerator * 10000 % denominator);
  if (twiceRemainder > denominator || (twiceRemainder == denominator && q % 2 == 1)) return q + 1;
  return q;
}

// Every fractional drill in ascending order: each 64th below one inch but
// 1/4 (the letter drill E), one inch, then 64ths to 1 1/4, 32nds to 1 1/2
// and 16ths to 2.
std::vector<FractionalDrill> fractionalDrills() {
  std::vector<FractionalDrill> drills;
  const auto add = [&](int whole, int numerator, int denominator) {
    // Halving is enough to reduce these fractions, since their denominators are all powers of two:
    // 32/64 becomes 1/2.
    int n = numerator;
    int d = denominator;
    while (n % 2 == 0 && d > 1) n /= 2, d /= 2;
    std::string text = whole == 0 ? "" : std::to_string(whole) + " ";
    text += std::to_string(n) + "/" + std::to_string(d);
    if (text == "1/8") text += " ";
    // The size comes from the unreduced numbers, which have the same value: 1 9/32 is 41/32, or
    // 12812 ten-thousandths after rounding to even.
    drills.push_back({text, roundedTenThousandths(whole * denominator + numerator, denominator)});
  };
  for (int k = 1; k < 64; ++k) {
    if (k != 16) add(0, k, 64);
  }
  drills.push_back({"1 IN", 10000});
  for (int k = 1; k <= 16; ++k) add(1, k, 64);
  for (int k = 9; k <= 16; ++k) add(1, k, 32);
  // Stops at 15, as 16/16 would be two inches, which has a designation of its own below.
  for (int k = 9; k < 16; ++k) add(1, k, 16);
  drills.push_back({"2 IN", 20000});
  return drills;
}

TEST(DrillTable, HoldsEveryNumberLetterAndFractionalDrillInOrder) {
  const std::vector<FractionalDrill> fractions = fractionalDrills();
  // The three series are mixed in the table, so each has its own counter and one walk checks them
  // all. Number drills count down, as their sizes grow while their numbers fall.
  std::size_t nextFraction = 0;
  int nextNumber = 97;
  char nextLetter = 'A';
  for (int i = 1; i <= kLast; ++i) {
    const DrillEntry& drill = drillEntry(i);
    const std::string designation(drill.designation);
    if (designation.starts_with("N.")) {
      EXPECT_EQ(designation, "N." + std::to_string(nextNumber--)) << "entry " << i;
    } else if (designation.size() == 1 || designation == "E&1/4") {
      EXPECT_EQ(designation[0], nextLetter++) << "entry " << i;
      if (designation[0] == 'E') {
        EXPECT_EQ(designation, "E&1/4");
        EXPECT_EQ(drill.size, 0.25_dec);
      }
    } else {
      // Must be an ASSERT, because the next lines index the list with this value.
      ASSERT_LT(nextFraction, fractions.size()) << "entry " << i;
      EXPECT_EQ(designation, fractions[nextFraction].designation) << "entry " << i;
      // The scaled value counts hundred-thousandths, hence the factor of ten.
      EXPECT_EQ(drill.size.scaled(), fractions[nextFraction].tenThousandths * 10) << "entry " << i;
      ++nextFraction;
    }
  }
  // The counters at their ends prove that no drill is missing: 97 numbers, 26 letters and 95
  // fractions make up the 218 entries.
  EXPECT_EQ(nextNumber, 0);
  EXPECT_EQ(nextLetter, 'Z' + 1);
  EXPECT_EQ(nextFraction, fractions.size());
  EXPECT_EQ(drillEntry(75).designation, "1/8 ");
  EXPECT_EQ(drillEntry(85).size, 0.1562_dec);
}

TEST(FindDrill, EverySizeOnADrillOrJustBesideOne) {
  for (int k = 1; k <= kLast; ++k) {
    const Decimal size = drillEntry(k).size;
    EXPECT_TRUE(isAcceptableDrillSize(size)) << "entry " << k;
    EXPECT_EQ(findDrill(size), (DrillMatch{DrillOutcome::kExact, k})) << "entry " << k;
    // One hundred-thousandth is the smallest step of a size, so these are the nearest neighbours
    // that can be asked for.
    const Decimal above = addDecimal(size, 0.00001_dec);
    const Decimal below = subtractDecimal(size, 0.00001_dec);
    if (k < kLast) {
      // A size just above entry k lies between k and k + 1, and one just below it between k - 1
      // and k. Past either end of the table there is no second drill, so the size is refused.
      EXPECT_EQ(findDrill(above), (DrillMatch{DrillOutcome::kPair, k})) << "entry " << k;
    } else {
      EXPECT_FALSE(isAcceptableDrillSize(above));
      EXPECT_EQ(findDrill(above), std::nullopt);
    }
    if (k > 1) {
      EXPECT_EQ(findDrill(below), (DrillMatch{DrillOutcome::kPair, k - 1})) << "entry " << k;
    } else {
      EXPECT_FALSE(isAcceptableDrillSize(below));
      EXPECT_EQ(findDrill(below), std::nullopt);
    }
  }
}

TEST(FindDrill, TypedSizesGiveAMatchAPairOrARefusal) {
  // No entry has the number 0, so it is free to mark a refusal; the outcome in such a row is not
  // looked at.
  constexpr int kRefused = 0;
  const struct {
    const char* line;
    DrillOutcome outcome;
    int entry;  // kRefused: out of range
  } cases[] = {
      {".0059", DrillOutcome::kExact, 1},
      {"0.00590", DrillOutcome::kExact, 1},
      {"2", DrillOutcome::kExact, 218},
      {"002.0000", DrillOutcome::kExact, 218},
      {".25", DrillOutcome::kExact, 117},
      {"0.125", DrillOutcome::kExact, 75},
      {".1562", DrillOutcome::kExact, 85},
      {".006", DrillOutcome::kPair, 1},
      {"1.99999", DrillOutcome::kPair, 217},
      {"0.15625", DrillOutcome::kPair, 85},  // the true 5/32 is above the stored one
      {"0.14055", DrillOutcome::kPair, 78},
      {"1.5", DrillOutcome::kExact, 210},
      {"1.6", DrillOutcome::kPair, 211},
      {".0058", DrillOutcome::kExact, kRefused},
      {"2.00001", DrillOutcome::kExact, kRefused},
      {"0", DrillOutcome::kExact, kRefused},
      {"-1", DrillOutcome::kExact, kRefused},
      {"-.25", DrillOutcome::kExact, kRefused},
      {"999999999999.99999", DrillOutcome::kExact, kRefused},
      // Lines that are no number count as 0.
      {"", DrillOutcome::kExact, kRefused},
      {"abc", DrillOutcome::kExact, kRefused},
      {"0.250000", DrillOutcome::kExact, kRefused},  // six decimals
      {"1/4", DrillOutcome::kExact, kRefused},
      {"1.", DrillOutcome::kExact, kRefused},
      {" .25", DrillOutcome::kExact, kRefused},
      {".25 ", DrillOutcome::kExact, kRefused},
      {"0000000000001", DrillOutcome::kExact, kRefused},  // 13 digits
  };
  for (const auto& c : cases) {
    const Decimal size = drillSizeFromLine(c.line);
    if (c.entry == kRefused) {
      EXPECT_FALSE(isAcceptableDrillSize(size)) << '"' << c.line << '"';
      EXPECT_EQ(findDrill(size), std::nullopt) << '"' << c.line << '"';
    } else {
      EXPECT_TRUE(isAcceptableDrillSize(size)) << '"' << c.line << '"';
      EXPECT_EQ(findDrill(size), (DrillMatch{c.outcome, c.entry})) << '"' << c.line << '"';
    }
  }
  // An unreadable line becomes 0, which is below the smallest drill, and so it is refused by the
  // range check alone.
  EXPECT_EQ(drillSizeFromLine("abc"), 0_dec);
  EXPECT_EQ(drillSizeFromLine("0.14055"), 0.14055_dec);
}

}  // namespace
}  // namespace tolvari
