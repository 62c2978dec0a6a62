#include "host/terminfo_file.h"

#include <fcntl.h>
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

// The file's bytes, up to kMostBytes; nothing when it cannot be opened or
// read, or is empty. Not blocking, should the place hold a FIFO; a folder
// fails to read.
std::optional<std::string> readFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  bool failed = false;
  // In pieces on the stack: an entry is a few kilobytes, and the memory the
  // program touches is its for its whole life.
  char piece[4096];
  while (bytes.size() < kMostBytes) {
    const ssize_t n = read(fd, piece, sizeof piece);
    if (n > 0) {
      bytes.append(piece, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      failed = true;
      break;
    }
  }
  close(fd);
  if (failed || bytes.empty()) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<codec::TerminfoEntry> readTerminfoEntry(std::string_view term) {
  const codec::TerminfoPlaces places{variable("TERMINFO"), variable("HOME"), variable("TERMINFO_DIRS")};
  for (const std::string& path : codec::terminfoCandidates(term, places)) {
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) continue;
    // The first entry found is the terminal's, readable or not, as the
    // terminfo library takes it.
    return codec::parseTerminfo(*bytes);
  }
  return std::nullopt;
}

}  // namespace tolvari::host
