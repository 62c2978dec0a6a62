#pragma once

#include <optional>
#include <string_view>

#include "codec/terminfo_entry.h"

namespace tolvari::host {

// The terminfo entry of the terminal type term, read from the first place
// the database has it (TERMINFO, ~/.terminfo, TERMINFO_DIRS, the system's
// folders); nothing where no readable entry is found. One file is read.
std::optional<codec::TerminfoEntry> readTerminfoEntry(std::string_view term);

}  // namespace tolvari::host
