#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/pty_terminal.h"
#include "support/temporary_folder.h"

namespace tolvari::testing {

// The version both programs are built with.
inline constexpr const char* kVersion = TOLVARI_VERSION;

// A program run with no terminal: standard input from /dev/null, standard
// output and error read through pipes.
struct Ran {
  int status = -1;  // the exit status, or 128 + the signal
  std::string out;
  std::string err;
};
Ran runWithoutTerminal(const std::string& program, const std::vector<std::string>& arguments);

// Copies a file into folder (created as needed), keeping its mode.
void copyInto(const std::filesystem::path& file, const std::filesystem::path& folder);

// tolvari, started in a pseudo-terminal, past its title screen to the main
// menu's prompt; false when the screens do not show.
bool reachMainMenu(PtyTerminal& terminal);
// From the main menu, item 12; the path of the drill program that tolvari
// started, once it asks for a size ("" when none did).
std::string chooseDrillLookup(PtyTerminal& terminal);
// In the drill program: one lookup, then "m" back to the main menu.
bool lookUpAndLeave(PtyTerminal& terminal);

}  // namespace tolvari::testing
