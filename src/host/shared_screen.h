#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/text_screen.h"

namespace tolvari::host {

// The screen's cells and cursor in a memory page that the main program hands
// to the drill program it starts, so both draw on one screen as they would on
// a PC's screen memory. The page travels as an inherited file descriptor
// whose number is in the environment variable kVariable. It is a memory file
// sealed against shrinking and growing, so neither program can take the
// memory from under the other; a program joins only such a page, never a
// file that merely looks like one. After joining, nothing on the page is
// trusted: the screen keeps its own cursor (TextScreen) and any byte is a
// valid cell.
class SharedScreen {
 public:
  static constexpr const char* kVariable = "TOLVARI_SCREEN_FD";

  // A new page, blank, on a descriptor above standard error. Nothing (errno
  // set) when the system refuses one.
  static std::unique_ptr<SharedScreen> create();
  // The page the environment names, when it names a sealed memory file of
  // the page's size holding a page.
  static std::unique_ptr<SharedScreen> attach();

  ~SharedScreen();
  SharedScreen(const SharedScreen&) = delete;
  SharedScreen& operator=(const SharedScreen&) = delete;

  ScreenCells& cells();
  // The environment entry ("TOLVARI_SCREEN_FD=n") that names the page to a
  // child started with it.
  std::string environmentEntry() const;

 private:
  struct Page;
  SharedScreen(Page* page, int fd) : page_(page), fd_(fd) {}
  Page* page_;
  int fd_;
};

}  // namespace tolvari::host
