#include "host/companion_program.h"

#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

// Where the executable's folder F is X/usr/B and X/B is a link to it (bin
// to usr/bin, as on a system whose /bin links to /usr/bin), an install
// through the link put the companion folder beside the link: the companion
// folder from X/B, taken lexically. Nothing for any other folder.
std::optional<std::string> companionFolderBesideLink(const std::string& folder) {
  const std::filesystem::path physical(folder);
  const std::filesystem::path usr = physical.parent_path();
  if (usr.filename() != "usr" || physical.filename().empty()) return std::nullopt;
  const std::filesystem::path link = usr.parent_path() / physical.filename();
  struct stat status {};
  char resolved[PATH_MAX];
  if (lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode) ||
      realpath(link.c_str(), resolved) == nullptr || folder != resolved) {
    return std::nullopt;
  }
  return (link / TOLVARI_COMPANION_FOLDER).lexically_normal().string();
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
  if (const std::optional<std::string> besideLink = companionFolderBesideLink(folder)) {
    if (isFile(*besideLink + "/" + name)) return *besideLink + "/" + name;
  }
  return std::nullopt;
}

std::optional<std::string> findCompanionProgram(std::string_view fileName) {
  return findCompanionProgramFrom(executableFolder(), fileName);
}

}  // namespace tolvari::host
