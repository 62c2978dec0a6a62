/*
 * Runs programs for the install tests in two ways: without a terminal, collecting output through
 * pipes, or by steering a pseudo-terminal through fixed screens. The terminal helpers build on
 * each other's end state: reachMainMenu, then chooseDrillLookup, then lookUpAndLeave. Each reports
 * a screen that fails to appear through its return value, so callers must check it before going
 * on.
 */
#include "install/install_support.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace tolvari::testing {

Ran runWithoutTerminal(const std::string& program, const std::vector<std::string>& arguments) {
  int out[2];
  int err[2];
  // Close-on-exec keeps the pipe ends out of the child, except the copies that dup2 puts on its
  // standard output and error.
  if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  // No controlling terminal either: a session of its own.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The parent must drop its write ends, or the reads below would never see end of file.
  close(out[1]);
  close(err[1]);
  Ran ran;
  if (spawned != 0) {
    close(out[0]);
    close(err[0]);
    return ran;
  }
  pollfd readers[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* texts[2] = {&ran.out, &ran.err};
  int open = 2;
  // Both pipes are polled together so that a child filling one cannot block while the other is
  // read. Ten seconds without output or end of file ends the loop.
  while (open > 0 && poll(readers, 2, 10000) > 0) {
    for (int i = 0; i < 2; ++i) {
      if (readers[i].fd < 0 || readers[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(readers[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(n));
      } else {
        close(readers[i].fd);
        // poll skips a negative descriptor.
        readers[i].fd = -1;
        --open;
      }
    }
  }
  for (const pollfd& reader : readers) {
    if (reader.fd >= 0) close(reader.fd);
  }
  // A child killed here by SIGKILL (9) yields status 128 + 9 = 137.
  if (open > 0) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ran;
}

void copyInto(const std::filesystem::path& file, const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(file, folder / file.filename(),
                             std::filesystem::copy_options::overwrite_existing);
}

bool reachMainMenu(PtyTerminal& terminal) {
  if (!terminal.waitForText(15, 32, "Any key to begin")) return false;
  terminal.send("x");
  return terminal.waitForText(15, 23, "Number of choice or (Q) to quit?");
}

namespace {

// The one child process of pid, or -1.
pid_t onlyChildOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  pid_t child = -1;
  pid_t more = -1;
  // A second number in the list means more than one child, which counts as failure.
  if (!(file >> child) || (file >> more)) return -1;
  return child;
}

}  // namespace

std::string chooseDrillLookup(PtyTerminal& terminal) {
  terminal.send("12\r");
  // Once the prompt shows, the child has already exec'd the drill program, so its exe link names
  // that file, with symbolic links resolved.
  if (!terminal.waitForText(9, 25, "Input decimal size wanted: ")) return {};
  const pid_t child = onlyChildOf(terminal.pid());
  if (child < 0) return {};
  std::error_code error;
  const std::filesystem::path exe =
      std::filesystem::read_symlink("/proc/" + std::to_string(child) + "/exe", error);
  return error ? std::string() : exe.string();
}

bool lookUpAndLeave(PtyTerminal& terminal) {
  terminal.send(".25\r");
  if (!terminal.waitForText(11, 22, "            Exact Match!")) return false;
  if (terminal.text(13, 30, 50) != "Drill size: __ E&1/4") return false;
  // Nothing waits for the effect of this key; the caller waits for the menu or the exit.
  terminal.send("m");
  return true;
}

}  // namespace tolvari::testing
