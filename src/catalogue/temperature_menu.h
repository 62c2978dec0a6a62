#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// Main-menu item 13: the six conversions among Fahrenheit, Celsius and Kelvin.
extern const ConversionMenu kTemperatureMenu;

}  // namespace tolvari
