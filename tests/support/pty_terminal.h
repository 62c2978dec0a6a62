#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/attribute.h"
#include "console/text_screen.h"

namespace tolvari::testing {

// The folder the programs were built into.
std::string programFolder();

// The two programs' file names in that folder.
inline constexpr const char* kTolvari = "tolvari";
inline constexpr const char* kDrlsize = "drlsize.ovl";

// A real program running in a pseudo-terminal, watched through libvterm: the
// test types keys (encoded by libvterm's own keyboard encoder, as a terminal
// would send them) and reads the emulated screen's cells and colours. Rows
// and columns are the 80 x 25 picture's: on a larger terminal the picture is
// at its centre (the halves rounded down), and what is read there is offset
// so; on a smaller one they are the terminal's own.
class PtyTerminal {
 public:
  struct Options {
    std::string program;  // path of the executable
    std::vector<std::string> arguments;
    std::string workingDirectory;  // empty: the test's own
    std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8"};
    int rows = kScreenRows;
    int columns = kScreenColumns;
    // Set up the child side before exec (for example, to redirect stdin).
    std::function<void()> inChild;
    // Run the program as a job under a minimal job-control shell, so that
    // Ctrl-Z can stop it: the shell prints "[stopped]" and continues the job
    // (as "fg" would) when a line is typed.
    bool asJob = false;
  };

  explicit PtyTerminal(Options options);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  void send(std::string_view bytes);
  // A key as the terminal sends it, in its current cursor key mode.
  void sendKey(VTermKey key, VTermModifier modifiers = VTERM_MOD_NONE);
  // Switches the emulated terminal's cursor keys to application mode (as a
  // program that sent DECCKM would), so arrows are sent as ESC O A.
  void setApplicationCursorKeys(bool on);
  void resize(int rows, int columns);
  // Closes the terminal's side of the pseudo-terminal, as a terminal window
  // being closed does: the program's terminal is gone.
  void hangUp();

  // Reads the program's output until predicate holds or the time is up.
  bool waitFor(const std::function<bool()>& predicate,
               std::chrono::milliseconds limit = std::chrono::seconds(10));
  // Waits until the text (UTF-8) shows at row, column.
  bool waitForText(int row, int column, std::string_view text);
  // Reads output until none comes for a moment: the program is waiting.
  void settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
  // Waits for the program to end; its exit status, or 128 + the signal.
  std::optional<int> waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(10));
  bool exited() const { return status_.has_value(); }
  pid_t pid() const { return pid_; }
  // When the program was started: just before the fork that runs it.
  std::chrono::steady_clock::time_point startTime() const { return startTime_; }
  // When output last came.
  std::chrono::steady_clock::time_point lastOutputTime() const { return lastOutputTime_; }
  // What the program used, once it has exited (its peak resident size, its
  // processor time).
  const rusage& usage() const { return usage_; }

  // Where the picture's top left is on the terminal of this size.
  VTermPos origin() const { return origin_; }
  // Cells written or coloured on the terminal outside the picture, which
  // must stay blank in the terminal's default colours ("" when none).
  std::string surroundDifferences() const;
  // Full clears of the terminal (the cursor home, then an erase to the end
  // of the screen) written so far.
  int clears() const;

  // A row of the emulated screen as UTF-8, columns from..to-1.
  std::string text(int row, int from = 0, int to = kScreenColumns) const;
  // The code page 437 code shown in a cell (-1 when the glyph has none).
  int code(int row, int column) const;
  // The PC attribute of a cell, from the colours the terminal shows.
  Attribute attribute(int row, int column) const;
  // Whether a cell is shown in reverse video.
  bool reverse(int row, int column) const;
  VTermPos cursor() const;
  bool cursorVisible() const { return cursorVisible_; }
  bool alternateScreen() const { return alternateScreen_; }
  // Every cell of the picture that differs from the model, and every cell
  // of the surround that is not blank in the default colours.
  std::string differencesFrom(const TextScreen& expected) const;
  // Waits until the terminal shows the model and stays so while the output
  // settles; the differences left ("" when it shows the model).
  std::string waitForScreen(const TextScreen& expected);
  // The terminal settings the program left behind.
  termios settings() const;
  // Every byte the program wrote so far.
  const std::string& output() const { return output_; }

 private:
  void pump(int timeoutMilliseconds);
  void flushKeyboard();
  static int onSetTermProp(VTermProp property, VTermValue* value, void* self);

  int master_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::chrono::steady_clock::time_point startTime_;
  std::chrono::steady_clock::time_point lastOutputTime_;
  rusage usage_{};
  VTermPos origin_{0, 0};
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  bool cursorVisible_ = true;
  bool alternateScreen_ = false;
  std::string output_;
};

// One of the programs as built, in a pseudo-terminal of 80 x 25.
PtyTerminal::Options programOptions(std::string_view program);

}  // namespace tolvari::testing
