/*
 * Defines, as compile-time constants, a table of 36 conversions and the menu that offers them.
 * Each row does its work in one step, a single multiplication or division by a decimal factor.
 * Where that factor is rounded, factorOff records the resulting error in percent beside the closer
 * factor. The sign follows the operation as well as the rounding: 7.48 is slightly below
 * 7.4805195, so multiplying by it in row 34 comes out low (-0.0069) and dividing by it in row 35
 * comes out high (+0.0069). A changed factor or a reversed operation therefore needs its factorOff
 * text worked out again.
 */
#include "catalogue/standard_math_menu.h"

namespace tolvari {

namespace {

// Every factor belongs to its row: rows that reach the same unit by different
// routes keep their own factors (gallons from cubic inches divide by 231,
// from cubic feet multiply by 7.48), the perch of masonry is 24.74 cubic feet
// and the hundredweight is 112 pounds.
constexpr std::array<Conversion, 36> kStandardMathRows = {{
    {"1", "Yards-Miles", "Number of Yards:", dividedBy(1760_dec), "Number of Miles: "},
    {"2", "Miles-Yards", "Number of Miles:", times(1760_dec), "Number of Yards: "},
    {"3", "Yards-Rods", "Number of Yards:", dividedBy(5.5_dec), "Number of Rods: "},
    {"4", "Rods-Yards", " Number of Rods:", times(5.5_dec), "Number of Yards: "},
    {"5", "Feet-Rods", " Number of Feet:", dividedBy(16.5_dec), "Number of Rods: "},
    {"6", "Rods-Feet", " Number of Rods:", times(16.5_dec), "Number of Feet: "},
    {"7", "Rods-Furlongs", " Number of Rods:", dividedBy(40_dec), "No. of Furlongs: "},
    {"8", "Rods-Miles", " Number of Rods:", dividedBy(320_dec), "Number of Miles: "},
    {"9", "Furlongs-Miles", " No. of Furlongs:", dividedBy(8_dec), "Number of Miles: "},
    {"10", "Miles-Nautical Miles", " Number of Miles:", dividedBy(1.15_dec),
     "No. of Naut.Miles: ", factorOff("+0.0678", "1.1507794")},
    {"11", "Nautical Miles-League", "No. of Naut.Miles:", dividedBy(3_dec), "  No. of Leagues: "},
    {"12", "Sq.Yards-Sq.Rods", "No. of Sq. Yards:", dividedBy(30.25_dec), " No. of Sq. Rods: "},
    {"13", "Sq.Rods-Sq.Yards", " No. of Sq. Rods:", times(30.25_dec), "No. of Sq. Yards: "},
    {"14", "Sq.Rods-Rood(R)", " No. of Sq. Rods:", dividedBy(40_dec), "No. of  Roods(R): "},
    {"15", "Rood-Sq.Rods", "No. of  Roods(R):", times(40_dec), " No. of Sq. Rods: "},
    {"16", "Rood-Acre", "No. of  Roods(R):", dividedBy(4_dec), " Number of Acres: "},
    {"17", "Acre-Rood", " Number of Acres:", times(4_dec), " No. of Roods(R): "},
    {"18", "Acre-Quarter Sctn", " Number of Acres:", dividedBy(160_dec), "Quarter Sections: "},
    {"19", "Acre-Sq.Mile", " Number of Acres:", dividedBy(640_dec), "No. of Sq. Miles: "},
    {"20", "Sq.Mile-Acre", "No. of Sq. Miles:", times(640_dec), " Number of Acres: "},
    {"21", "Sq.Mile-Township", "No. of Sq.MIles:", dividedBy(36_dec), "No. of Townships:"},
    {"22", "Cu.Inch-Cu.Foot", "No. of Cu.Inchs:", dividedBy(1728_dec), " No. of Cu.Foot: "},
    {"23", "Cu.Foot-Cu.Inch", " No. of Cu.Foot:", times(1728_dec), "No. of Cu.Inchs: "},
    {"24", "Cu.Foot-Cu.Yard", " No. of Cu.Foot:", dividedBy(27_dec), "No. of Cu.Yards: "},
    {"25", "Cu.Yard-Cu.Feet", "No. of Cu.Yards:", times(27_dec), " No. of Cu.Foot: "},
    {"26", "Cu.Feet-Cord Foot", " No. of Cu.Foot:", dividedBy(16_dec), " No. of Cord Ft: "},
    {"27", "Cord Foot-Cord", " No. of Cord Ft:", dividedBy(8_dec), " Number of Cord: "},
    {"28", "Cu.Foot-Perch", " No. of Cu.Foot:", dividedBy(24.74_dec),
     "Perchs(Masonry): ", factorOff("+0.0404", "24.75")},
    {"29", "Sq.Yards-Acre", " No. of Sq.Yards:", dividedBy(4840_dec), "Number of Acres: "},
    {"30", "Lbs.-Hundredweight", "Number of Pounds:", dividedBy(112_dec), "Hundredweight(CWT):"},
    {"31", "Hundredweight-Ton", "No.Hundredweights:", dividedBy(20_dec), "   Number of Tons: "},
    {"32", "Gallon-Cu.Inch", "  No. of Gallons:", times(231_dec), " No. of Cu.Inchs: "},
    {"33", "Cu.Inch-Gallon", " No. of Cu.Inchs:", dividedBy(231_dec), "  No. of Gallons: "},
    {"34", "Cu.Foot-Gallon", "  No. of Cu.Foot:", times(7.48_dec),
     "  No. of Gallons: ", factorOff("-0.0069", "7.4805195")},
    {"35", "Gallon-Cu.Foot", "  No. of Gallons:", dividedBy(7.48_dec),
     "  No. of Cu.Foot: ", factorOff("+0.0069", "7.4805195")},
    {"36", "Gallon-Pint", "  No. of Gallons:", times(8_dec), " Number of Pints: "},
}};

}  // namespace

constexpr ConversionMenu kStandardMathMenu = {
    {"Standard Math Menu", 18},
    30,
    {{
        {"1.Yards-Miles             13.Sq.Rods-Sq.Yards  25.Cu.Yard-Cu.Feet", 65},
        {"2.Miles-Yards             14.Sq.Rods-Rood(R)   26.Cu.Feet-Cord Foot", 67},
        {"3.Yards-Rods              15.Rood-Sq.Rods      27.Cord Foot-Cord", 64},
        {"4.Rods-Yards              16.Rood-Acre         28.Cu.Foot-Perch      ", 69},
        {"5.Feet-Rods               17.Acre-Rood         29.Sq.Yards-Acre", 63},
        {"6.Rods-Feet               18.Acre-Quarter Sctn 30.Lbs.-Hundredweight", 68},
        {"7.Rods-Furlongs           19.Acre-Sq.Mile      31.Hundredweight-Ton  ", 69},
        {"8.Rods-Miles              20.Sq.Mile-Acre      32.Gallon-Cu.Inch      ", 70},
        {"9.Furlongs-Miles          21.Sq.Mile-Township  33.Cu.Inch-Gallon", 64},
        {"10.Miles-Nautical Miles   22.Cu.Inch-Cu.Foot   34.Cu.Foot-Gallon", 64},
        {"11.Nautical Miles-League  23.Cu.Foot-Cu.Inch   35.Gallon-Cu.Foot", 64},
        {"12.Sq.Yards-Sq.Rods       24.Cu.Foot-Cu.Yard   36.Gallon-Pint", 61},
    }},
    kStandardMathRows,
};
// Three columns of options numbered downwards, from columns 5, 31 and 52.
static_assert(checkMenu(kStandardMathMenu));

}  // namespace tolvari
