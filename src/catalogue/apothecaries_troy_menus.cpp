/*
 * Defines three menus of older weight and liquid units as compile-time data. Each menu ties a
 * title and twelve screen lines to a table of rows, and the row whose choice is typed supplies the
 * prompt, the one-step computation and the result label. A menu only views its table through a
 * span, so the tables need static storage. The header has to be included before the definitions:
 * its extern declarations give the constexpr objects external linkage, which they would otherwise
 * lack.
 */
#include "catalogue/apothecaries_troy_menus.h"

namespace tolvari {

namespace {

// A pound is 12 × 8 × 3 × 20 = 5760 grains. Division cuts after five places, so 1 scruple gives
// 0.33333 drams, and row 4 turns that back into 0.99999 scruples.
constexpr std::array<Conversion, 8> kApothecariesWeightRows = {{
    {"1", "Grain-Scruple", "Number of Grain:", dividedBy(20_dec), " No. of Scruple: "},
    {"2", "Scruple-Grain", "  No. of Scruple:", times(20_dec), " Number of Grain: "},
    {"3", "Scruple-Dram", "  No. of Scruple:", dividedBy(3_dec), " Number of Drams: "},
    {"4", "Dram-Scruple", " Number of Drams:", times(3_dec), "  No. of Scruple: "},
    {"5", "Dram-Ounce", " Number of Drams:", dividedBy(8_dec), "Number of Ounces: "},
    {"6", "Ounce-Dram", "Number of Ounces:", times(8_dec), " Number of Drams: "},
    {"7", "Ounce-Pound", "Number of Ounces:", dividedBy(12_dec), "Number of Pounds: "},
    {"8", "Pound-Ounce", "Number of Pounds:", times(12_dec), "Number of Ounces: "},
}};

// A pint is 16 × 8 × 60 = 7680 minims here. Ounces to pints is the one step of the chain without a
// reverse row.
constexpr std::array<Conversion, 5> kApothecariesLiquidRows = {{
    {"1", "Minims-Drachms", "  No. of Minims:", dividedBy(60_dec), " No. of Drachms: "},
    {"2", "Drachms-Minims", "  No. of Drachms:", times(60_dec), "   No. of Minims: "},
    {"3", "Drachms-Fluid Ounces", "  No. of Drachms:", dividedBy(8_dec), "No. of Fl.Ounces: "},
    {"4", "Fluid Ounces-Drachms", "No. of Fl.Ounces:", times(8_dec), "  No. of Drachms: "},
    {"5", "Fluid Ounces-Pints", "No. of Fl.Ounces:", dividedBy(16_dec), " Number of Pints: "},
}};

// Rows 7 and 8 skip the pennyweight, so their 480 must stay the product of 24 and 20 in rows 1 to
// 4.
constexpr std::array<Conversion, 8> kTroyWeightRows = {{
    {"1", "Grains-Pennyweight(DWT.)", "Number of Grain:", dividedBy(24_dec), "No.Pennyweights: "},
    {"2", "Pennyweight-Grains", " No.Pennyweights:", times(24_dec), " Number of Grain: "},
    {"3", "Pennyweight-Ounces", " No.Pennyweights:", dividedBy(20_dec), "Number of Ounces: "},
    {"4", "Ounces-Pennyweight", "Number of Ounces:", times(20_dec), " No.Pennyweights: "},
    {"5", "Ounces-Pounds", "Number of Ounces:", dividedBy(12_dec), "Number of Pounds: "},
    {"6", "Pounds-Ounces", "Number of Pounds:", times(12_dec), "Number of Ounces: "},
    {"7", "Grains-Ounces", "Number of Grains:", dividedBy(480_dec), "Number of Ounces: "},
    {"8", "Ounces-Grains", "Number of Ounces:", times(480_dec), "Number of Grains: "},
}};

}  // namespace

// Items 1 to 4 stand at column 5 and items 5 to 8 at column 43, on rows 6, 8, 10 and 12.
constexpr ConversionMenu kApothecariesWeightMenu = {
    {"Apothecaries Weight Menu", 24},
    27,
    {{
        {"1.Grain-Scruple                       5.Dram-Ounce               ", 65},
        blankLine(67),
        {"2.Scruple-Grain                       6.Ounce-Dram              ", 64},
        blankLine(69),
        {"3.Scruple-Dram                        7.Ounce-Pound             ", 64},
        blankLine(68),
        {"4.Dram-Scruple                        8.Pound-Ounce                  ", 69},
        blankLine(70),
        blankLine(65),
        blankLine(65),
        blankLine(64),
        blankLine(64),
    }},
    kApothecariesWeightRows,
};
// A label must match its option line to the letter, so rename both together. The factors are not
// compared with the labels.
static_assert(checkMenu(kApothecariesWeightMenu));

// Item 5 has 38 spaces before it because a line is written from column 5, which puts the item at
// column 43.
constexpr ConversionMenu kApothecariesLiquidMenu = {
    {"Apothecaries Liquid Measure Menu", 32},
    23,
    {{
        {"1.Minims-Drachms                      3.Drachms-Fluid Ounces      ", 66},
        blankLine(67),
        blankLine(64),
        blankLine(69),
        {"2.Drachms-Minims                      4.Fluid Ounces-Drachms    ", 64},
        blankLine(68),
        blankLine(69),
        blankLine(70),
        {"                                      5.Fluid Ounces-Pints       ", 65},
        blankLine(65),
        blankLine(64),
        blankLine(64),
    }},
    kApothecariesLiquidRows,
};
// Items 1 and 2 stand at column 5 on rows 6 and 10; items 3, 4 and 5 at column
// 43 on rows 6, 10 and 14.
static_assert(checkMenu(kApothecariesLiquidMenu));

// Item 1 fills 26 of the 38 characters before the second column.
constexpr ConversionMenu kTroyWeightMenu = {
    {"Troy Weight Menu", 16},
    30,
    {{
        {"1.Grains-Pennyweight(DWT.)            5.Ounces-Pounds            ", 65},
        blankLine(67),
        {"2.Pennyweight-Grains                  6.Pounds-Ounces           ", 64},
        blankLine(69),
        {"3.Pennyweight-Ounces                  7.Grains-Ounces           ", 64},
        blankLine(68),
        {"4.Ounces-Pennyweight                  8.Ounces-Grains                ", 69},
        blankLine(70),
        blankLine(65),
        blankLine(65),
        blankLine(64),
        blankLine(64),
    }},
    kTroyWeightRows,
};
static_assert(checkMenu(kTroyWeightMenu));

}  // namespace tolvari
