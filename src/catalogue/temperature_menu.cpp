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
    {"2",
     "Celsius - Fahrenheit",
     "    Deg. Celsius:",
     {times(1.8_dec), plus(32_dec)},
     " Deg. Fahrenheit: ",
     kWithinOneUnit},
    {"3",
     "Fahrenheit - Kelvin",
     " Deg. Fahrenheit:",
     {plus(-32_dec), dividedBy(1.8_dec), plus(273.15_dec)},
     "     Deg. Kelvin: ",
     kWithinOneUnit},
    {"4",
     "Kelvin - Fahrenheit",
     "  Degrees Kelvin:",
     {plus(-273.15_dec), times(1.8_dec), plus(32_dec)},
     " Deg. Fahrenheit: ",
     kWithinOneUnit},
    {"5", "Celsius - Kelvin", " Degrees Celsius:", plus(273.15_dec), "  Degrees Kelvin: "},
    {"6", "Kelvin - Celsius", "  Degrees Kelvin:", plus(-273.15_dec), " Degrees Celsius: "},
}};

}  // namespace

constexpr ConversionMenu kTemperatureMenu = {
    {"Fahrenheit, Celsius, Kelvin Temperature Conversions Menu", 56},
    10,
    {{
        {"                         1.Fahrenheit - Celsius                   ", 66},
        blankLine(67),
        {"                         2.Celsius - Fahrenheit                  ", 65},
        blankLine(69),
        {"                         3.Fahrenheit - Kelvin                   ", 65},
        blankLine(68),
        {"                         4.Kelvin - Fahrenheit                       ", 69},
        blankLine(70),
        {"                         5.Celsius - Kelvin                       ", 66},
        blankLine(65),
        {"                         6.Kelvin - Celsius                       ", 66},
        blankLine(64),
    }},
    kTemperatureRows,
};
// One column of options on every second row, each label from column 30.
static_assert(checkMenu(kTemperatureMenu));

}  // namespace tolvari
