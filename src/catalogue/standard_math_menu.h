#pragma once

#include "catalogue/conversion_menu.h"

namespace tolvari {

// The standard math menu: 36 conversions between customary units.
extern const ConversionMenu kStandardMathMenu;

}  // namespace tolvari
