/*
 * Runs a program on a pseudo-terminal and keeps libvterm's picture of what it writes, so that a
 * test can type at it and read cells back. The constructor forks the child; after that pump()
 * alone reads the master side, handing each chunk to both output_ and the emulator and noting the
 * program's end in status_. The waits loop over pump(), so the emulated screen moves on only while
 * a test waits, or while send() finds the input full. The cell readers take picture coordinates
 * and add origin_, which the constructor and resize() work out from the terminal's size.
 */
#include "support/pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "console/cp437.h"
#include "support/emulated_terminal.h"
#include "support/terminal_models.h"
#include "support/utf8.h"

namespace tolvari::testing {

namespace {

// The job-control shell: the program gets its own process group in the
// foreground; when it stops, the shell takes the terminal, says so, waits for
// a line and puts the job back in the foreground.
[[noreturn]] void runAsJob(std::vector<char*>& argv) {
  // Once the job is in the foreground this shell is a background process, and its tcsetpgrp calls
  // would stop it with SIGTTOU. The job restores the default before execv, because an ignored
  // signal stays ignored across exec.
  signal(SIGTTOU, SIG_IGN);
  const pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    signal(SIGTTOU, SIG_DFL);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Parent and child both set the group and the foreground, so it is in place whichever of them
  // runs first.
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status = 0;
    if (waitpid(job, &status, WUNTRACED) != job) _exit(126);
    if (WIFSTOPPED(status)) {
      // Without the terminal back, the read below would stop this shell as a background reader.
      tcsetpgrp(STDIN_FILENO, getpgrp());
      const char said[] = "[stopped]";
      [[maybe_unused]] const ssize_t w = write(STDOUT_FILENO, said, sizeof said - 1);
      char line[64];
      [[maybe_unused]] const ssize_t r = read(STDIN_FILENO, line, sizeof line);
      // The foreground comes before SIGCONT, or the job could wake in the background and be
      // stopped again at its first read.
      tcsetpgrp(STDIN_FILENO, job);
      kill(-job, SIGCONT);
      continue;
    }
    // The same coding as in pump(), which sees only this shell's exit: a job killed by signal 9
    // gives 137 either way.
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }
}

}  // namespace

std::string programFolder() { return TOLVARI_PROGRAM_FOLDER; }

PtyTerminal::Options programOptions(std::string_view program) {
  PtyTerminal::Options options;
  options.program = programFolder() + "/" + std::string(program);
  return options;
}

// The picture's top left on a terminal of this size: the centre of one large
// enough, else the top left.
VTermPos originOn(int rows, int columns) {
  if (rows < kScreenRows || columns < kScreenColumns) return {0, 0};
  // On 30 x 100 with the 25 x 80 picture this is row 2, column 10.
  return {(rows - kScreenRows) / 2, (columns - kScreenColumns) / 2};
}

PtyTerminal::PtyTerminal(Options options) {
  origin_ = originOn(options.rows, options.columns);
  vterm_ = vterm_new(options.rows, options.columns);
  vterm_set_utf8(vterm_, 1);
  screen_ = vterm_obtain_screen(vterm_);
  // libvterm keeps the pointer to callbacks_, not a copy, so the struct is a member that lives as
  // long as the emulator.
  callbacks_.settermprop = &PtyTerminal::onSetTermProp;
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  winsize size{};
  size.ws_row = static_cast<unsigned short>(options.rows);
  size.ws_col = static_cast<unsigned short>(options.columns);
  startTime_ = std::chrono::steady_clock::now();
  // The child gets the slave side as its controlling terminal and standard streams, already at the
  // right size.
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ < 0) throw std::runtime_error("forkpty failed");
  if (pid_ == 0) {
    clearenv();
    // putenv keeps the pointer itself; the strings in options last until exec replaces the
    // process.
    for (const std::string& variable : options.environment) putenv(const_cast<char*>(variable.c_str()));
    // _exit, unlike exit, leaves the test program's exit handlers and copied stdio buffers alone
    // in the child.
    if (!options.workingDirectory.empty() && chdir(options.workingDirectory.c_str()) != 0) _exit(126);
    if (options.inChild) options.inChild();
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(options.program.c_str()));
    for (const std::string& a : options.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (options.asJob) runAsJob(argv);
    execv(options.program.c_str(), argv.data());
    std::perror("execv");
    _exit(127);
  }
  // Non-blocking, so that pump() can read until nothing is left and send() can notice a full input
  // instead of hanging.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyTerminal::~PtyTerminal() {
  // With status_ set the child has been reaped, and its pid may belong to another process.
  if (!status_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  vterm_free(vterm_);
}

