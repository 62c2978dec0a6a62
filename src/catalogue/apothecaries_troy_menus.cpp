#include "catalogue/apothecaries_troy_menus.h"

namespace tolvari {

namespace {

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

constexpr std::array<Conversion, 5> kApothecariesLiquidRows = {{
    {"1", "Minims-Drachms", "  No. of Minims:", dividedBy(60_dec), " No. of Drachms: "},
    {"2", "Drachms-Minims", "  No. of Drachms:", times(60_dec), "   No. of Minims: "},
    {"3", "Drachms-Fluid Ounces", "  No. of Drachms:", dividedBy(8_dec), "No. of Fl.Ounces: "},
    {"4", "Fluid Ounces-Drachms", "No. of Fl.Ounces:", times(8_dec), "  No. of Drachms: "},
    {"5", "Fluid Ounces-Pints", "No. of Fl.Ounces:", dividedBy(16_dec), " Number of Pints: "},
}};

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

constexpr ConversionMenu kApothecariesWeightMenu = {
    "Apothecaries Weight Menu",
    27,
    {
        "1.Grain-Scruple                       5.Dram-Ounce               ",
        spaces(67),
        "2.Scruple-Grain                       6.Ounce-Dram              ",
        spaces(69),
        "3.Scruple-Dram                        7.Ounce-Pound             ",
        spaces(68),
        "4.Dram-Scruple                        8.Pound-Ounce                  ",
        spaces(70),
        spaces(65),
        spaces(65),
        spaces(64),
        spaces(64),
    },
    kApothecariesWeightRows,
};
static_assert(checkMenu(kApothecariesWeightMenu));
static_assert(hasLengths(kApothecariesWeightMenu, 24, {65, 67, 64, 69, 64, 68, 69, 70, 65, 65, 64, 64}));

constexpr ConversionMenu kApothecariesLiquidMenu = {
    "Apothecaries Liquid Measure Menu",
    23,
    {
        "1.Minims-Drachms                      3.Drachms-Fluid Ounces      ",
        spaces(67),
        spaces(64),
        spaces(69),
        "2.Drachms-Minims                      4.Fluid Ounces-Drachms    ",
        spaces(68),
        spaces(69),
        spaces(70),
        "                                      5.Fluid Ounces-Pints       ",
        spaces(65),
        spaces(64),
        spaces(64),
    },
    kApothecariesLiquidRows,
};
// Items 1 and 2 stand at column 5 on rows 6 and 10; items 3, 4 and 5 at column
// 43 on rows 6, 10 and 14.
static_assert(checkMenu(kApothecariesLiquidMenu));
static_assert(hasLengths(kApothecariesLiquidMenu, 32, {66, 67, 64, 69, 64, 68, 69, 70, 65, 65, 64, 64}));

constexpr ConversionMenu kTroyWeightMenu = {
    "Troy Weight Menu",
    30,
    {
        "1.Grains-Pennyweight(DWT.)            5.Ounces-Pounds            ",
        spaces(67),
        "2.Pennyweight-Grains                  6.Pounds-Ounces           ",
        spaces(69),
        "3.Pennyweight-Ounces                  7.Grains-Ounces           ",
        spaces(68),
        "4.Ounces-Pennyweight                  8.Ounces-Grains                ",
        spaces(70),
        spaces(65),
        spaces(65),
        spaces(64),
        spaces(64),
    },
    kTroyWeightRows,
};
static_assert(checkMenu(kTroyWeightMenu));
static_assert(hasLengths(kTroyWeightMenu, 16, {65, 67, 64, 69, 64, 68, 69, 70, 65, 65, 64, 64}));

}  // namespace tolvari
