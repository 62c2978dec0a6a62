#pragma once

#include <optional>
#include <string_view>

#include "codec/terminfo_entry.h"

namespace tolvari::host {

// The terminfo entry of the terminal type term, read from the first place
// that holds one (TERMINFO, ~/.terminfo, TERMINFO_DIRS, the system's
// folders), the places tried one at a time; nothing where no place holds a
// readable entry.
std::optional<codec::TerminfoEntry> readTerminfoEntry(std::string_view term);

}  // namespace tolvari::host
