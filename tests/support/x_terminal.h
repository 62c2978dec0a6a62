#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/cell_pixels.h"
#include "support/shell_script.h"
#include "support/tmux_terminal.h"

namespace tolvari::testing {

// The bitmap font a new xterm shows: "fixed", in its ISO 10646 form.
inline constexpr const char* kFixedFont = "-misc-fixed-medium-r-semicondensed--13-120-75-75-c-60-iso10646-1";

// A real program as a user runs it in a real graphical terminal: xterm or
// rxvt-unicode on a virtual X server (Xvfb) of its own, on a display number
// the server picks, without a window manager, the window of 80 x 25 cells at
// the screen's top left. Keys are typed as X key events (the XTEST
// extension, through xdotool); what the user sees is read from the server's
// framebuffer, a file the server keeps its screen in. The program runs under
// the shell script of the real-terminal harness. Each instance has a folder,
// a server and a terminal of its own, and ends only what it started.
class XTerminal {
 public:
  enum class Kind : std::uint8_t { kXterm, kRxvtUnicode };

  struct Options {
    Kind kind = Kind::kXterm;
    std::string term;               // the TERM the terminal gives the program (-tn); "" for its own
    std::string terminalId;         // xterm's answer to what it is (-ti, e.g. "vt100"); "" for its own
    std::string font = kFixedFont;  // an X font by name, used when face is ""
    std::string face;               // a TrueType font by its fontconfig name, at faceSize points
    int faceSize = 12;
    // The cursor's colour: by default one that no screen shows, so that the
    // cursor's cell tells where it is.
    Rgb cursor = 0xFF8000;
    std::vector<std::string> environment = {"LANG=C.UTF-8"};
    std::vector<std::string> command;  // the program and its arguments
  };

  explicit XTerminal(Options options);
  ~XTerminal();
  XTerminal(const XTerminal&) = delete;
  XTerminal& operator=(const XTerminal&) = delete;

  // Keys by their X names ("Escape", "Down", "Return", "F1", "space").
  void sendKeys(const std::vector<std::string>& keys);
  // Text typed as it is (letters, digits and a few signs), then optionally
  // Enter.
  void type(std::string_view text, bool enter = false);
  // Resizes the window to rows x columns cells, and so the program's
  // terminal.
  void resize(int rows, int columns);

  // What the window shows, its cells from its top left.
  Image shot() const;
  CellSize cellSize() const { return cellSize_; }
  // The colours the terminal shows the program's colours in, in the colour
  // form given.
  TerminalColors colorsIn(codec::ColorMode mode) const;

  // Reads the window until it shows the picture or the time is up; the
  // differences left.
  std::string waitForPicture(const ExpectedPicture& picture,
                             std::chrono::milliseconds limit = std::chrono::seconds(10)) const;
  // Waits until the window shows the model in the rendition's colours.
  std::string waitForModel(const TextScreen& model, const Rendition& rendition) const;
  std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
    return script_->waitForExit(limit);
  }

 private:
  std::string xdotool(const std::vector<std::string>& arguments) const;
  void startServer();
  void startTerminal();
  void waitForWindow();
  // Ends what it started, and removes its folder.
  void stop();

  Options options_;
  std::string folder_;
  std::vector<std::string> environment_;  // of the X clients
  std::unique_ptr<ShellScript> script_;
  pid_t server_ = -1;
  pid_t terminal_ = -1;
  std::string window_;  // the terminal's window id
  const char* framebuffer_ = nullptr;
  std::size_t framebufferSize_ = 0;
  CellSize cellSize_;
  int rows_ = kScreenRows;
  int columns_ = kScreenColumns;
};

}  // namespace tolvari::testing
