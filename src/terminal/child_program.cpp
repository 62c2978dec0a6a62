#include "terminal/child_program.h"

#include <limits.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "terminal/shared_screen.h"

namespace tolvari::terminal {

namespace {

// The folder holding the running executable, or "" when it cannot be told.
std::string executableFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  const std::string exe(path, static_cast<std::size_t>(n));
  const std::size_t slash = exe.rfind('/');
  return slash == std::string::npos ? std::string() : exe.substr(0, slash);
}

}  // namespace

std::optional<int> ChildPrograms::run(std::string_view fileName) {
  const std::string folder = executableFolder();
  if (folder.empty() || fileName.find('/') != std::string_view::npos) return std::nullopt;
  const std::string name(fileName);
  const std::string setting = screen_ != nullptr ? screen_->environmentEntry() : std::string();
  const auto status = terminal_.runChild(folder + "/" + name, name.c_str(), setting);
  if (screen_ != nullptr) screen_->keepCursorOnScreen();
  if (!status) return std::nullopt;
  if (WIFEXITED(*status)) return WEXITSTATUS(*status);
  if (WIFSIGNALED(*status)) return (128 + WTERMSIG(*status)) & 0xFF;
  return std::nullopt;
}

}  // namespace tolvari::terminal
