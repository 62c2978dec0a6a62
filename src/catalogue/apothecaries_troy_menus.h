#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// The apothecaries' weight menu: 8 conversions from grains to pounds.
extern const ConversionMenu kApothecariesWeightMenu;

// The apothecaries' liquid measure menu: 5 conversions from minims to pints.
extern const ConversionMenu kApothecariesLiquidMenu;

// The troy weight menu: 8 conversions among grains, pennyweights, ounces and pounds.
extern const ConversionMenu kTroyWeightMenu;

}  // namespace tolvari
