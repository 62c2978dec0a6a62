#pragma once

#include <cstdio>
#include <memory>
#include <string>

namespace tolvari::testing {

// What a shell command prints on standard output ("" when it cannot run),
// for the reference tools the tests compare with (infocmp, tput).
inline std::string printed(const std::string& command) {
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  if (pipe == nullptr) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
  return out;
}

}  // namespace tolvari::testing
