#include "catalogue/temperature_menu.h"

namespace tolvari {

namespace {

// Offsets are always added: the ones taken away are stored negative. The
// Kelvin offset is 273.15. Each multiplication or division truncates before
// the next step, so Fahrenheit to Kelvin keeps the truncated Celsius value.
constexpr std::array<Conversion, 6> kTemperatureRows = {{
    {"1",
     "Fahrenheit - Celsius",
     "Deg. Fahrenheit:",
     {plus(-32_dec), dividedBy(1.8_dec)},
     "   Deg. Celsius: "},
    {"2", "Celsius - Fahrenheit", "    Deg. Celsius:", {times(1.8_dec), plus(32_dec)}, " Deg. Fahrenheit: "},
    {"3",
     "Fahrenheit - Kelvin",
     " Deg. Fahrenheit:",
     {plus(-32_dec), dividedBy(1.8_dec), plus(273.15_dec)},
     "     Deg. Kelvin: "},
    {"4",
     "Kelvin - Fahrenheit",
     "  Degrees Kelvin:",
     {plus(-273.15_dec), times(1.8_dec), plus(32_dec)},
     " Deg. Fahrenheit: "},
    {"5", "Celsius - Kelvin", " Degrees Celsius:", plus(273.15_dec), "  Degrees Kelvin: "},
    {"6", "Kelvin - Celsius", "  Degrees Kelvin:", plus(-273.15_dec), " Degrees Celsius: "},
}};

}  // namespace

constexpr ConversionMenu kTemperatureMenu = {
    "Fahrenheit, Celsius, Kelvin Temperature Conversions Menu",
    10,
    {
        "                         1.Fahrenheit - Celsius                   ",
        spaces(67),
        "                         2.Celsius - Fahrenheit                  ",
        spaces(69),
        "                         3.Fahrenheit - Kelvin                   ",
        spaces(68),
        "                         4.Kelvin - Fahrenheit                       ",
        spaces(70),
        "                         5.Celsius - Kelvin                       ",
        spaces(65),
        "                         6.Kelvin - Celsius                       ",
        spaces(64),
    },
    kTemperatureRows,
};
// One column of options on every second row, each label from column 30.
static_assert(checkMenu(kTemperatureMenu));
static_assert(hasLengths(kTemperatureMenu, 56, {66, 67, 65, 69, 65, 68, 69, 70, 66, 65, 66, 64}));

}  // namespace tolvari
