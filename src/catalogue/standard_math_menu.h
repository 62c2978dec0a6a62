#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// Main-menu item 1: 36 conversions between customary units.
extern const ConversionMenu kStandardMathMenu;

}  // namespace tolvari
