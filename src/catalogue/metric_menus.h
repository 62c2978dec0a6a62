#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// Main-menu item 2: 10 conversions within the metric system.
extern const ConversionMenu kMetricMathMenu;

// Main-menu item 3: 28 conversions between customary and metric units.
extern const ConversionMenu kStandardMetricMenu;

}  // namespace tolvari
