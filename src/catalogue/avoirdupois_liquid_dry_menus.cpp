/*
 * Defines the avoirdupois, liquid and dry measure menus as constants that are checked while
 * compiling. A typed choice selects a row, the row's single step turns the entered number into the
 * result, and the screen lines of the same menu show the row's label. Rows with a shortened factor
 * also carry their error and the true factor, while rows that leave the accuracy out count as
 * exact. Row order matters, since a row's choice has to equal its position counted from 1.
 */
#include "catalogue/avoirdupois_liquid_dry_menus.h"

namespace tolvari {

namespace {

// The hundredweight here is 100 pounds, the ton 20 hundredweights, the long
// ton 2240 pounds and the barrel 196 pounds. Acres and hectares, and grains
// and grammes, have a factor for each direction; the other pairs use one
// factor both ways. Acres to hectares is the exact 0.40468564224, a ratio.
constexpr std::array<Conversion, 20> kAvoirdupoisRows = {{
    {"1", "Grains-Ounces", "  No. of Grains:", dividedBy(437.5_dec), "  Number of Oz.: "},
    {"2", "Ounces-Grains", "  No. of Ounces:", times(437.5_dec), "  No. of Grains: "},
    {"3", "Ounces-Pounds", "Number of Oz.'s:", dividedBy(16_dec), "Number of Pounds:"},
    {"4", "Pounds-Ounces", "  No. of Pounds:", times(16_dec), "Number of Oz.'s: "},
    {"5", "Pounds-Hundredweight(CWT)", "Number of Pounds:", dividedBy(100_dec), "  Hundredweights: "},
    {"6", "Pounds-Barrels(BBL)", "Number of Pounds:", dividedBy(196_dec), "Number of Barrels:"},
    {"7", "Hundredweight-Tons", "  Hundredweights:", dividedBy(20_dec), "  Number of Tons: "},
    {"8", "Pounds-Long Tons", "  No. of Pounds:", dividedBy(2240_dec), "No. of Long Tons:"},
    {"9", "Acre-Hectare", "Number of Acres:", times(0.40468564224_ratio), "No. of Hectares: "},
    {"10", "Hectare-Acre", "No. of Hectares:", times(2.471_dec),
     "Number of Acres: ", factorOff("-0.0022", "2.4710538")},
    {"11", "Bushel-Litres", "  No. of Bushels:", times(35.24_dec),
     " Number of Litres:", factorOff("+0.0026", "35.239070")},
    {"12", "Gallons-Litres", "  No. of Gallons:", times(3.785_dec),
     "Number of Litres: ", factorOff("-0.0109", "3.7854118")},
    {"13", "Grain Av.-Grammes", "No. of Grains AV:", times(0.065_dec),
     "Number of Grammes:", factorOff("+0.3103", "0.06479891")},
    {"14", "Grammes-Grains av.", "  No. of Grammes:", times(15.43_dec),
     "No. of Grains AV: ", factorOff("-0.0153", "15.432358")},
    {"15", "Litres-Dry Quarts", "Number of Litres:", times(0.91_dec),
     "No. of Dry Quarts:", factorOff("+0.2111", "0.9080830")},
    {"16", "Dry Quarts-Litres", "No. of DryQuarts:", dividedBy(0.91_dec),
     "Number of Litres: ", factorOff("-0.2107", "0.9080830")},
    {"17", "Litres-Liquid Quarts", "Number of Litres:", times(1.06_dec),
     " No. Liq. Quarts: ", factorOff("+0.3134", "1.0566882")},
    {"18", "Liquid Quarts-Litres", " No. Liq. Quarts:", dividedBy(1.06_dec),
     "Number of Litres: ", factorOff("-0.3124", "1.0566882")},
    {"19", "Ounces Av.-Grammes", "No. of Ounces AV:", times(28.35_dec),
     "  No. of Grammes: ", factorOff("+0.0017", "28.349523")},
    {"20", "Grammes-Ounces Av.", "  No. of Grammes:", dividedBy(28.35_dec),
     "No. of Ounces AV: ", factorOff("-0.0017", "28.349523")},
}};

// A barrel is 31.5 gallons, a hogshead two barrels and a butt two hogsheads, so a butt is 126
// gallons. All these factors fit a Decimal exactly and only the division cuts digits: 100 gallons
// give 3.17460 barrels, and row 8 turns that back into 99.9999 gallons.
constexpr std::array<Conversion, 12> kLiquidMeasureRows = {{
    {"1", "Gills(Gi.)-Pints", "Number of Gills:", dividedBy(4_dec), "Number of Pints: "},
    {"2", "Pints-Gills", "Number of Pints:", times(4_dec), "   No. of Gills: "},
    {"3", "Pints-Quarts", " Number of Pints:", dividedBy(2_dec), "Number of Quarts: "},
    {"4", "Quarts-Pints", "Number of Quarts:", times(2_dec), " Number of Pints: "},
    {"5", "Quarts-Gallons", "Number of Quarts:", dividedBy(4_dec), "Number of Gallons:"},
    {"6", "Gallons-Quarts", "  No. of Gallons:", times(4_dec), "Number of Quarts: "},
    {"7", "Gallons-Barrels(BBL.)", "  No. of Gallons:", dividedBy(31.5_dec), "  No. of Barrels: "},
    {"8", "Barrels-Gallons", " No. of Barrels:", times(31.5_dec), " No. of Gallons: "},
    {"9", "Barrels-Hogheads(HHD.)", " No. of Barrels:", dividedBy(2_dec), "No. of Hogsheads:"},
    {"10", "Hogheads-Barrels", "No. of Hogshead:", times(2_dec), " No. of Barrels: "},
    {"11", "Hogheads-Butts", "No. of Hogshead:", dividedBy(2_dec), "Number of Butts: "},
    {"12", "Butts-Hogheads", " Number of Butts:", times(2_dec), "No. of Hogsheads: "},
}};

// The chain makes a bushel 4 × 2 × 4 × 2 = 64 pints. The 2150.42 cubic inches of a bushel need
// only two decimals, so rows 9 and 10 can use a plain Decimal step instead of a ratio: 1000 cubic
// inches give 0.46502 bushels, cut and not rounded.
constexpr std::array<Conversion, 10> kDryMeasureRows = {{
    {"1", "Pints-Quarts", "Number of Pints:", dividedBy(2_dec), "  No. of Quarts: "},
    {"2", "Quarts-Pints", "   No. of Quarts:", times(2_dec), " Number of Pints: "},
    {"3", "Quarts-Gallons", "  No. of Quarts:", dividedBy(4_dec), "  No. of Gallons: "},
    {"4", "Gallons-Quarts", "  No. of Gallons:", times(4_dec), "   No. of Quarts: "},
    {"5", "Gallons-Peck(Pk.)", "  No. of Gallons:", dividedBy(2_dec), "  Number of Peck: "},
    {"6", "Peck-Gallons", "  Number of Peck:", times(2_dec), "  No. of Gallons: "},
    {"7", "Peck-Bushel(Bu.)", "  Number of Peck:", dividedBy(4_dec), "  No. of Bushels: "},
    {"8", "Bushel-Peck", "  No. of Bushels:", times(4_dec), " Number of Peck: "},
    {"9", "Bushel-Cubic Inchs", " No. of Bushels:", times(2150.42_dec), "No. of Cu. Inchs:"},
    {"10", "Cubic Inchs-Bushel", "No. of Cu. Inch:", dividedBy(2150.42_dec), " No. of Bushels: "},
}};

}  // namespace

// Items n and n + 10 share row n + 5, from columns 5 and 38, so item 14 stands beside item 4 on
// row 9. With ten rows of options in use, no blank lines separate them. Each line is still padded
// to a length chosen for its row: row 7 takes 67 characters here and in the two menus below,
// whether it holds an option or is blank. Keep that length when an option text changes, or a
// different stretch of the main menu stays visible.
constexpr ConversionMenu kAvoirdupoisMenu = {
    {"Avoirdupois Weights & Measures Menu", 35},
    22,
    {{
        {"1.Grains-Ounces                  11.Bushel-Litres                 ", 66},
        {"2.Ounces-Grains                  12.Gallons-Litres                 ", 67},
        {"3.Ounces-Pounds                  13.Grain Av.-Grammes           ", 64},
        {"4.Pounds-Ounces                  14.Grammes-Grains av.               ", 69},
        {"5.Pounds-Hundredweight(CWT)      15.Litres-Dry Quarts           ", 64},
        {"6.Pounds-Barrels(BBL)            16.Dry Quarts-Litres               ", 68},
        {"7.Hundredweight-Tons             17.Litres-Liquid Quarts             ", 69},
        {"8.Pounds-Long Tons               18.Liquid Quarts-Litres              ", 70},
        {"9.Acre-Hectare                   19.Ounces Av.-Grammes           ", 65},
        {"10.Hectare-Acre                  20.Grammes-Ounces Av.           ", 65},
        blankLine(64),
        blankLine(64),
    }},
    kAvoirdupoisRows,
};
// The label search must tell item 1 from item 11. A "1" counts only at the line's start or after a
// space, and only when a point follows, so neither digit of "11." matches choice "1". For a
// shortened factor only the form of the stated error is checked, so a new constant needs its error
// worked out again. Direction matters: 0.91 stands for 0.9080830, so multiplying in row 15 gives
// 0.2111 percent too much, while dividing in row 16 gives 0.2107 percent too little.
static_assert(checkMenu(kAvoirdupoisMenu));

// Items n and n + 6 share row n + 5, on rows 6 to 11. Items 7 to 9 start at column 43 and items 10
// to 12 at column 42, because the extra digit takes one space from the gap.
constexpr ConversionMenu kLiquidMeasureMenu = {
    {"Liquid Measure - Standard Menu", 30},
    25,
    {{
        {"1.Gills(Gi.)-Pints                    7.Gallons-Barrels(BBL.)    ", 65},
        {"2.Pints-Gills                         8.Barrels-Gallons            ", 67},
        {"3.Pints-Quarts                        9.Barrels-Hogheads(HHD.)  ", 64},
        {"4.Quarts-Pints                       10.Hogheads-Barrels             ", 69},
        {"5.Quarts-Gallons                     11.Hogheads-Butts          ", 64},
        {"6.Gallons-Quarts                     12.Butts-Hogheads              ", 68},
        blankLine(69),
        blankLine(70),
        blankLine(65),
        blankLine(65),
        blankLine(64),
        blankLine(64),
    }},
    kLiquidMeasureRows,
};
// The names of items 7-12 all start at column 45.
static_assert(checkMenu(kLiquidMeasureMenu));

// Items n and n + 5 share a row, on rows 6, 8, 10, 12 and 14. The title's two leading spaces are
// part of its text and of its length of 29, so removing them would mean changing the length, and
// the column too if the letters are to stay in place.
constexpr ConversionMenu kDryMeasureMenu = {
    {"  Dry Measure - Standard Menu", 29},
    25,
    {{
        {"1.Pints-Quarts                        6.Peck-Gallons             ", 65},
        blankLine(67),
        {"2.Quarts-Pints                        7.Peck-Bushel(Bu.)        ", 64},
        blankLine(69),
        {"3.Quarts-Gallons                      8.Bushel-Peck             ", 64},
        blankLine(68),
        {"4.Gallons-Quarts                      9.Bushel-Cubic Inchs           ", 69},
        blankLine(70),
        {"5.Gallons-Peck(Pk.)                  10.Cubic Inchs-Bushel       ", 65},
        blankLine(65),
        blankLine(64),
        blankLine(64),
    }},
    kDryMeasureRows,
};
// The title's letters start at column 27; the names of items 6-10 all start at
// column 45.
static_assert(checkMenu(kDryMeasureMenu));

}  // namespace tolvari
