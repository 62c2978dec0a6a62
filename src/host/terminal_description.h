#pragma once

#include <optional>

#include "codec/terminal_traits.h"
#include "codec/terminfo_entry.h"

namespace tolvari::host {

// The terminal as this process's environment describes it, read once: the
// variables the codec decides by (TERM, COLORTERM, STY, TMUX, the locale's,
// NO_COLOR) and TERM's terminfo entry where a place holds one. Not copied:
// the environment it gives points at the entry it holds.
class TerminalDescription {
 public:
  TerminalDescription();
  TerminalDescription(const TerminalDescription&) = delete;
  TerminalDescription& operator=(const TerminalDescription&) = delete;

  const codec::TerminalEnvironment& environment() const { return environment_; }
  // Whether TERM is set at all (it may be set and empty).
  bool termSet() const { return termSet_; }

 private:
  bool termSet_ = false;
  std::optional<codec::TerminfoEntry> entry_;
  codec::TerminalEnvironment environment_;
};

}  // namespace tolvari::host
