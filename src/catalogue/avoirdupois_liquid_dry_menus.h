#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// Main-menu item 4: 20 conversions of avoirdupois weights, areas and capacities.
extern const ConversionMenu kAvoirdupoisMenu;

// Main-menu item 5: 12 conversions from gills to butts.
extern const ConversionMenu kLiquidMeasureMenu;

// Main-menu item 6: 10 conversions from pints to bushels and cubic inches.
extern const ConversionMenu kDryMeasureMenu;

}  // namespace tolvari
