#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvari::host {

// The path of a child program of the running executable (the drill
// program of tolvari), found by its file name in these places only, the first
// one holding the file:
//   1. the folder of the executable itself (as in the build tree);
//   2. the child programs' folder relative to it, ../libexec/tolvari (as
//      installed);
//   3. where the folder, X/usr/bin, is reached through a link X/bin (as on a
//      system whose /bin links to /usr/bin), the child programs' folder
//      relative to the link, X/libexec/tolvari (as installed through the
//      link).
// The executable's folder is that of its resolved path, so a link to it
// elsewhere still finds its own tree. Never the current directory, never the
// search path: no program of the user's choosing runs by accident. Nothing
// when the name holds a "/", when the executable's path cannot be told, or
// when no place holds the file.
std::optional<std::string> findChildProgram(std::string_view fileName);

// Notes what the program was started as (its argv[0]), first thing in main,
// before anything can change the current directory or the search path: on a
// system that cannot tell a running program its own path, the path is that
// name resolved against them at start (search path entries that are not
// absolute left out). Elsewhere it does nothing.
void noteExecutable(const char* startedAs);

// The same search, from a given executable folder.
std::optional<std::string> findChildProgramFrom(const std::string& executableFolder,
                                                std::string_view fileName);

}  // namespace tolvari::host
