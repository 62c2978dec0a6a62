#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// The temperature menu: the six conversions among Fahrenheit, Celsius and Kelvin.
extern const ConversionMenu kTemperatureMenu;

}  // namespace tolvari
