#include "host/shared_screen.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace tolvari::host {

struct SharedScreen::Page {
  static constexpr std::uint32_t kMagic = 0x544C5653;  // "TLVS"
  std::uint32_t magic;
  std::uint32_t size;
  // 0 when the owner offers the page; a guest that joins sets it.
  std::uint32_t joined;
  ScreenCells cells;
};

namespace {

// Closes fd keeping errno; -1, for returning.
int closeKeepingError(int fd) {
  const int error = errno;
  close(fd);
  errno = error;
  return -1;
}

#ifndef TOLVARI_PORTABLE

// The Linux path: a memory file sealed against changing its size, and
// against changing the seals. Both programs map it.
constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;
constexpr bool kOwnerMaps = true;

// The page's file, size bytes long and sealed; -1 (errno set) when refused.
// Not close-on-exec: the child inherits it.
int newPageFile(off_t size, std::string&) {
  const int fd = memfd_create("tolvari-screen", MFD_ALLOW_SEALING);
  if (fd < 0) return -1;
  if (ftruncate(fd, size) != 0 || fcntl(fd, F_ADD_SEALS, kSeals) != 0) return closeKeepingError(fd);
  return fd;
}

// The file's status. The C library's fstat hands the kernel an empty path
// from the library's own constant data: the kernel reading it pages in 64 kB
// of that data, which nothing else here reads. The same call, with an empty
// path of this program's own, pages in none of it.
bool statusOf(int fd, struct stat& info) { return fstatat(fd, "", &info, AT_EMPTY_PATH) == 0; }

// Whether a regular file of the page's size is a page's file: only a memory
// file takes seals, and the page's can never change its size.
bool isPageFile(int fd, const struct stat&) {
  const int seals = fcntl(fd, F_GET_SEALS);
  return seals >= 0 && (seals & (F_SEAL_SHRINK | F_SEAL_GROW)) == (F_SEAL_SHRINK | F_SEAL_GROW);
}

#else

// The portable path: a temporary file, unlinked at once, in $TMPDIR (else
// /tmp). Without seals the child can change its size, so the owner never
// maps it (a mapped page shrunk under it would fault); it reads and writes
// the page as a file instead.
constexpr bool kOwnerMaps = false;

// The file's status.
bool statusOf(int fd, struct stat& info) { return fstat(fd, &info) == 0; }

// Whether a regular file of the page's size is a page's file: one with no
// name left, as only a page made here (or a file a program deleted while
// holding it) is.
bool isPageFile(int, const struct stat& info) { return info.st_nlink == 0; }

// The page's file, size bytes long; -1 when refused, with errno set, or
// with the problem said when the folder's file system cannot share the file
// as a page (the drill program could not join it, and would draw on a
// screen of its own). Not close-on-exec: the child inherits it.
int newPageFile(off_t size, std::string& problem) {
  const char* variable = std::getenv("TMPDIR");
  const std::string folder = variable != nullptr && *variable != '\0' ? variable : "/tmp";
  std::string name = folder + "/tolvari-screen.XXXXXX";
  const int fd = mkstemp(name.data());
  if (fd < 0) return -1;
  if (unlink(name.c_str()) != 0 || ftruncate(fd, size) != 0) return closeKeepingError(fd);
  // As the drill program will join it: a file with no name left (NFS
  // renames an open file it is told to delete), mapped shared (FUSE with
  // direct_io cannot). Unmapped at once, untouched: the owner never keeps
  // the page mapped.
  struct stat info {};
  if (!statusOf(fd, info)) return closeKeepingError(fd);
  if (!isPageFile(fd, info)) {
    problem = "its file in " + folder + " keeps a name once deleted; set TMPDIR to a local folder";
    return closeKeepingError(fd);
  }
  void* mapped = mmap(nullptr, static_cast<std::size_t>(size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (mapped == MAP_FAILED) {
    problem = "its file in " + folder + " cannot be mapped (" + std::strerror(errno) +
              "); set TMPDIR to a local folder";
    return closeKeepingError(fd);
  }
  munmap(mapped, static_cast<std::size_t>(size));
  return fd;
}

#endif

// fd moved above standard error, where a standard descriptor closed at the
// start can never be; -1 (errno set) when refused.
int aboveStandardError(int fd) {
  if (fd > STDERR_FILENO) return fd;
  const int above = fcntl(fd, F_DUPFD, STDERR_FILENO + 1);
  if (above < 0) return closeKeepingError(fd);
  close(fd);
  return above;
}

// Reads or writes the whole of bytes at the start of the file; false (errno
// set) when fewer came.
template <typename Transfer, typename Bytes>
bool transferWhole(Transfer transfer, int fd, Bytes* bytes, std::size_t size) {
  ssize_t n = 0;
  while ((n = transfer(fd, bytes, size, 0)) < 0 && errno == EINTR) {
  }
  if (n == static_cast<ssize_t>(size)) return true;
  if (n >= 0) errno = EIO;
  return false;
}

bool hasSize(int fd, off_t size) {
  struct stat info {};
  return statusOf(fd, info) && info.st_size == size;
}

}  // namespace

std::unique_ptr<SharedScreen> SharedScreen::create(std::string* problem) {
  std::string unshareable;
  const auto refused = [&]() -> std::unique_ptr<SharedScreen> {
    if (problem != nullptr) *problem = unshareable.empty() ? std::strerror(errno) : unshareable;
    return nullptr;
  };
  const int fd = newPageFile(sizeof(Page), unshareable);
  const int page = fd < 0 ? -1 : aboveStandardError(fd);
  if (page < 0) return refused();
  const Page blank{Page::kMagic, sizeof(Page), 0, ScreenCells{}};
  if (!kOwnerMaps) {
    std::unique_ptr<SharedScreen> screen(new SharedScreen(new Page(blank), page, false));
    if (screen->offer()) return screen;
    const int error = errno;
    screen.reset();
    errno = error;
    return refused();
  }
  void* memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, page, 0);
  if (memory == MAP_FAILED) {
    closeKeepingError(page);
    return refused();
  }
  return std::unique_ptr<SharedScreen>(new SharedScreen(new (memory) Page(blank), page, true));
}

std::unique_ptr<SharedScreen> SharedScreen::attach() {
  const char* value = std::getenv(kVariable);
  if (value == nullptr) return nullptr;
  const std::string_view text(value);
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc{} || end != text.data() + text.size() || fd <= STDERR_FILENO) return nullptr;
  struct stat info {};
  if (!statusOf(fd, info) || !S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(sizeof(Page)) ||
      !isPageFile(fd, info)) {
    return nullptr;
  }
  void* memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) return nullptr;
  auto* page = static_cast<Page*>(memory);
  if (page->magic != Page::kMagic || page->size != sizeof(Page)) {
    munmap(memory, sizeof(Page));
    return nullptr;
  }
  page->joined = 1;
  return std::unique_ptr<SharedScreen>(new SharedScreen(page, fd, true));
}

SharedScreen::~SharedScreen() {
  if (mapped_) {
    munmap(page_, sizeof(Page));
  } else {
    delete page_;
  }
  close(fd_);
}

ScreenCells& SharedScreen::cells() { return page_->cells; }

bool SharedScreen::offer() {
  page_->joined = 0;
  if (mapped_) return true;
  // A page the last child shrank or grew has its size again; writing all
  // of it makes it whole.
  if (ftruncate(fd_, sizeof(Page)) != 0 || !transferWhole(pwrite, fd_, page_, sizeof(Page))) return false;
  if (hasSize(fd_, sizeof(Page))) return true;
  errno = EIO;
  return false;
}

bool SharedScreen::takeBack() {
  if (mapped_) return true;
  // Read into a copy first: a short read leaves the screen as it was.
  Page drawn{};
  if (!transferWhole(pread, fd_, &drawn, sizeof drawn) || !hasSize(fd_, sizeof(Page))) return false;
  page_->joined = drawn.joined;
  page_->cells = drawn.cells;
  return true;
}

bool SharedScreen::joined() const { return page_->joined != 0; }

std::string SharedScreen::environmentEntry() const {
  return std::string(kVariable) + "=" + std::to_string(fd_);
}

}  // namespace tolvari::host
