#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// The metric menu: 10 conversions within the metric system.
extern const ConversionMenu kMetricMathMenu;

// The standard-metric menu: 28 conversions between customary and metric units.
extern const ConversionMenu kStandardMetricMenu;

}  // namespace tolvari
