#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/text_screen.h"

namespace tolvari::terminal {

// The screen's cells and cursor in a memory page that the main program hands
// to the drill program it starts, so both draw on one screen as they would on
// a PC's screen memory. The page travels as an inherited file descriptor
// whose number is in the environment variable kVariable. After joining,
// nothing on the page is trusted: the screen keeps its own cursor
// (TextScreen) and any byte is a valid cell.
class SharedScreen {
 public:
  static constexpr const char* kVariable = "TOLVARI_SCREEN_FD";

  // A new page, blank. Nothing when the system refuses one.
  static std::unique_ptr<SharedScreen> create();
  // The page the environment names, when it names a valid one.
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

}  // namespace tolvari::terminal
