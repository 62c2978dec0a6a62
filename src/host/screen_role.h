#pragma once

#include <cstdint>

namespace tolvari::host {

// The part a program plays on the screen the two programs share. The owner
// has the terminal's screen to itself (the alternate screen, left as it was
// found at the end) and offers its screen to the child it starts; a guest
// joins the screen its parent offers and draws on it where the parent left
// off, and leaves it to the parent to show afterwards.
enum class ScreenRole : std::uint8_t {
  kOwner,  // tolvari; the drill program started from a shell
  kGuest,  // the drill program started by tolvari
};

}  // namespace tolvari::host
