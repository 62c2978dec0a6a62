#include "terminfo_moves.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "codec/terminal_traits.h"
#include "host/terminfo_file.h"

namespace tolvari::bench {

namespace {

bool declares(const char* capability) {
  char* const value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

}  // namespace

BoundTerminal boundTerminalFor(const char* term) {
  const std::optional<codec::TerminfoEntry> entry = host::readTerminfoEntry(term);
  codec::TerminalEnvironment environment;
  environment.term = term;
  environment.utf8Locale = true;
  environment.entry = entry ? &*entry : nullptr;
  const codec::TerminalTraits traits = codec::traitsFor(environment);

  int error = 0;
  if (setupterm(term, STDOUT_FILENO, &error) != OK)
    throw std::runtime_error(std::string("no terminfo entry for ") + term);
  BoundTerminal terminal;
  terminal.colors = traits.colors;
  terminal.erasesInColor = traits.backgroundErase;
  // The renderer's column moves are the measured ones (CHA inside GNU
  // screen); the entry's otherwise.
  terminal.columnAddress = declares("hpa") || traits.columnAddress;
  terminal.lineAddress = declares("vpa");
  terminal.tabs = declares("ht") && tigetnum("it") == 8;
  terminal.reverseIndex = declares("ri");
  del_curterm(cur_term);
  return terminal;
}

}  // namespace tolvari::bench
