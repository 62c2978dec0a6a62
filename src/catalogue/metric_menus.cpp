/*
 * Defines the metric menu and the standard-metric menu, whose conversions each take one step. A
 * factor that fits five decimals is applied as a Decimal, while a longer one is a ratio,
 * multiplied and divided in a single step so that only the final result is cut. Dividing by a
 * ratio multiplies by its inverse: 100 cubic centimetres divided by 16.387064 give 6.10237 cubic
 * inches. Shortened factors carry their stated error, and the sign turns round with the direction,
 * as with 1.09 yards to the metre, which gives too few yards in item 5 and too many metres in item
 * 6.
 */
#include "catalogue/metric_menus.h"

namespace tolvari {

namespace {

// Every factor is a power of ten, so multiplying only moves the decimal point, while dividing can
// push digits past the fifth place, where they are dropped: 12.345 metres give 0.01234 kilometres,
// not 0.01235. Rows 5 and 6 have no reverse row; the others form pairs that use the same factor
// both ways.
constexpr std::array<Conversion, 10> kMetricMathRows = {{
    {"1", "Millimetres-Centimetres", "No. Millimetres:", dividedBy(10_dec), "No. Centimetres: "},
    {"2", "Centimetres-Millimetres", "No. Centimetres:", times(10_dec), "No. Millimetres: "},
    {"3", "Centimetres-Metres", "No. Centimetres:", dividedBy(100_dec), "  No. of Metres: "},
    {"4", "Metres-Centimetres", "  No. of Metres:", times(100_dec), "No. Centimetres: "},
    {"5", "Metres-Kilometres", "  No. of Metres:", dividedBy(1000_dec), " No. Kilometres: "},
    {"6", "Grammes-Kilogrammes", " No. of Grammes:", dividedBy(1000_dec), "No. Kilogrammes: "},
    {"7", "Centilitres-Litres", "No. Centilitres:", dividedBy(100_dec), "  No. of Litres: "},
    {"8", "Litres-Centilitres", "  No. of Litres:", times(100_dec), "No. Centilitres: "},
    {"9", "Litres-Cubic Centimetres", "  No. of Litres:", times(1000_dec), "Cu. Centimetres: "},
    {"10", "Cubic Centimetres-Litres", "Cu. Centimetres:", dividedBy(1000_dec), "  No. of LItres: "},
}};

// Most pairs use one factor both ways, multiplying one way and dividing the
// other. The pairs 21/22, 23/24 and 25/26 have a factor for each direction.
// Inches and millimetres, cubic inches with cubic centimetres and litres,
// grains to grammes and grammes to ounces use the exact factors (25.4,
// 16.387064, 0.06479891, 28.349523125); those of more than five decimals are
// ratios, applied in one exact step. The gallon of 15 and 16 is the imperial
// gallon.
constexpr std::array<Conversion, 28> kStandardMetricRows = {{
    {"1", "Inch-Centimetres", "Number of Inchs:", times(2.54_dec), "No. Centimetres: "},
    {"2", "Centimetres-Inchs", "No. Centimetres:", dividedBy(2.54_dec), "Number of Inchs: "},
    {"3", "Inch-Millimetres", "Number of Inchs:", times(25.4_dec), "No. Millimetres: "},
    {"4", "Millimetres-Inchs", "No. Millimetres:", dividedBy(25.4_dec), "Number of Inchs: "},
    {"5", "Metres-Yards", "Number of Metres:", times(1.09_dec),
     "Number of Yards: ", factorOff("-0.3304", "1.0936133")},
    {"6", "Yards-Metres", "Number of Yards:", dividedBy(1.09_dec),
     "Number of Metres:", factorOff("+0.3315", "1.0936133")},
    {"7", "Metres-Feet", "Number of Metres:", times(3.28_dec),
     "  Number of Feet: ", factorOff("-0.0256", "3.2808399")},
    {"8", "Feet-Metres", " Number of Feet:", dividedBy(3.28_dec),
     "Number of Metres:", factorOff("+0.0256", "3.2808399")},
    {"9", "Kilometres-Miles", " No. Kilometres:", times(0.621_dec),
     "Number of Miles: ", factorOff("-0.0597", "0.6213712")},
    {"10", "Miles-Kilometres", "Number of Miles:", dividedBy(0.621_dec),
     " No. Kilometres: ", factorOff("+0.0598", "0.6213712")},
    {"11", "Pounds-Grammes", "Number of Pounds:", times(454_dec),
     "Number of Grammes:", factorOff("+0.0899", "453.59237")},
    {"12", "Grammes-Pounds", "  No. of Grammes:", dividedBy(454_dec),
     "Number of Pounds: ", factorOff("-0.0898", "453.59237")},
    {"13", "Kilograms-Pounds", "No. of Kilograms:", times(2.2_dec),
     "Number of Pounds: ", factorOff("-0.2097", "2.2046226")},
    {"14", "Pounds-Kilograms", "Number of Pounds:", dividedBy(2.2_dec),
     "No. of Kilograms: ", factorOff("+0.2101", "2.2046226")},
    {"15", "Litres-Gallons", "Number of Litres:", times(0.22_dec),
     "Number of Gallons:", factorOff("+0.0140", "0.2199692")},
    {"16", "Gallons-Litres", "  No. of Gallons:", dividedBy(0.22_dec),
     "Number of Litres: ", factorOff("-0.0140", "0.2199692")},
    {"17", "Sq.Centimetres-Sq.Inch", "  Sq.Centimetres:", times(0.155_dec),
     " No. of Sq.Inchs: ", factorOff("-0.0002", "0.1550003")},
    {"18", "Sq.Inch-Sq.Centimetres", " No. of Sq.Inchs:", dividedBy(0.155_dec),
     "  Sq.Centimetres: ", factorOff("+0.0002", "0.1550003")},
    {"19", "Cu.Centimetres-Cu.Inch", "  Cu.Centimetres:", dividedBy(16.387064_ratio), "No. of Cu. Inchs: "},
    {"20", "Cu.Inch-Cu.Cent.", "No. of Cu. Inchs:", times(16.387064_ratio), " Cu. Centimetres: "},
    {"21", "Cu.Inch-Litres", "No. of Cu.Inchs:", times(0.016387064_ratio), "   No. of Litres:"},
    {"22", "Litres-Cu.Inch", "  No. of LItres:", times(61.02_dec),
     "No. of Cu.Inchs: ", factorOff("-0.0061", "61.023744")},
    {"23", "Grammes-Grains", " No. of Grammes:", times(15.43_dec),
     "  No. of Grains: ", factorOff("-0.0153", "15.432358")},
    {"24", "Grains-Grammes", "  No. of Grains:", times(0.06479891_ratio), " No. of Grammes: "},
    // Item 25's option runs on to the next line with "Av'dupois".
    {"25", "Grams-Ounces", " No. of Grammes:", dividedBy(28.349523125_ratio), " No. of Oz. Av.: "},
    {"26", "Ounces Av'-grams", " No. of Oz. Av.:", times(28.35_dec),
     " No. of Grammes: ", factorOff("+0.0017", "28.349523")},
    {"27", "Barleycorn-Inch", "No. Barleycorns:", dividedBy(3_dec), "Number of Inchs: "},
    {"28", "Inch-Barleycorn", "   No. of Inchs:", times(3_dec), "No. Barleycorns: "},
}};

}  // namespace

// Items n and n + 5 share a row, on rows 6, 8, 10, 12 and 14. Items 6 to 9 start at column 42 and
// item 10 at column 41, which keeps the names in line. Several lines have other lengths than the
// same rows of the menu below: row 10 takes 63 characters here and 64 there. Lines can therefore
// not be copied between the two without adjusting their padding. Item 10 ends at column 67, which
// leaves a single trailing space in its line of 64.
constexpr ConversionMenu kMetricMathMenu = {
    {"  Metric Math Menu", 18},
    28,
    {{
        {"1.Millimetres-Centimetres            6.Grammes-Kilogrammes       ", 65},
        blankLine(67),
        {"2.Centimetres-Millimetres            7.Centilitres-Litres       ", 64},
        blankLine(69),
        {"3.Centimetres-Metres                 8.Litres-Centilitres      ", 63},
        blankLine(68),
        {"4.Metres-Centimetres                 9.Litres-Cubic Centimetres      ", 69},
        blankLine(70),
        {"5.Metres-Kilometres                 10.Cubic Centimetres-Litres ", 64},
        blankLine(66),
        blankLine(66),
        blankLine(66),
    }},
    kMetricMathRows,
};
// The title's letters start at column 30; the names of items 6-10 all start at
// column 44.
static_assert(checkMenu(kMetricMathMenu));

constexpr ConversionMenu kStandardMetricMenu = {
    {"Standard-Metric Conversions Menu", 32},
    25,
    {{
        {"1.Inch-Centimetres  11.Pounds-Grammes          20.Cu.Inch-Cu.Cent.", 66},
        {"2.Centimetres-Inchs 12.Grammes-Pounds          21.Cu.Inch-Litres   ", 67},
        {"3.Inch-Millimetres  13.Kilograms-Pounds        22.Litres-Cu.Inch", 64},
        {"4.Millimetres-Inchs 14.Pounds-Kilograms        23.Grammes-Grains     ", 69},
        {"5.Metres-Yards      15.Litres-Gallons          24.Grains-Grammes", 64},
        {"6.Yards-Metres      16.Gallons-Litres          25.Grams-Ounces      ", 68},
        {"7.Metres-Feet       17.Sq.Centimetres-Sq.Inch          Av'dupois     ", 69},
        {"8.Feet-Metres       18.Sq.Inch-Sq.Centimetres  26.Ounces Av'-grams    ", 70},
        {"9.Kilometres-Miles  19.Cu.Centimetres-Cu.Inch  27.Barleycorn-Inch", 65},
        {"10.Miles-Kilometres                            28.Inch-Barleycorn", 65},
        blankLine(64),
        blankLine(64),
    }},
    kStandardMetricRows,
};
// Three columns of options numbered downwards, from columns 5, 25 and 52; the
// continuation "Av'dupois" of item 25 stands at column 60 of row 12.
static_assert(checkMenu(kStandardMetricMenu));

}  // namespace tolvari
