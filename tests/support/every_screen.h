#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/key.h"
#include "support/scripted_device.h"

namespace tolvari::testing {

// One step of a session: the bytes the terminal sends, and the key the
// program reads where they are an extended key's (else the bytes are
// characters, "\r" Enter).
struct SessionStep {
  std::string_view bytes;
  std::optional<Key> extended = {};
};

// The steps that take tolvari through every screen and out: the title, the
// main menu, a conversion, the number error box, both viewers scrolled, the
// Roman error box, the drill program, and "q".
inline constexpr SessionStep kEveryScreen[] = {{"x"},
                                               {"1\r"},
                                               {"1\r"},
                                               {"5\r"},
                                               {"m\r"},
                                               {"1\r"},
                                               {"1\r"},
                                               {"abc\r"},
                                               {"m"},
                                               {"10\r"},
                                               {"\x1b[B", kDown},
                                               {"\x1b[B", kDown},
                                               {"\x1b[A", kUp},
                                               {"\r"},
                                               {"11\r"},
                                               {"\x1b[B", kDown},
                                               {" "},
                                               {"\r"},
                                               {"14\r"},
                                               {"2\r"},
                                               {"10001\r"},
                                               {"x"},
                                               {"m\r"},
                                               {"12\r"},
                                               {".25\r"},
                                               {"m"},
                                               {"q\r"}};

// The first count steps of kEveryScreen as a scripted keyboard's batches,
// one a step.
inline void playEveryScreen(ScriptedDevice& keys, std::size_t count = std::size(kEveryScreen)) {
  for (std::size_t step = 0; step < count; ++step) {
    if (kEveryScreen[step].extended) {
      keys.press({*kEveryScreen[step].extended});
    } else {
      keys.type(kEveryScreen[step].bytes);
    }
  }
}

}  // namespace tolvari::testing
