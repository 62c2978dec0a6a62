#include "host/terminfo_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace tolvari::host {

namespace {

// Larger than any compiled entry (the extended format's limit is 32768).
constexpr std::size_t kMostBytes = 65536;

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The file's bytes, up to kMostBytes; nothing unless it is a regular file
// that could be opened and read.
std::optional<std::string> readRegularFile(const std::string& path) {
  // Not blocking, should the place hold a FIFO.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> bytes;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
    std::string buffer(kMostBytes, '\0');
    std::size_t have = 0;
    for (;;) {
      const ssize_t n = read(fd, buffer.data() + have, buffer.size() - have);
      if (n > 0) {
        have += static_cast<std::size_t>(n);
        if (have == buffer.size()) break;
      } else if (n == 0) {
        break;
      } else if (errno != EINTR) {
        have = 0;
        break;
      }
    }
    if (have > 0) {
      buffer.resize(have);
      bytes = std::move(buffer);
    }
  }
  close(fd);
  return bytes;
}

}  // namespace

std::optional<codec::TerminfoEntry> readTerminfoEntry(std::string_view term) {
  const codec::TerminfoPlaces places{variable("TERMINFO"), variable("HOME"), variable("TERMINFO_DIRS")};
  for (const std::string& path : codec::terminfoCandidates(term, places)) {
    const std::optional<std::string> bytes = readRegularFile(path);
    if (!bytes) continue;
    // The first entry found is the terminal's, readable or not, as the
    // terminfo library takes it.
    return codec::parseTerminfo(*bytes);
  }
  return std::nullopt;
}

}  // namespace tolvari::host
