#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// The avoirdupois menu: 20 conversions of avoirdupois weights, areas and capacities.
extern const ConversionMenu kAvoirdupoisMenu;

// The liquid measure menu: 12 conversions from gills to butts.
extern const ConversionMenu kLiquidMeasureMenu;

// The dry measure menu: 10 conversions from pints to bushels and cubic inches.
extern const ConversionMenu kDryMeasureMenu;

}  // namespace tolvari
