/*
 * Runs a companion program to its end and turns its wait status into one exit number; a program
 * that is not found or not started gives nothing.
 */
#include "terminal/child_program.h"

#include <sys/wait.h>

#include <string>

#include "terminal/program_file.h"
#include "terminal/shared_screen.h"

namespace tolvari::terminal {

std::optional<int> ChildPrograms::run(std::string_view fileName) {
  const std::optional<std::string> path = findCompanionProgram(fileName);
  if (!path) return std::nullopt;
  // A string_view need not end in a null, which name.c_str() supplies.
  const std::string name(fileName);
  const std::string setting = screen_ != nullptr ? screen_->environmentEntry() : std::string();
  const auto status = terminal_.runChild(*path, name.c_str(), setting);
  if (screen_ != nullptr) screen_->keepCursorOnScreen();
  if (!status) return std::nullopt;
  if (WIFEXITED(*status)) return WEXITSTATUS(*status);
  // SIGTERM (15), for example, gives 143.
  if (WIFSIGNALED(*status)) return (128 + WTERMSIG(*status)) & 0xFF;
  return std::nullopt;
}

}  // namespace tolvari::terminal
