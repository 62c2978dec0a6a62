#include "host/companion_program.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvari::host {

namespace {

// The folder holding the running executable (its resolved path), or "" when
// it cannot be told.
std::string executableFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

bool isFile(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

std::optional<std::string> findCompanionProgramFrom(const std::string& folder, std::string_view fileName) {
  if (folder.empty() || folder.front() != '/' || fileName.empty() ||
      fileName.find('/') != std::string_view::npos) {
    return std::nullopt;
  }
  const std::string name(fileName);
  for (const std::string& candidate :
       {folder + "/" + name, folder + "/" + TOLVARI_COMPANION_FOLDER + "/" + name}) {
    if (isFile(candidate)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> findCompanionProgram(std::string_view fileName) {
  return findCompanionProgramFrom(executableFolder(), fileName);
}

}  // namespace tolvari::host
