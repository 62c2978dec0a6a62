#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// Main-menu item 7: 8 conversions from grains to pounds.
extern const ConversionMenu kApothecariesWeightMenu;

// Main-menu item 8: 5 conversions from minims to pints.
extern const ConversionMenu kApothecariesLiquidMenu;

// Main-menu item 9: 8 conversions among grains, pennyweights, ounces and pounds.
extern const ConversionMenu kTroyWeightMenu;

}  // namespace tolvari
