#include "host/parent_link.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string_view>

#ifndef TOLVARI_PORTABLE
#include <sys/prctl.h>
#else
#include "host/pipe.h"
#endif

namespace tolvari::host {

#ifndef TOLVARI_PORTABLE

// Linux: the system kills the child as its parent dies; nothing to watch.

ParentLink::~ParentLink() = default;

bool ParentLink::open() { return true; }

std::string ParentLink::environmentEntry() const { return {}; }

bool ParentLink::tieChild(pid_t parent) const {
  // A parent that died before this was set has no one to kill us.
  return prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && getppid() == parent;
}

void ParentLink::childStarted() {}

void watchParent() {}

int watchedParentFd() { return -1; }

bool parentGone() { return false; }

#else

// Portable: a pipe. Its write end is close-on-exec and stays with the
// parent; its read end is the child's, above standard error (where a
// standard descriptor closed at the start can never be), named in its
// environment. Nothing is ever written to it.

namespace {

int watched = -1;

}  // namespace

ParentLink::~ParentLink() {
  if (childEnd_ >= 0) close(childEnd_);
  if (parentEnd_ >= 0) close(parentEnd_);
}

bool ParentLink::open() {
  int ends[2];
  if (!openPipe(ends, false)) return false;
  childEnd_ = ends[0];
  parentEnd_ = ends[1];
  if (childEnd_ <= STDERR_FILENO) {
    const int above = fcntl(childEnd_, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(childEnd_);
    childEnd_ = above;
    if (above < 0) return false;
  }
  return true;
}

std::string ParentLink::environmentEntry() const {
  return std::string(kVariable) + "=" + std::to_string(childEnd_);
}

bool ParentLink::tieChild(pid_t parent) const {
  // The child's end stays open across the exec; the parent's end closes.
  return fcntl(childEnd_, F_SETFD, 0) == 0 && getppid() == parent;
}

void ParentLink::childStarted() {
  close(childEnd_);
  childEnd_ = -1;
}

void watchParent() {
  const char* value = std::getenv(ParentLink::kVariable);
  if (value == nullptr) return;
  const std::string_view text(value);
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc{} || end != text.data() + text.size() || fd <= STDERR_FILENO) return;
  // Only a pipe is a tie; a program this one starts inherits nothing of it.
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISFIFO(info.st_mode) || fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) return;
  const int status = fcntl(fd, F_GETFL);
  if (status < 0 || (status & O_ACCMODE) == O_WRONLY || fcntl(fd, F_SETFL, status | O_NONBLOCK) != 0) return;
  watched = fd;
}

int watchedParentFd() { return watched; }

bool parentGone() {
  char byte = 0;
  const ssize_t n = read(watched, &byte, 1);
  if (n == 0) return true;  // end of file: no one holds the write end
  // A tie that fails to read, or that carries data (no parent writes any),
  // ties nothing: it is watched no more.
  if (n > 0 || (errno != EAGAIN && errno != EINTR)) watched = -1;
  return false;
}

#endif

}  // namespace tolvari::host
