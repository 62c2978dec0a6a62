/*
 * Gathers what the environment variables say of the terminal and, when TERM is not empty, looks up
 * its terminfo entry.
 */
#include "host/terminal_description.h"

#include <cstdlib>
#include <string_view>

#include "host/terminfo_file.h"

namespace tolvari::host {

namespace {

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable reads as an empty one, so termSet_ has to ask getenv itself.
  return value != nullptr ? value : "";
}

}  // namespace

TerminalDescription::TerminalDescription() : termSet_(std::getenv("TERM") != nullptr) {
  environment_.term = variable("TERM");
  environment_.colorTerm = variable("COLORTERM");
  environment_.screenSession = variable("STY");
  environment_.tmux = variable("TMUX");
  environment_.utf8Locale = codec::localeIsUtf8(variable("LC_ALL"), variable("LC_CTYPE"), variable("LANG"));
  // NO_COLOR set to nothing counts as unset.
  environment_.noColor = !variable("NO_COLOR").empty();
  if (!environment_.term.empty()) entry_ = readTerminfoEntry(environment_.term);
  // Points into this object's own entry_, so it must not outlive it.
  environment_.entry = entry_ ? &*entry_ : nullptr;
}

}  // namespace tolvari::host