int PtyTerminal::onSetTermProp(VTermProp property, VTermValue* value, void* self) {
  auto* terminal = static_cast<PtyTerminal*>(self);
  if (property == VTERM_PROP_CURSORVISIBLE) terminal->cursorVisible_ = value->boolean != 0;
  if (property == VTERM_PROP_ALTSCREEN) terminal->alternateScreen_ = value->boolean != 0;
  return 1;
}

void PtyTerminal::send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(master_, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      // If both sides only wrote, each could wait for the other for ever.
      pump(10);  // the program is busy: take its output so it can go on
    } else {
      return;
    }
  }
}

void PtyTerminal::flushKeyboard() {
  char bytes[256];
  // libvterm queues the encoded key in its output buffer, along with any replies to queries the
  // program made; the loop empties it whatever its length.
  std::size_t n = 0;
  while ((n = vterm_output_read(vterm_, bytes, sizeof bytes)) > 0) send({bytes, n});
}

void PtyTerminal::sendKey(VTermKey key, VTermModifier modifiers) {
  vterm_keyboard_key(vterm_, key, modifiers);
  flushKeyboard();
}

void PtyTerminal::setApplicationCursorKeys(bool on) {
  const char* mode = on ? "\x1b[?1h" : "\x1b[?1l";
  // This goes to the emulator alone, not to the program or output_; it changes how later arrow
  // keys are encoded.
  vterm_input_write(vterm_, mode, std::strlen(mode));
}

void PtyTerminal::resize(int rows, int columns) {
  vterm_set_size(vterm_, rows, columns);
  origin_ = originOn(rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &size);  // the kernel sends SIGWINCH
}

void PtyTerminal::hangUp() {
  close(master_);
  master_ = -1;  // from now on, waiting only watches for the program's end
}

void PtyTerminal::pump(int timeoutMilliseconds) {
  // After hangUp() the descriptor is -1, which poll ignores, so this merely sleeps for the timeout
  // before the check for the program's end.
  pollfd in{master_, POLLIN, 0};
  if (poll(&in, 1, timeoutMilliseconds) > 0) {
    char bytes[8192];
    for (;;) {
      const ssize_t n = read(master_, bytes, sizeof bytes);
      // Ends the loop when nothing is waiting (EAGAIN) and also when the program's side is closed.
      if (n <= 0) break;
      lastOutputTime_ = std::chrono::steady_clock::now();
      output_.append(bytes, static_cast<std::size_t>(n));
      vterm_input_write(vterm_, bytes, static_cast<std::size_t>(n));
    }
  }
  if (!status_) {
    int status = 0;
    // Reaps the child at most once, since status_ guards it, and takes its resource usage in the
    // same call.
    if (wait4(pid_, &status, WNOHANG, &usage_) == pid_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
  }
}

bool PtyTerminal::waitFor(const std::function<bool()>& predicate, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Tested before the clock, so a condition that already holds returns at once and the last
    // pump's output still counts.
    if (predicate()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    pump(20);
  }
}

bool PtyTerminal::waitForText(int row, int column, std::string_view wanted) {
  return waitFor([&] { return text(row, column).substr(0, wanted.size()) == wanted; });
}

void PtyTerminal::settle(std::chrono::milliseconds quiet) {
  std::size_t seen = output_.size();
  // A program that never falls quiet ends the wait after 10 seconds, with no sign of it to the
  // caller.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  auto quietSince = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() < deadline) {
    pump(10);
    if (output_.size() != seen) {
      seen = output_.size();
      quietSince = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - quietSince > quiet) {
      return;
    }
  }
}

std::optional<int> PtyTerminal::waitForExit(std::chrono::milliseconds limit) {
  waitFor([&] { return status_.has_value(); }, limit);
  // The program may have written its last bytes between pump()'s read and its check for the exit;
  // this collects them.
  pump(0);
  return status_;
}

