// Draws random screens on its terminal through the renderer, as the programs
// would for that terminal (its traits from the environment and its terminfo
// entry), one screen for each key it reads: the real-terminal tests read
// every one back.
//
//   renderer_probe SEED STEPS
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "codec/terminal_traits.h"
#include "console/text_screen.h"
#include "host/interruption.h"
#include "host/presenter.h"
#include "host/terminal_description.h"
#include "host/terminal_session.h"
#include "support/random_screens.h"

int main(int argc, char** argv) {
  using namespace tolvari;
  if (argc != 3) return 2;
  std::mt19937 random(static_cast<std::mt19937::result_type>(std::atoi(argv[1])));
  const int steps = std::atoi(argv[2]);
  try {
    const host::TerminalDescription terminal;
    const codec::TerminalTraits traits = codec::traitsFor(terminal.environment());
    host::TerminalSession session(host::ScreenRole::kOwner, traits);
    TextScreen screen;
    host::Presenter presenter(screen, traits, "renderer_probe", host::ScreenRole::kOwner);
    for (int step = 0; step < steps; ++step) {
      if (step > 0) testing::changeAtRandom(screen, random);
      presenter.present();
      char key = 0;
      if (read(STDIN_FILENO, &key, 1) != 1) return 1;
    }
  } catch (const host::ProgramInterrupted&) {
    return 1;
  }
  return 0;
}
