/*
 * Holds the drill sizes and designations as one compile-time table, with the limits of the sizes a
 * lookup accepts. The order of the rows carries meaning: a drill's number is its position counted
 * from 1, and its neighbours in size are the rows beside it. The compiler checks the whole table,
 * so a row out of order, a size with too many decimals, a designation too long or a limit that
 * differs from the table's end stops the build. drillEntry turns a number found by the search back
 * into its row.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "numbers/decimal.h"

namespace tolvari {

// One American standard straight-shank twist drill: its size in inches and
// its designation, written to the screen exactly as stored.
struct DrillEntry {
  // Sizes are matched exactly, with no tolerance. 0.0157 is not taken for 1/64, stored as 0.0156,
  // but falls between it and N.78 at 0.0160.
  Decimal size;
  // A view owns no characters. The rows point at string literals, which live as long as the
  // program; text built at run time would have to outlive its entry.
  std::string_view designation;
};

// Must equal the number of rows below. One row too many does not compile; one too few leaves a
// last entry with an empty designation, which drillDesignationsFit refuses. The search also uses
// it as its upper bound.
inline constexpr std::size_t kDrillEntryCount = 218;
using DrillTable = std::array<DrillEntry, kDrillEntryCount>;

// Every drill from number 97 to two inches, strictly ascending by size.
// Fractional sizes are the fraction rounded to four decimals, a half going to
// the even digit; 1/4 inch is the letter drill E. "1/8 " keeps its space.
inline constexpr DrillTable kDrillTable = {{
    // 1-10
    {0.0059_dec, "N.97"},
    {0.0063_dec, "N.96"},
    {0.0067_dec, "N.95"},
    {0.0071_dec, "N.94"},
    {0.0075_dec, "N.93"},
    {0.0079_dec, "N.92"},
    {0.0083_dec, "N.91"},
    {0.0087_dec, "N.90"},
    {0.0091_dec, "N.89"},
    {0.0095_dec, "N.88"},
    // 11-20
    {0.0100_dec, "N.87"},
    {0.0105_dec, "N.86"},
    {0.0110_dec, "N.85"},
    {0.0115_dec, "N.84"},
    {0.0120_dec, "N.83"},
    {0.0125_dec, "N.82"},
    {0.0130_dec, "N.81"},
    {0.0135_dec, "N.80"},
    {0.0145_dec, "N.79"},
    {0.0156_dec, "1/64"},
    // 21-30
    {0.0160_dec, "N.78"},
    {0.0180_dec, "N.77"},
    {0.0200_dec, "N.76"},
    {0.0210_dec, "N.75"},
    {0.0225_dec, "N.74"},
    {0.0240_dec, "N.73"},
    {0.0250_dec, "N.72"},
    {0.0260_dec, "N.71"},
    {0.0280_dec, "N.70"},
    {0.0292_dec, "N.69"},
    // 31-40
    {0.0310_dec, "N.68"},
    {0.0312_dec, "1/32"},
    {0.0320_dec, "N.67"},
    {0.0330_dec, "N.66"},
    {0.0350_dec, "N.65"},
    {0.0360_dec, "N.64"},
    {0.0370_dec, "N.63"},
    {0.0380_dec, "N.62"},
    {0.0390_dec, "N.61"},
    {0.0400_dec, "N.60"},
    // 41-50
    {0.0410_dec, "N.59"},
    {0.0420_dec, "N.58"},
    {0.0430_dec, "N.57"},
    {0.0465_dec, "N.56"},
    {0.0469_dec, "3/64"},
    {0.0520_dec, "N.55"},
    {0.0550_dec, "N.54"},
    {0.0595_dec, "N.53"},
    {0.0625_dec, "1/16"},
    {0.0635_dec, "N.52"},
    // 51-60
    {0.0670_dec, "N.51"},
    {0.0700_dec, "N.50"},
    {0.0730_dec, "N.49"},
    {0.0760_dec, "N.48"},
    {0.0781_dec, "5/64"},
    {0.0785_dec, "N.47"},
    {0.0810_dec, "N.46"},
    {0.0820_dec, "N.45"},
    {0.0860_dec, "N.44"},
    {0.0890_dec, "N.43"},
    // 61-70
    {0.0935_dec, "N.42"},
    {0.0938_dec, "3/32"},
    {0.0960_dec, "N.41"},
    {0.0980_dec, "N.40"},
    {0.0995_dec, "N.39"},
    {0.1015_dec, "N.38"},
    {0.1040_dec, "N.37"},
    {0.1065_dec, "N.36"},
    {0.1094_dec, "7/64"},
    {0.1100_dec, "N.35"},
    // 71-80
    {0.1110_dec, "N.34"},
    {0.1130_dec, "N.33"},
    {0.1160_dec, "N.32"},
    {0.1200_dec, "N.31"},
    {0.1250_dec, "1/8 "},
    {0.1285_dec, "N.30"},
    {0.1360_dec, "N.29"},
    {0.1405_dec, "N.28"},
    {0.1406_dec, "9/64"},
    {0.1440_dec, "N.27"},
    // 81-90
    {0.1470_dec, "N.26"},
    {0.1495_dec, "N.25"},
    {0.1520_dec, "N.24"},
    {0.1540_dec, "N.23"},
    {0.1562_dec, "5/32"},
    {0.1570_dec, "N.22"},
    {0.1590_dec, "N.21"},
    {0.1610_dec, "N.20"},
    {0.1660_dec, "N.19"},
    {0.1695_dec, "N.18"},
    // 91-100
    {0.1719_dec, "11/64"},
    {0.1730_dec, "N.17"},
    {0.1770_dec, "N.16"},
    {0.1800_dec, "N.15"},
    {0.1820_dec, "N.14"},
    {0.1850_dec, "N.13"},
    {0.1875_dec, "3/16"},
    {0.1890_dec, "N.12"},
    {0.1910_dec, "N.11"},
    {0.1935_dec, "N.10"},
    // 101-110
    {0.1960_dec, "N.9"},
    {0.1990_dec, "N.8"},
    {0.2010_dec, "N.7"},
    {0.2031_dec, "13/64"},
    {0.2040_dec, "N.6"},
    {0.2055_dec, "N.5"},
    {0.2090_dec, "N.4"},
    {0.2130_dec, "N.3"},
    {0.2188_dec, "7/32"},
    {0.2210_dec, "N.2"},
    // 111-120
    {0.2280_dec, "N.1"},
    {0.2340_dec, "A"},
    {0.2344_dec, "15/64"},
    {0.2380_dec, "B"},
    {0.2420_dec, "C"},
    {0.2460_dec, "D"},
    {0.2500_dec, "E&1/4"},
    {0.2570_dec, "F"},
    {0.2610_dec, "G"},
    {0.2656_dec, "17/64"},
    // 121-130
    {0.2660_dec, "H"},
    {0.2720_dec, "I"},
    {0.2770_dec, "J"},
    {0.2810_dec, "K"},
    {0.2812_dec, "9/32"},
    {0.2900_dec, "L"},
    {0.2950_dec, "M"},
    {0.2969_dec, "19/64"},
    {0.3020_dec, "N"},
    {0.3125_dec, "5/16"},
    // 131-140
    {0.3160_dec, "O"},
    {0.3230_dec, "P"},
    {0.3281_dec, "21/64"},
    {0.3320_dec, "Q"},
    {0.3390_dec, "R"},
    {0.3438_dec, "11/32"},
    {0.3480_dec, "S"},
    {0.3580_dec, "T"},
    {0.3594_dec, "23/64"},
    {0.3680_dec, "U"},
    // 141-150
    {0.3750_dec, "3/8"},
    {0.3770_dec, "V"},
    {0.3860_dec, "W"},
    {0.3906_dec, "25/64"},
    {0.3970_dec, "X"},
    {0.4040_dec, "Y"},
    {0.4062_dec, "13/32"},
    {0.4130_dec, "Z"},
    {0.4219_dec, "27/64"},
    {0.4375_dec, "7/16"},
    // 151-160
    {0.4531_dec, "29/64"},
    {0.4688_dec, "15/32"},
    {0.4844_dec, "31/64"},
    {0.5000_dec, "1/2"},
    {0.5156_dec, "33/64"},
    {0.5312_dec, "17/32"},
    {0.5469_dec, "35/64"},
    {0.5625_dec, "9/16"},
    {0.5781_dec, "37/64"},
    {0.5938_dec, "19/32"},
    // 161-170
    {0.6094_dec, "39/64"},
    {0.6250_dec, "5/8"},
    {0.6406_dec, "41/64"},
    {0.6562_dec, "21/32"},
    {0.6719_dec, "43/64"},
    {0.6875_dec, "11/16"},
    {0.7031_dec, "45/64"},
    {0.7188_dec, "23/32"},
    {0.7344_dec, "47/64"},
    {0.7500_dec, "3/4"},
    // 171-180
    {0.7656_dec, "49/64"},
    {0.7812_dec, "25/32"},
    {0.7969_dec, "51/64"},
    {0.8125_dec, "13/16"},
    {0.8281_dec, "53/64"},
    {0.8438_dec, "27/32"},
    {0.8594_dec, "55/64"},
    {0.8750_dec, "7/8"},
    {0.8906_dec, "57/64"},
    {0.9062_dec, "29/32"},
    // 181-190
    {0.9219_dec, "59/64"},
    {0.9375_dec, "15/16"},
    {0.9531_dec, "61/64"},
    {0.9688_dec, "31/32"},
    {0.9844_dec, "63/64"},
    {1.0000_dec, "1 IN"},
    {1.0156_dec, "1 1/64"},
    {1.0312_dec, "1 1/32"},
    {1.0469_dec, "1 3/64"},
    {1.0625_dec, "1 1/16"},
    // 191-200
    {1.0781_dec, "1 5/64"},
    {1.0938_dec, "1 3/32"},
    {1.1094_dec, "1 7/64"},
    {1.1250_dec, "1 1/8"},
    {1.1406_dec, "1 9/64"},
    {1.1562_dec, "1 5/32"},
    {1.1719_dec, "1 11/64"},
    {1.1875_dec, "1 3/16"},
    {1.2031_dec, "1 13/64"},
    {1.2188_dec, "1 7/32"},
    // 201-210
    {1.2344_dec, "1 15/64"},
    {1.2500_dec, "1 1/4"},
    {1.2812_dec, "1 9/32"},
    {1.3125_dec, "1 5/16"},
    {1.3438_dec, "1 11/32"},
    {1.3750_dec, "1 3/8"},
    {1.4062_dec, "1 13/32"},
    {1.4375_dec, "1 7/16"},
    {1.4688_dec, "1 15/32"},
    {1.5000_dec, "1 1/2"},
    // 211-218
    {1.5625_dec, "1 9/16"},
    {1.6250_dec, "1 5/8"},
    {1.6875_dec, "1 11/16"},
    {1.7500_dec, "1 3/4"},
    {1.8125_dec, "1 13/16"},
    {1.8750_dec, "1 7/8"},
    {1.9375_dec, "1 15/16"},
    {2.0000_dec, "2 IN"},
}};

// The sizes the lookup accepts are exactly those from the smallest drill to
// the largest, both included.
inline constexpr Decimal kSmallestDrillSize = 0.0059_dec;
// Compares equal to the last row's 2.0000, which is checked below. A larger drill added to the
// table needs this limit raised with it, or the build stops.
inline constexpr Decimal kLargestDrillSize = 2_dec;

namespace detail {
// Compares each row with the one before it, so the 218 rows make 217 comparisons and the loop
// starts at 1.
constexpr bool drillSizesAscend() {
  for (std::size_t i = 1; i < kDrillTable.size(); ++i) {
    // Equal sizes are refused as well as falling ones: with two rows of one size the search would
    // stop at the first and never reach the second. Neighbours as near as 0.1405 and 0.1406 pass.
    if (kDrillTable[i - 1].size.scaled() >= kDrillTable[i].size.scaled()) return false;
  }
  return true;
}
// Keeps table sizes to four decimals. A remainder other than 0 means that the last digit scaled()
// holds is in use, as a fraction entered without rounding would cause.
constexpr bool drillSizesInTenThousandths() {
  for (const DrillEntry& entry : kDrillTable) {
    if (entry.size.scaled() % 10 != 0) return false;
  }
  return true;
}
constexpr bool drillDesignationsFit() {
  for (const DrillEntry& entry : kDrillTable) {
    // Seven characters is the length of the longest designations, such as "1 11/64". The stored
    // length counts, so the space that ends "1/8 " is included and makes it four.
    if (entry.designation.empty() || entry.designation.size() > 7) return false;
  }
  return true;
}
}  // namespace detail

// The search relies on these: ascending sizes make the first match the only
// one, and with the accepted range ending at the first and the last drill
// every accepted size lies on a drill or strictly between two neighbours.
static_assert(detail::drillSizesAscend());
static_assert(detail::drillSizesInTenThousandths());
static_assert(detail::drillDesignationsFit());
// Ties the lower limit to the first row. If the limit were smaller than the first drill, a size
// between the two would be accepted and yet have no outcome, and callers that dereference the
// search result unchecked would read an empty optional.
static_assert(kDrillTable.front().size == kSmallestDrillSize && kDrillTable.front().designation == "N.97");
// Does the same for the upper limit, where a size above the last drill has no larger neighbour to
// be paired with.
static_assert(kDrillTable.back().size == kLargestDrillSize && kDrillTable.back().designation == "2 IN");

// Entry number 1 to 218, as the drills are numbered in table order.
constexpr const DrillEntry& drillEntry(int number) {
  // Numbers count from 1 and the array from 0, so 117 reads index 116, the drill E&1/4. The index
  // is not checked: 0 would wrap to a huge value and 219 would read past the end, so callers must
  // stay within 1 to 218.
  return kDrillTable[static_cast<std::size_t>(number - 1)];
}

}  // namespace tolvari
