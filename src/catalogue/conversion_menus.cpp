/*
 * Gathers the conversion menus in one table that pairs each with its main-menu item number.
 */
#include "catalogue/conversion_menus.h"

#include "catalogue/apothecaries_troy_menus.h"
#include "catalogue/avoirdupois_liquid_dry_menus.h"
#include "catalogue/metric_menus.h"
#include "catalogue/standard_math_menu.h"
#include "catalogue/temperature_menu.h"

namespace tolvari {

// Look entries up by item, not by index: item 13 sits at index 9. Each entry refers to its menu
// and holds no copy.
const std::array<CatalogueMenu, 10> kConversionMenus = {{
    {1, kStandardMathMenu},
    {2, kMetricMathMenu},
    {3, kStandardMetricMenu},
    {4, kAvoirdupoisMenu},
    {5, kLiquidMeasureMenu},
    {6, kDryMeasureMenu},
    {7, kApothecariesWeightMenu},
    {8, kApothecariesLiquidMenu},
    {9, kTroyWeightMenu},
    {13, kTemperatureMenu},
}};

}  // namespace tolvari
