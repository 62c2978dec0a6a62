// The renderer's every sequence (moves, colours, repeats, erasing, the
// line-drawing set) against real tmux and GNU screen: random screens drawn
// through it, for each terminal as the programs would draw for it, must show
// cell for cell, cursor included.
#include <gtest/gtest.h>

#include <random>

#include "support/random_screens.h"
#include "support/tmux_terminal.h"

namespace tolvari {
namespace {

using codec::ColorMode;
using codec::GlyphSet;
using testing::Rendition;
using testing::TmuxTerminal;

// Given to the probe on its command line as well as used in the loop below, so that both sides
// count the same number of screens. If they disagreed, one would wait for the other or the exit
// check would fail.
constexpr int kSteps = 60;

// One terminal to try: where the probe runs, the TERM and LANG it is given, and the glyphs and
// colours the model is then compared in. The rendition is an expectation only and is not passed to
// the probe, which has to arrive at it from its environment.
struct ProbeCase {
  const char* name;
  TmuxTerminal::Host host;
  const char* term;
  const char* lang;
  Rendition rendition;
};

// Googletest finds this by argument-dependent lookup and names the case in its messages; without
// it a failing case would be printed as raw bytes.
void PrintTo(const ProbeCase& c, std::ostream* out) { *out << c.name; }

class RendererInARealTerminal : public ::testing::TestWithParam<ProbeCase> {};

// The probe and the test each build the same series of screens from one seed, and a Space moves
// the probe on once its current screen has been checked. Nothing but the seed, the step count and
// the keys passes from the test to the probe.
TEST_P(RendererInARealTerminal, ShowsEveryRandomScreen) {
  const ProbeCase& c = GetParam();
  for (const int seed : {1, 2}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TmuxTerminal::Options options;
    options.host = c.host;
    options.term = c.term;
    options.environment = {std::string("LANG=") + c.lang};
    options.command = {testing::builtProgramFolder() + "/renderer_probe", std::to_string(seed),
                       std::to_string(kSteps)};
    TmuxTerminal terminal(options);
    // The standard fixes the numbers mt19937 gives for a seed, so another process can follow the
    // same series. The comparison depends on both sides drawing from it in the same order: one
    // extra draw here would make every later change differ.
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    TextScreen model;
    for (int step = 0; step < kSteps; ++step) {
      // Step 0 compares the untouched model, so the first screen is checked before any change.
      // Sixty steps therefore make 59 changes, each on top of the last, which tests updates as
      // well as full drawing.
      if (step > 0) testing::changeAtRandom(model, random);
      const std::string differences = terminal.waitForModel(model, c.rendition);
      // Stops the whole test, the second seed included: the probe would still be waiting for its
      // key.
      ASSERT_EQ(differences, "") << "step " << step;
      // Sent only after the screen matched, or the probe could draw over it before it was
      // compared. The last screen gets a Space too, and after that one the probe must end with
      // status 0.
      terminal.sendKeys({"Space"});
    }
    EXPECT_EQ(terminal.waitForExit(), 0);
  }
}

// The C.UTF-8 rows expect UTF-8 glyphs and the LANG=C rows the line-drawing set. Every row expects
// the 256-colour palette, even where TERM is plain xterm or screen.
INSTANTIATE_TEST_SUITE_P(Terminals, RendererInARealTerminal,
                         ::testing::Values(ProbeCase{"tmux_tmux256color",
                                                     TmuxTerminal::Host::kTmux,
                                                     "tmux-256color",
                                                     "C.UTF-8",
                                                     {GlyphSet::kUtf8, ColorMode::kPalette256}},
                                           ProbeCase{"tmux_screen256color",
                                                     TmuxTerminal::Host::kTmux,
                                                     "screen-256color",
                                                     "C.UTF-8",
                                                     {GlyphSet::kUtf8, ColorMode::kPalette256}},
                                           ProbeCase{"tmux_xterm",
                                                     TmuxTerminal::Host::kTmux,
                                                     "xterm",
                                                     "C.UTF-8",
                                                     {GlyphSet::kUtf8, ColorMode::kPalette256}},
                                           // TMUX beside xterm's TERM may be left over from a
                                           // tmux the terminal was started in: the terminal is
                                           // taken for xterm, whose line-drawing set has no
                                           // block.
                                           ProbeCase{"tmux_xterm_C",
                                                     TmuxTerminal::Host::kTmux,
                                                     "xterm",
                                                     "C",
                                                     {GlyphSet::kLineDrawing, ColorMode::kPalette256}},
                                           ProbeCase{"screen_screen",
                                                     TmuxTerminal::Host::kGnuScreen,
                                                     "screen",
                                                     "C.UTF-8",
                                                     {GlyphSet::kUtf8, ColorMode::kPalette256}},
                                           ProbeCase{"screen_xterm256color",
                                                     TmuxTerminal::Host::kGnuScreen,
                                                     "screen.xterm-256color",
                                                     "C.UTF-8",
                                                     {GlyphSet::kUtf8, ColorMode::kPalette256}},
                                           ProbeCase{"screen_screen_C",
                                                     TmuxTerminal::Host::kGnuScreen,
                                                     "screen",
                                                     "C",
                                                     {GlyphSet::kLineDrawing, ColorMode::kPalette256}}),
                         [](const ::testing::TestParamInfo<ProbeCase>& terminal) {
                           // Becomes part of the test's name, so each case name must be unique and
                           // hold only letters, digits and underscores.
                           return std::string(terminal.param.name);
                         });

}  // namespace
}  // namespace tolvari
