#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tolvari::bench {

// One run of a program answering on standard output, as a script runs it.
struct QueryRun {
  std::int64_t micros = 0;  // from just before the spawn until it has been reaped
  int status = -1;
  std::string out;
};

// Runs the program with the arguments: standard input /dev/null, standard
// output a pipe read to its end, standard error /dev/null.
QueryRun runQuery(const std::string& program, const std::vector<std::string>& arguments);

// The same program's peak resident set (VmHWM) as it exits, read while it is
// held at its exit (traced): a reaped process's ru_maxrss would also count
// the memory of the process it was forked from. Nothing when it cannot be
// traced.
std::optional<long> peakOfQuery(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace tolvari::bench
