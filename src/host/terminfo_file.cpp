#include "host/terminfo_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

namespace tolvari::host {

namespace {

// Larger than any compiled entry (the extended format's limit is 32768).
constexpr std::size_t kMostBytes = 65536;

// Where the system keeps its database, most wanted first.
constexpr std::string_view kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

// A TERM the codec takes for a type's name is one this system can name a
// file by.
static_assert(codec::kLongestTermName <= NAME_MAX);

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
  codec::TerminfoCandidates candidates(
      term, {variable("TERMINFO"), variable("HOME"), variable("TERMINFO_DIRS"), kSystemFolders});
  std::string path;
  while (candidates.next(path)) {
    // A place without a readable file, or with a file that is no entry (cut
    // short, or not one at all), is passed over, as the terminfo library
    // passes it over: a later place may hold the terminal's entry.
    const std::optional<std::string> bytes = readFile(path);
    if (!bytes) continue;
    if (std::optional<codec::TerminfoEntry> entry = codec::parseTerminfo(*bytes)) return entry;
  }
  return std::nullopt;
}

}  // namespace tolvari::host
