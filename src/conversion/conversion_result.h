#pragma once

#include "catalogue/conversion_menu.h"
#include "console/text.h"
#include "entry_area/entry_area.h"
#include "numbers/decimal.h"

namespace tolvari {

// Shown in place of the result field when the result has more than the 12
// integer digits the field can show; 19 characters, the field's width.
inline constexpr std::string_view kResultTooLarge = "   Result too large";
static_assert(kResultTooLarge.size() == entry_area::kResultWidth);

// The 19 characters shown after the result label: the formatted result, or
// kResultTooLarge when the true result is 10^12 or more in magnitude.
Text resultField(const Computation& computation, Decimal x);

}  // namespace tolvari
