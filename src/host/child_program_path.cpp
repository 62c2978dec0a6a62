#include "host/child_program_path.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#ifdef TOLVARI_PORTABLE
#if defined(__APPLE__)
#include <mach-o/dyld.h>
#elif defined(__FreeBSD__)
#include <sys/sysctl.h>
#include <sys/types.h>
#endif
#endif

namespace tolvari::host {

namespace {

bool isFile(const std::string& path);

#ifndef TOLVARI_PORTABLE

// Linux: the system's own link to the running executable.
std::string executablePath() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

#else

// The resolved path of a file, or "" when it has none.
std::string resolved(const std::string& path) {
  char real[PATH_MAX];
  return realpath(path.c_str(), real) != nullptr ? std::string(real) : std::string();
}

// The running executable's path as the system tells it, resolved; "" where
// it cannot.
std::string systemExecutablePath() {
#if defined(__APPLE__)
  char path[PATH_MAX];
  std::uint32_t size = sizeof path;
  return _NSGetExecutablePath(path, &size) == 0 ? resolved(path) : std::string();
#elif defined(__FreeBSD__)
  char path[PATH_MAX];
  std::size_t size = sizeof path;
  int name[] = {CTL_KERN, KERN_PROC, KERN_PROC_PATHNAME, -1};
  return sysctl(name, 4, path, &size, nullptr, 0) == 0 ? resolved(path) : std::string();
#else
  return {};
#endif
}

// The program's path resolved from what it was started as: a name with a
// "/" against the current directory, a bare name against the absolute
// entries of the search path, as the shell found it.
std::string startedFrom(const char* startedAs) {
  if (startedAs == nullptr || *startedAs == '\0') return {};
  const std::string name(startedAs);
  if (name.find('/') != std::string::npos) return resolved(name);
  const char* searchPath = std::getenv("PATH");
  std::string_view entries = searchPath != nullptr ? searchPath : "";
  while (!entries.empty()) {
    const std::string_view entry = entries.substr(0, entries.find(':'));
    entries.remove_prefix(std::min(entries.size(), entry.size() + 1));
    if (entry.empty() || entry.front() != '/') continue;
    const std::string candidate = std::string(entry) + "/" + name;
    if (isFile(candidate) && access(candidate.c_str(), X_OK) == 0) return resolved(candidate);
  }
  return {};
}

std::string noted;

std::string executablePath() { return noted; }

#endif

// The folder holding the running executable (its resolved path), or "" when
// it cannot be told.
std::string executableFolder() {
  const std::string exe = executablePath();
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool isFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// Where the executable's folder F is X/usr/B and X/B is a link to it (bin
// to usr/bin, as on a system whose /bin links to /usr/bin), an install
// through the link put the child programs' folder beside the link: that
// folder from X/B, taken lexically. Nothing for any other folder.
std::optional<std::string> childProgramFolderBesideLink(const std::string& folder) {
  const std::size_t slash = folder.rfind('/');
  if (slash == std::string::npos || slash + 1 == folder.size()) return std::nullopt;
  const std::string usr = folder.substr(0, slash);
  constexpr std::string_view kUsr = "/usr";
  if (!usr.ends_with(kUsr)) return std::nullopt;
  const std::string link = usr.substr(0, usr.size() - kUsr.size()) + folder.substr(slash);
  struct stat status {};
  char resolved[PATH_MAX];
  if (lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
      realpath(link.c_str(), resolved) == nullptr || folder != resolved) {
    return std::nullopt;
  }
  // The child programs' folder relative to the link, its ".." taken lexically.
  std::string place = link;
  std::string_view relative = TOLVARI_CHILD_PROGRAM_FOLDER;
  while (!relative.empty()) {
    const std::string_view part = relative.substr(0, relative.find('/'));
    relative.remove_prefix(std::min(relative.size(), part.size() + 1));
    if (part == "..") {
      place.erase(std::min(place.size(), place.rfind('/')));
    } else if (!part.empty() && part != ".") {
      place += '/';
      place += part;
    }
  }
  return place;
}

}  // namespace

std::optional<std::string> findChildProgramFrom(const std::string& folder, std::string_view fileName) {
  if (folder.empty() || folder.front() != '/' || fileName.empty() ||
      fileName.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string name(fileName);
  for (const std::string& candidate :
       {folder + "/" + name, folder + "/" + TOLVARI_CHILD_PROGRAM_FOLDER + "/" + name}) {
    if (isFile(candidate)) return candidate;
  }
  if (const std::optional<std::string> besideLink = childProgramFolderBesideLink(folder)) {
    if (isFile(*besideLink + "/" + name)) return *besideLink + "/" + name;
  }
  return std::nullopt;
}

std::optional<std::string> findChildProgram(std::string_view fileName) {
  return findChildProgramFrom(executableFolder(), fileName);
}

#ifndef TOLVARI_PORTABLE
void noteExecutable(const char*) {}
#else
void noteExecutable(const char* startedAs) {
  noted = systemExecutablePath();
  if (noted.empty()) noted = startedFrom(startedAs);
}
#endif

}  // namespace tolvari::host
