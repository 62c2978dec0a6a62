#include "support/terminfo_library.h"

#include <curses.h>
#include <term.h>
#include <unistd.h>

namespace tolvari::testing {

std::optional<LibraryEntry> libraryEntry(const std::string& term, std::initializer_list<const char*> names) {
  int error = 0;
  const int read = setupterm(term.c_str(), STDERR_FILENO, &error);
  if (read != OK) {
    // A type the library refuses (a printing terminal, one of unknown
    // type) may have been read all the same.
    if (cur_term != nullptr) del_curterm(cur_term);
    return std::nullopt;
  }
  LibraryEntry entry;
  entry.colors = tigetnum("colors");
  for (const char* name : names) {
    const char* value = tigetstr(name);
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) entry.strings[name] = value;  // NOLINT
  }
  del_curterm(cur_term);
  return entry;
}

std::string libraryParameters(const std::string& capability, int first, int second) {
  const char* put = tiparm(capability.c_str(), first, second);
  return put == nullptr ? std::string() : std::string(put);
}

}  // namespace tolvari::testing
