#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codec/glyphs.h"
#include "codec/terminal_traits.h"
#include "console/text_screen.h"
#include "support/shell_script.h"

namespace tolvari::testing {

// A colour as a real terminal holds it: its default, a palette index (the
// ANSI colours are 0-15), or a 24-bit value.
struct ShownColor {
  enum class Kind : std::uint8_t { kDefault, kIndexed, kRgb };
  Kind kind = Kind::kDefault;
  std::uint32_t value = 0;
  friend bool operator==(const ShownColor&, const ShownColor&) = default;
};

// One cell as the terminal shows it.
struct ShownCell {
  char32_t glyph = U' ';
  ShownColor foreground;
  ShownColor background;
  bool reverse = false;          // reverse video
  bool otherAttributes = false;  // bold, dim, underline and so on: never asked for
};

// The 80 x 25 cells of the picture in what the terminal shows (at the centre
// of a larger terminal, the halves rounded down; else at the top left), and
// the cursor, both in the picture's rows and columns.
struct ShownScreen {
  std::array<std::array<ShownCell, kScreenColumns>, kScreenRows> cells{};
  int cursorRow = 0;
  int cursorColumn = 0;
  // Where the picture's top left is on the terminal.
  int originRow = 0;
  int originColumn = 0;
  // The cells outside the picture that are not blank in the terminal's
  // default colours ("" when none).
  std::string surround;

  // Columns from..to-1 of a row, as UTF-8.
  std::string text(int row, int from = 0, int to = kScreenColumns) const;
};

// Reads what tmux's capture-pane -e -N prints: the characters of each line
// with the SGR sequences that give their colours and attributes (carried
// from line to line), and SO ... SI around characters of the line-drawing
// set, which show as tmux draws them; of a pane of that size.
ShownScreen parseCapture(std::string_view capture, int rows = kScreenRows, int columns = kScreenColumns);

// How the program is to show the model: its glyphs and its colours (in the
// plain rendering, none: reverse video where the renderer says).
struct Rendition {
  codec::GlyphSet glyphs = codec::GlyphSet::kUtf8;
  codec::ColorMode colors = codec::ColorMode::kSixteen;
};

// The glyph the terminal shows for a code of the model in that rendition.
char32_t expectedGlyph(std::uint8_t code, codec::GlyphSet glyphs);

// Every cell (glyph, colours) where the terminal does not show the model as
// the rendition gives it, the cursor if it is elsewhere, and the surround's
// cells that are not blank; "" when it shows the model. A blank is compared
// by its background alone: its foreground shows nowhere. Reverse video only
// in the plain rendering, where no colour may show at all. Colours must be in
// the rendition's form: 16
// ANSI colours, the chosen 256-colour entries, or the VGA values; the
// terminal's default colours stand for light grey on black.
std::string differencesFrom(const ShownScreen& shown, const TextScreen& model, const Rendition& rendition);

// A real program as a user runs it in a real terminal multiplexer: in tmux,
// with the TERM and the environment tmux gives its panes, or in GNU screen
// (altscreen off, as it ships) running in a tmux pane. What the user sees is
// read from a tmux pane with capture-pane: for tmux, the pane of a second
// tmux server in which a client is attached to the program's session, so
// the capture is tmux's own drawing (its erasing in colour included); for
// GNU screen, the pane it draws in. The program runs under a small shell
// script that records its status and its terminal's settings before and
// after, then prints a prompt ("$ ") as a shell would. Each instance has a
// folder, sockets and servers of its own.
class TmuxTerminal {
 public:
  enum class Host : std::uint8_t { kTmux, kGnuScreen };
  enum class TermSetting : std::uint8_t { kSet, kUnset, kEmpty };

  struct Options {
    Host host = Host::kTmux;
    // TERM inside the host: tmux's default-terminal, or GNU screen's term.
    std::string term = "tmux-256color";
    TermSetting termSetting = TermSetting::kSet;  // how TERM reaches the program
    // The environment of the host, and so of the program.
    std::vector<std::string> environment = {"LANG=C.UTF-8"};
    std::vector<std::string> command;  // the program and its arguments
    // The size the user's window starts with.
    int rows = kScreenRows;
    int columns = kScreenColumns;
  };

  explicit TmuxTerminal(Options options);
  ~TmuxTerminal();
  TmuxTerminal(const TmuxTerminal&) = delete;
  TmuxTerminal& operator=(const TmuxTerminal&) = delete;

  // Keys by tmux's names ("Up", "Enter", "F1", "C-c"), sent by send-keys,
  // so tmux encodes them.
  void sendKeys(const std::vector<std::string>& keys);
  // Text typed as it is, then optionally Enter.
  void type(std::string_view text, bool enter = false);

  // Resizes what the user sees (the glass), and so the program's terminal.
  void resize(int rows, int columns);

  ShownScreen screen() const;
  // Reads the screen until the predicate holds for it or the time is up;
  // whether it held. last gets the last screen read.
  bool waitFor(const std::function<bool(const ShownScreen&)>& predicate, ShownScreen* last = nullptr,
               std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Waits until the terminal shows the model; the differences left.
  std::string waitForModel(const TextScreen& model, const Rendition& rendition) const;

  // The program's exit status (128 + the signal that ended it), once it has
  // ended.
  std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  pid_t programPid() const;
  // The terminal's settings (stty -g) before the program started and after
  // it ended.
  std::string settingsBefore() const;
  std::string settingsAfter() const;
  // In tmux: every byte the program's pane received, once they end with
  // ending (or the time is up), and whether the pane shows the alternate
  // screen and the cursor.
  std::string waitForOutput(std::string_view ending,
                            std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  bool alternateScreen() const;
  // In tmux: the full clears of the terminal (the cursor home, then an erase
  // to the end of the screen) the program wrote so far.
  int clears() const;
  bool cursorVisible() const;

 private:
  std::string tmux(const std::string& socket, const std::vector<std::string>& arguments) const;
  std::string keyTarget() const;

  Options options_;
  std::string folder_;
  std::vector<std::string> environment_;  // of the servers
  std::unique_ptr<ShellScript> script_;
};

// The folder the programs under test were built into.
std::string builtProgramFolder();

}  // namespace tolvari::testing