std::string PtyTerminal::text(int row, int from, int to) const {
  std::string out;
  for (int column = from; column < to; ++column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{origin_.row + row, origin_.col + column}, &cell);
    // libvterm gives 0 for a cell holding no character, which reads as a space.
    appendUtf8(out, cell.chars[0] == 0 ? U' ' : cell.chars[0]);
  }
  return out;
}

int PtyTerminal::code(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{origin_.row + row, origin_.col + column}, &cell);
  return cell.chars[0] == 0 ? ' ' : cp437CodeOfGlyph(cell.chars[0]);
}

Attribute PtyTerminal::attribute(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{origin_.row + row, origin_.col + column}, &cell);
  // Whichever form the program gave the colours in (a bright foreground as
  // its normal colour in bold on a terminal of 8 colours).
  const int foreground = brightInBold(pcColor(cell.fg, std::nullopt, kLightGrey), cell);
  const int background = pcColor(cell.bg, std::nullopt, kBlack);
  // A colour that pcColor cannot place makes the whole attribute 0xFF, seen as attr 255 in
  // differencesFrom()'s report.
  if (foreground < 0 || background < 0) return 0xFF;
  return makeAttribute(foreground, background);
}

bool PtyTerminal::reverse(int row, int column) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{origin_.row + row, origin_.col + column}, &cell);
  return cell.attrs.reverse != 0;
}

VTermPos PtyTerminal::cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &position);
  // Relative to the picture, so a cursor above or left of it gives negative numbers.
  return {position.row - origin_.row, position.col - origin_.col};
}

std::string PtyTerminal::surroundDifferences() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(vterm_, &rows, &columns);
  // A terminal smaller than the picture has no surround to check.
  if (rows < kScreenRows || columns < kScreenColumns) return "";
  std::string report;
  int shown = 0;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (r >= origin_.row && r < origin_.row + kScreenRows && c >= origin_.col &&
          c < origin_.col + kScreenColumns)
        continue;
      VTermScreenCell cell{};
      vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
      // A space is not enough: one erased in a set background colour is reported too.
      if ((cell.chars[0] == 0 || cell.chars[0] == ' ') && VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) &&
          VTERM_COLOR_IS_DEFAULT_BG(&cell.bg))
        continue;
      if (++shown > 20) return report + "...\n";
      report += "terminal row " + std::to_string(r) + " col " + std::to_string(c) +
                ", outside the picture, is not blank in the default colours\n";
    }
  }
  return report;
}

int PtyTerminal::clears() const {
  int count = 0;
  // Counts only the two sequences written back to back; an erase after any other cursor move is
  // not a full clear here.
  for (std::size_t at = output_.find("\x1b[H\x1b[J"); at != std::string::npos;
       at = output_.find("\x1b[H\x1b[J", at + 1))
    ++count;
  return count;
}

std::string PtyTerminal::differencesFrom(const TextScreen& expected) const {
  std::string report;
  int shown = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& want = expected.cell(r, c);
      // Code 0 shows as a blank.
      const int wantCode = want.code == 0 ? ' ' : want.code;
      const int haveCode = code(r, c);
      const Attribute haveAttribute = attribute(r, c);
      if (haveCode == wantCode && haveAttribute == want.attribute) continue;
      // Beyond 20 differing cells the report is cut short, and the surround is then not looked at.
      if (++shown > 20) return report + "...\n";
      char line[120];
      std::snprintf(line, sizeof line, "row %d col %d: shows code %d attr %d, want code %d attr %d\n", r, c,
                    haveCode, haveAttribute, wantCode, want.attribute);
      report += line;
    }
  }
  return report + surroundDifferences();
}

std::string PtyTerminal::waitForScreen(const TextScreen& expected) {
  // The result is dropped because the comparison after settle() decides: a match that later output
  // spoils is reported, and so is a timeout.
  waitFor([&] { return differencesFrom(expected).empty(); });
  settle();  // and nothing more comes to change it
  return differencesFrom(expected);
}

termios PtyTerminal::settings() const {
  termios t{};
  // The settings belong to the pair, so the master side can read them even after the program has
  // exited.
  tcgetattr(master_, &t);
  return t;
}

}  // namespace tolvari::testing
