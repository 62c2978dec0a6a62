/*
 * Gathers what a terminal type can do from two sources: tolvari's own drawing rules and the
 * terminfo entry as ncurses reads it. The first gives the colours, the second most of the moves,
 * and some abilities count when either source has them.
 */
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

// tigetstr returns null for an absent capability and -1 for a name that is no string capability;
// neither counts as declared.
bool declares(const char* capability) {
  char* const value = tigetstr(capability);
  return value != nullptr && value != reinterpret_cast<char*>(-1);
}

}  // namespace

codec::TerminalTraits traitsOfTolvari(const char* term) {
  const std::optional<codec::TerminfoEntry> entry = host::readTerminfoEntry(term);
  codec::TerminalEnvironment environment;
  environment.term = term;
  environment.utf8Locale = true;
  environment.entry = entry ? &*entry : nullptr;
  return codec::traitsFor(environment);
}

BoundTerminal boundTerminalFor(const char* term) {
  const codec::TerminalTraits traits = traitsOfTolvari(term);
  int error = 0;
  // With an error pointer given, setupterm returns on failure; with a null one it would end the
  // process.
  if (setupterm(term, STDOUT_FILENO, &error) != OK)
    throw std::runtime_error(std::string("no terminfo entry for ") + term);
  BoundTerminal terminal;
  terminal.colors = traits.colors;
  // What the entry declares, and what tolvari's measured rules give besides
  // (tmux's repeat, erase and erasing in colour; CHA inside GNU screen).
  terminal.erasesInColor = traits.backgroundErase || tigetflag("bce") > 0;
  terminal.columnAddress = declares("hpa") || traits.columnAddress;
  terminal.lineAddress = declares("vpa");
  // Tab moves are costed with stops every 8 columns, so another spacing counts as no tabs.
  terminal.tabs = declares("ht") && tigetnum("it") == 8;
  terminal.backTab = declares("cbt") && tigetnum("it") == 8;
  terminal.reverseIndex = declares("ri");
  terminal.repeat = declares("rep") || traits.repeat;
  terminal.eraseCharacters = declares("ech") || traits.eraseCharacters;
  terminal.eraseLine = declares("el");
  terminal.eraseDisplay = declares("ed");
  terminal.autoMargin = tigetflag("am") > 0;
  terminal.scrollRegion = declares("csr") && declares("ind");
  terminal.insertDeleteLine = (declares("il1") && declares("dl1")) || (declares("il") && declares("dl"));
  // Frees what setupterm allocated, so the capability queries have to come before it.
  del_curterm(cur_term);
  return terminal;
}

}  // namespace tolvari::bench
