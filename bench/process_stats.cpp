/*
 * Reads a process's state, CPU time, context switches and peak memory from the text files in
 * /proc, and lists its children the same way. A pid without a readable stat line gives nullopt,
 * and one without a children file an empty list, so a process may end between calls.
 */
#include "process_stats.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tolvari::bench {

std::optional<ProcessReading> readProcess(pid_t pid) {
  const std::string folder = "/proc/" + std::to_string(pid);
  std::ifstream statFile(folder + "/stat");
  std::string stat;
  if (!std::getline(statFile, stat)) return std::nullopt;
  // The command name, in parentheses, may hold spaces: fields count from
  // after its closing parenthesis. Field 3 is the state, 14 and 15 the user
  // and system times.
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(close + 1));
  ProcessReading reading;
  fields >> reading.state;
  std::string skipped;
  // Ten words are dropped here, fields 4 to 13, so the next two extractions land on 14 and 15.
  for (int field = 4; field <= 13; ++field) fields >> skipped;
  long user = 0;
  long system = 0;
  fields >> user >> system;
  reading.cpuTicks = user + system;

  // If the process ends after stat was read, this loop may see no lines; the reading is still
  // returned, with zero switches and peak.
  std::ifstream status(folder + "/status");
  for (std::string line; std::getline(status, line);) {
    std::istringstream words(line);
    std::string name;
    long value = 0;
    words >> name >> value;
    if (name == "VmHWM:") reading.peakKilobytes = value;
    if (name == "voluntary_ctxt_switches:" || name == "nonvoluntary_ctxt_switches:") {
      reading.contextSwitches += value;
    }
  }
  return reading;
}

std::vector<pid_t> childrenOf(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  std::vector<pid_t> children;
  for (pid_t child = 0; file >> child;) children.push_back(child);
  return children;
}

long ticksPerSecond() { return sysconf(_SC_CLK_TCK); }

}  // namespace tolvari::bench
