#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace tolvari::testing {

// What the harnesses of real terminals share: running the tools that drive
// them, and the real program run in the terminal as a user's shell runs it.

// The path of an installed program, from the system's folders; throws when
// it is not installed.
std::string findProgram(const char* name);

// The text quoted for sh.
std::string shellQuoted(const std::string& text);

void writeFile(const std::string& path, const std::string& text);
// The file's contents; "" when it cannot be read.
std::string readFile(const std::string& path);

// Starts a program with the environment, standard input /dev/null, standard
// output and error the descriptor out; keep: a descriptor it also gets, as
// descriptor 3 (-1 for none). Its pid.
pid_t spawn(const std::vector<std::string>& command, const std::vector<std::string>& environment, int out,
            int keep = -1);

// Runs a command with the environment (standard input /dev/null) and returns
// what it printed on standard output and standard error; throws when it
// fails.
std::string run(const std::vector<std::string>& command, const std::vector<std::string>& environment);

// The program under a small shell script in a folder of the test's own, as
// a shell would run it: the script waits until start() is called, records
// its terminal's settings (stty -g) before and after the program, the
// program's pid and its exit status, then prints a prompt ("$ ") as a shell
// would and sleeps. The shell's own notice of a program ended by a signal is
// left out; the program's standard error is the terminal.
class ShellScript {
 public:
  // program: its path and arguments; prefix: what the command line puts
  // before it ("env -u TERM "); preamble: lines the script runs first.
  ShellScript(std::string folder, const std::vector<std::string>& program, const std::string& prefix = "",
              const std::string& preamble = "");
  ~ShellScript() { end(); }
  ShellScript(const ShellScript&) = delete;
  ShellScript& operator=(const ShellScript&) = delete;

  // The command line that runs the script.
  std::string commandLine() const;
  void start() const;

  // The program's exit status (128 + the signal that ended it), once it has
  // ended.
  std::optional<int> waitForExit(std::chrono::milliseconds limit) const;
  pid_t programPid() const;
  std::string settingsBefore() const;
  std::string settingsAfter() const;
  // Kills the script, so that it writes nothing more, and the program
  // should it still run.
  void end() const;

 private:
  std::string folder_;
};

}  // namespace tolvari::testing
