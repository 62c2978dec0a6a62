#pragma once

#include <cstdint>

namespace tolvari {

// Where control goes when a screen reached from the main menu ends: back to
// the main menu, or out of the program. The screens return it to the one
// loop that runs the program (runScreens); no screen calls another.
enum class Leave : std::uint8_t {
  kMainMenu,
  kQuit,  // clear the screen and end the program with status 0
};

}  // namespace tolvari
