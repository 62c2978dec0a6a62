#pragma once

#include <memory>
#include <optional>
#include <string>

#include "console/text_screen.h"

namespace tolvari::host {

// The screen's cells and cursor in a memory page that the main program hands
// to the drill program it starts, so both draw on one screen as they would on
// a PC's screen memory. The page travels as an inherited file descriptor
// whose number is in the environment variable kVariable; a program joins
// only such a page, never a file that merely looks like one. After joining,
// nothing on the page is trusted: the screen keeps its own cursor
// (TextScreen) and any byte is a valid cell.
//
// Where the system can seal a memory file against shrinking and growing (the
// Linux path), the page is one, mapped by both programs, and neither can take
// the memory from under the other. Elsewhere (the portable path) the page is
// an unlinked temporary file that the child could shrink or grow: the owner
// never maps it, but keeps its screen in memory of its own, writes it to the
// page before a child starts (offer) and reads the child's drawing back from
// it (takeBack), reads that cannot fault whatever the file's size.
class SharedScreen {
 public:
  static constexpr const char* kVariable = "TOLVARI_SCREEN_FD";

  // A new page, blank, on a descriptor above standard error. Nothing when
  // the system refuses one, or where the page could not be shared (a
  // portable page must be a file that keeps no name and can be mapped
  // shared, as the child joins it): problem then says why, in words for
  // the user.
  static std::unique_ptr<SharedScreen> create(std::string* problem = nullptr);
  // The page the environment names, when it names a page as create() makes
  // them (of the page's size, sealed or unlinked, holding a page).
  static std::unique_ptr<SharedScreen> attach();

  ~SharedScreen();
  SharedScreen(const SharedScreen&) = delete;
  SharedScreen& operator=(const SharedScreen&) = delete;

  ScreenCells& cells();
  // The owner, before it starts a child: the page holds the owner's screen,
  // at the page's size. False (errno set) when the page cannot be made so:
  // no child may be given it then.
  bool offer();
  // The owner, while its child runs and after it ended: its screen is what
  // the child drew on the page. False when the page is no longer whole (its
  // size was changed): the owner's screen is then left as it was, and what
  // the terminal shows is unknown.
  bool takeBack();
  // Whether a child joined the page since it was last offered, as far as
  // the owner has taken it back: a child that did not drew on a screen of
  // its own, and owned the terminal meanwhile.
  bool joined() const;
  // The environment entry ("TOLVARI_SCREEN_FD=n") that names the page to a
  // child started with it.
  std::string environmentEntry() const;

 private:
  struct Page;
  SharedScreen(Page* page, int fd, bool mapped) : page_(page), fd_(fd), mapped_(mapped) {}
  Page* page_;
  int fd_;
  // Whether page_ is the page itself, or the owner's own copy of it.
  bool mapped_;
};

}  // namespace tolvari::host
