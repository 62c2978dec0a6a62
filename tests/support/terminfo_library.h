#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>

namespace tolvari::testing {

// The terminfo library itself (ncurses) as the reference of what an entry
// holds and of how its parameters are put in: what it reads of a type's
// entry (setupterm), and a capability with its parameters (tiparm).

// What the library reads of a type's entry: its colours (-1 when it has
// none) and the string capabilities asked for that it has, as they stand,
// delays included. Nothing when the library finds no entry.
struct LibraryEntry {
  int colors = -1;
  std::map<std::string, std::string> strings;
};
std::optional<LibraryEntry> libraryEntry(const std::string& term, std::initializer_list<const char*> names);

// A capability with numeric parameters put in by the library.
std::string libraryParameters(const std::string& capability, int first, int second = 0);

}  // namespace tolvari::testing
