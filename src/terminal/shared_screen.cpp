/*
 * Keeps the screen's cells in a memory file that two processes map at once, so what one writes the
 * other sees. create makes and fills the page, environmentEntry names its descriptor for a child,
 * and attach in the child reads that name, checks the descriptor and maps the same page.
 */
#include "terminal/shared_screen.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace tolvari::terminal {

// The two leading fields let attach recognise a page laid out as this build lays it out.
struct SharedScreen::Page {
  static constexpr std::uint32_t kMagic = 0x544C5653;  // "TLVS"
  std::uint32_t magic;
  std::uint32_t size;
  ScreenCells cells;
};

std::unique_ptr<SharedScreen> SharedScreen::create() {
  // Not close-on-exec: the child inherits it.
  const int fd = memfd_create("tolvari-screen", 0);
  if (fd < 0) return nullptr;
  void* memory = MAP_FAILED;
  // A new memory file is empty, and touching a mapping beyond the file's end raises SIGBUS, so it
  // gets its size first.
  if (ftruncate(fd, sizeof(Page)) == 0) {
    memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  }
  if (memory == MAP_FAILED) {
    close(fd);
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
  // The whole text must be a number above 2: "5" passes, while "5x", "" and "2" do not.
  if (error != std::errc{} || end != text.data() + text.size() || fd <= STDERR_FILENO) return nullptr;
  struct stat info {};
  // Checked before mapping, so that reading the header cannot run past the file's end.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size != static_cast<off_t>(sizeof(Page))) {
    return nullptr;
  }
  void* memory = mmap(nullptr, sizeof(Page), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  if (memory == MAP_FAILED) return nullptr;
  auto* page = static_cast<Page*>(memory);
  if (page->magic != Page::kMagic || page->size != sizeof(Page)) {
    munmap(memory, sizeof(Page));
    return nullptr;
  }
  return std::unique_ptr<SharedScreen>(new SharedScreen(page, fd));
}

// Ends only this process's hold; the page lives on while another process has it open or mapped.
SharedScreen::~SharedScreen() {
  munmap(page_, sizeof(Page));
  close(fd_);
}

ScreenCells& SharedScreen::cells() { return page_->cells; }

std::string SharedScreen::environmentEntry() const {
  return std::string(kVariable) + "=" + std::to_string(fd_);
}

}  // namespace tolvari::terminal
