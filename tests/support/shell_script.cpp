/*
 * Runs commands for the tests and captures their output, and writes an sh script that runs a
 * program in a real terminal. Test and script talk through files in one folder: start() creates
 * go, and the script then leaves the terminal settings, the program's pid and its exit status
 * there. The status file comes last, so once waitForExit() returns a value both settings files
 * have been written.
 */
#include "support/shell_script.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace tolvari::testing {

std::string findProgram(const char* name) {
  for (const char* folder : {"/usr/bin", "/bin", "/usr/local/bin"}) {
    const std::string path = std::string(folder) + "/" + name;
    // The folders are tried in this fixed order; PATH plays no part.
    if (access(path.c_str(), X_OK) == 0) return path;
  }
  throw std::runtime_error(std::string(name) + " is not installed");
}

std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream file(path);
  file << text;
}

std::string readFile(const std::string& path) {
  std::ifstream file(path);
  std::ostringstream text;
  // A file that does not exist yields "", which end() and programPid() take as not written yet.
  text << file.rdbuf();
  return text.str();
}

// By posix_spawn, not fork: a sanitized test program maps a great deal of
// memory, and copying its page tables for a fork (then the faults on the
// pages it shares) costs far more than the command it starts. These tests
// start thousands: every look at a real terminal runs tmux. (The tests in
// real terminals took 56 s of CPU time this way with fork, 21 s with it.)
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment, int out,
            int keep) {
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With an empty stdin the command cannot take input meant for the test program.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out, STDERR_FILENO);
  // Onto itself (keep 3) it only clears close-on-exec, so it is kept.
  if (keep >= 0) posix_spawn_file_actions_adddup2(&actions, keep, 3);
  pid_t child = -1;
  // The path is used as given, without a PATH search, and the error is returned rather than left
  // in errno.
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + command[0] + ": " + std::strerror(error));
  return child;
}

std::string run(const std::vector<std::string>& command, const std::vector<std::string>& environment) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = spawn(command, environment, out[1]);
  // While this copy of the write end stayed open, the read below would never see the end of the
  // output.
  close(out[1]);
  std::string printed;
  char bytes[65536];
  // The output is drained before waitpid, since a command that fills the pipe cannot exit until
  // someone reads it.
  for (;;) {
    const ssize_t n = read(out[0], bytes, sizeof bytes);
    if (n > 0) {
      printed.append(bytes, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  close(out[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string line;
    for (const std::string& a : command) line += a + " ";
    throw std::runtime_error("failed: " + line + "\n" + printed);
  }
  return printed;
}

ShellScript::ShellScript(std::string folder, const std::vector<std::string>& program,
                         const std::string& prefix, const std::string& preamble)
    : folder_(std::move(folder)) {
  // The inner sh notes its pid and then becomes the program by exec, so the file names the program
  // itself, whatever the prefix starts. Descriptor 3 gives the program back the terminal as
  // stderr.
  std::string command = prefix + "sh -c 'echo $$ >pid; exec \"$@\" 2>&3 3>&-' sh";
  for (const std::string& word : program) command += " " + shellQuoted(word);
  // Ctrl-C reaches the script too; a caught signal, unlike an ignored one, returns to its default
  // in the program.
  std::string script = "trap : INT\n";
  script += "cd " + shellQuoted(folder_) + "\n";
  script += "echo $$ >shell\n";
  script += preamble;
  // Hides the shell's own messages, which would otherwise land on the screen under test.
  script += "exec 3>&2 2>/dev/null\n";
  script += "while [ ! -e go ]; do sleep 0.01; done\n";
  script += "stty -g >settings-before\n";
  script += command + "\n";
  script += "echo $? >status.new\n";
  script += "stty -g >settings-after\n";
  script += "printf '$ '\n";
  // Renaming shows the file only when complete, so waitForExit() cannot read a half-written
  // status.
  script += "mv status.new status\n";
  // Keeps the terminal open for a look at the final screen, under the pid in the shell file, which
  // end() kills.
  script += "exec sleep 100000\n";
  writeFile(folder_ + "/run", script);
}

std::string ShellScript::commandLine() const { return findProgram("sh") + " " + folder_ + "/run"; }

void ShellScript::start() const { writeFile(folder_ + "/go", ""); }

void ShellScript::end() const {
  if (const std::string shell = readFile(folder_ + "/shell"); !shell.empty()) {
    kill(std::atoi(shell.c_str()), SIGKILL);
  }
  const std::string pid = readFile(folder_ + "/pid");
  // Once status exists the program is gone and its pid may have been reused.
  if (!pid.empty() && !std::filesystem::exists(folder_ + "/status")) kill(std::atoi(pid.c_str()), SIGKILL);
}

std::optional<int> ShellScript::waitForExit(std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!std::filesystem::exists(folder_ + "/status")) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::atoi(readFile(folder_ + "/status").c_str());
}

pid_t ShellScript::programPid() const {
  for (int tries = 0; tries < 1000; ++tries) {
    const std::string pid = readFile(folder_ + "/pid");
    // echo ends the number with a newline, so without one the digits may be incomplete.
    if (!pid.empty() && pid.back() == '\n') return std::atoi(pid.c_str());
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // Reached after 1000 tries 10 ms apart, about 10 seconds.
  return -1;
}

std::string ShellScript::settingsBefore() const { return readFile(folder_ + "/settings-before"); }
std::string ShellScript::settingsAfter() const { return readFile(folder_ + "/settings-after"); }

}  // namespace tolvari::testing
