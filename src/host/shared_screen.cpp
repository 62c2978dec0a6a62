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
  ScreenCells cells;
};

namespace {

// What the page's memory file is sealed against: changing its size, and
// changing the seals.
constexpr int kSeals = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

}  // namespace

std::unique_ptr<SharedScreen> SharedScreen::create() {
  // Not close-on-exec: the child inherits it.
  int fd = memfd_create("tolvari-screen", MFD_ALLOW_SEALING);
  if (fd < 0) return nullptr;
  if (fd <= STDERR_FILENO) {
    // A standard descriptor closed at the start is no place for the page.
    const int above = fcntl(fd, F_DUPFD, STDERR_FILENO + 1);
    close(fd);
    if (above < 0) return nullptr;
    fd = above;
  }
  void* memory = MAP_FAILED;
  if (ftruncate(fd, sizeof(Page)) == 0 && fcntl(fd, F_ADD_SEALS, kSeals) == 0) {
    memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (memory == MAP_FAILED) {
    const int error = errno;
    close(fd);
    errno = error;
    return nullptr;
  }
  Page* page = new (memory) Page{Page::kMagic, sizeof(Page), ScreenCells{}};
  return std::unique_ptr<SharedScreen>(new SharedScreen(page, fd));
}

std::unique_ptr<SharedScreen> SharedScreen::attach() {
  const char* value = std::getenv(kVariable);
  if (value == nullptr) return nullptr;
  const std::string_view text(value);
  int fd = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), fd);
  if (error != std::errc{} || end != text.data() + text.size() || fd <= STDERR_FILENO) return nullptr;
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(sizeof(Page))) {
    return nullptr;
  }
  // Only a memory file takes seals; the page's can never change its size.
  const int seals = fcntl(fd, F_GET_SEALS);
  if (seals < 0 || (seals & (F_SEAL_SHRINK | F_SEAL_GROW)) != (F_SEAL_SHRINK | F_SEAL_GROW)) return nullptr;
  void* memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) return nullptr;
  auto* page = static_cast<Page*>(memory);
  if (page->magic != Page::kMagic || page->size != sizeof(Page)) {
    munmap(memory, sizeof(Page));
    return nullptr;
  }
  return std::unique_ptr<SharedScreen>(new SharedScreen(page, fd));
}

SharedScreen::~SharedScreen() {
  munmap(page_, sizeof(Page));
  close(fd_);
}

ScreenCells& SharedScreen::cells() { return page_->cells; }

std::string SharedScreen::environmentEntry() const {
  return std::string(kVariable) + "=" + std::to_string(fd_);
}

}  // namespace tolvari::host
