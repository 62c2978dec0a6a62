/*
 * Runs a real X terminal on a private virtual X server and reads what it draws straight from the
 * server's framebuffer. Construction goes in a fixed order: server, script, terminal, window, and
 * last the program, because each stage uses what the one before left behind, such as the display
 * number, the window id or the cell size. After that, keys and resizes go in through xdotool,
 * while pictures come from a shared mapping of the framebuffer, compared again and again until
 * they match or time runs out. Teardown runs in its own order and also serves a construction that
 * failed halfway.
 */
#include "support/x_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <thread>

#include "support/regular_expression.h"

namespace tolvari::testing {

namespace {

// The virtual screen: larger than any terminal window the tests open.
constexpr const char* kServerScreen = "1600x1000x24";
// Applied twice at startup: once to the server's display number, and once to the window's id and
// its mapping together.
constexpr std::chrono::seconds kStartLimit{10};

// The terminals' own colours, set so that the plain rendering's are known:
// black on white, as xterm and rxvt-unicode come.
constexpr Rgb kForeground = 0x000000;
constexpr Rgb kBackground = 0xFFFFFF;

// The buffer holds exactly the hash sign, six digits and the terminating null, so the colour must
// fit in 24 bits: 0x00FF00 gives "#00ff00".
std::string colorName(Rgb color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", color);
  return text;
}

// Starts a program with its output into a file of the folder.
pid_t spawnLogged(const std::vector<std::string>& command, const std::vector<std::string>& environment,
                  const std::string& log, int keep = -1) {
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (out < 0) throw std::runtime_error("cannot make " + log);
  const pid_t child = spawn(command, environment, out, keep);
  close(out);
  return child;
}

// Ends a child and reaps it, blocking until it is gone. The guard matters because kill with 0 or
// -1 would signal a whole group of processes; setting -1 afterwards makes a second call do
// nothing.
void end(pid_t& process) {
  if (process <= 0) return;
  kill(process, SIGTERM);
  while (waitpid(process, nullptr, 0) < 0 && errno == EINTR) {
  }
  process = -1;
}

// The X name of the key that types a character.
std::string keyTyping(char c) {
  // Letters and digits are their own X key names; punctuation needs the names below.
  if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return std::string(1, c);
  switch (c) {
    case ' ':
      return "space";
    case '.':
      return "period";
    case ',':
      return "comma";
    case '-':
      return "minus";
    case '+':
      return "plus";
    default:
      throw std::invalid_argument(std::string("no key types '") + c + "'");
  }
}

// Reads the integer after "label:" in xwininfo's output, so "Width: 480" gives 480. A missing
// label gives -1, which waitForWindow's check on whole cells then refuses.
int number(const std::string& text, const char* label) {
  const std::optional<std::string> found =
      RegularExpression(std::string(label) + ":\\s*(-?[0-9]+)").find(text, 1);
  if (!found) return -1;
  return std::atoi(found->c_str());
}

}  // namespace

XTerminal::XTerminal(Options options) : options_(std::move(options)) {
  char pattern[] = "/tmp/tolvari-x-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  try {
    startServer();
    // The terminal records its window before the program starts.
    script_ = std::make_unique<ShellScript>(folder_, options_.command, "", "echo $WINDOWID >window\n");
    startTerminal();
    waitForWindow();
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so whatever was already
    // started has to be ended here.
    stop();
    throw;
  }
  // The program is let go last, once the window has the focus and its cell size is known.
  script_->start();
}

XTerminal::~XTerminal() { stop(); }

// Runs from the destructor and from a failed construction, so it has to cope with parts that were
// never started.
void XTerminal::stop() {
  // The script first, so that it writes nothing more, and the program should
  // it still run; then the terminal and the server.
  if (script_) script_->end();
  script_.reset();
  end(terminal_);
  if (framebuffer_ != nullptr) munmap(const_cast<char*>(framebuffer_), framebufferSize_);
  framebuffer_ = nullptr;
  end(server_);
  // With an error code, a folder that cannot be removed is ignored; an exception leaving the
  // destructor would end the test process.
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
}

void XTerminal::startServer() {
  // The server picks a free display number and writes it on descriptor 3
  // once it takes connections.
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  server_ = spawnLogged({findProgram("Xvfb"), "-displayfd", "3", "-nolisten", "tcp", "-noreset", "-nocursor",
                         "-screen", "0", kServerScreen, "-fbdir", folder_},
                        {"PATH=/usr/bin:/bin"}, folder_ + "/server.log", ready[1]);
  // With the parent's copy of the write end closed, a server that dies early shows as end of file
  // on the pipe instead of using up the whole time limit.
  close(ready[1]);
  std::string display;
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  // The number may arrive in pieces, and the newline marks it complete: "1" and then "2\n" is
  // display 12, not display 1.
  while (display.empty() || display.back() != '\n') {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd waiting{ready[0], POLLIN, 0};
    // The time left is tested before poll, since a negative timeout would make poll wait without
    // limit.
    if (left.count() <= 0 || poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
    char bytes[16];
    const ssize_t n = read(ready[0], bytes, sizeof bytes);
    if (n <= 0) break;
    display.append(bytes, static_cast<std::size_t>(n));
  }
  close(ready[0]);
  if (display.empty() || display.back() != '\n') {
    throw std::runtime_error("Xvfb did not start:\n" + readFile(folder_ + "/server.log"));
  }
  display.pop_back();
  environment_ = {"PATH=/usr/bin:/bin", "HOME=" + folder_, "DISPLAY=:" + display};

  // Given -fbdir, Xvfb keeps its screen in this file. The shared mapping lets later drawing show
  // through without asking the server for it.
  const int file = open((folder_ + "/Xvfb_screen0").c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) throw std::runtime_error("no framebuffer file");
  framebufferSize_ = static_cast<std::size_t>(status.st_size);
  void* mapped = mmap(nullptr, framebufferSize_, PROT_READ, MAP_SHARED, file, 0);
  // The mapping stays valid after its descriptor is closed; stop unmaps it.
  close(file);
  if (mapped == MAP_FAILED) throw std::runtime_error("cannot map the framebuffer");
  framebuffer_ = static_cast<const char*>(mapped);
}

void XTerminal::startTerminal() {
  const bool xterm = options_.kind == Kind::kXterm;
  // No borders and a position of +0+0 put the first cell at the screen's top left pixel, which
  // shot and the cell size computation rely on.
  std::vector<std::string> command = {
      findProgram(xterm ? "xterm" : "urxvt"),
      "-geometry",
      std::to_string(kScreenColumns) + "x" + std::to_string(kScreenRows) + "+0+0",
      "-b",
      "0",
      "-bw",
      "0",
      "-fg",
      colorName(kForeground),
      "-bg",
      colorName(kBackground),
      "-cr",
      colorName(options_.cursor)};
  // No scroll bar (xterm shows none unless asked); xterm draws the cursor
  // whole whether or not it has the focus.
  command.emplace_back(xterm ? "-ah" : "+sb");
  if (!options_.face.empty()) {
    if (xterm) {
      command.insert(command.end(), {"-fa", options_.face, "-fs", std::to_string(options_.faceSize)});
    } else {
      command.insert(command.end(),
                     {"-fn", "xft:" + options_.face + ":size=" + std::to_string(options_.faceSize)});
    }
  } else {
    command.insert(command.end(), {"-fn", options_.font});
  }
  if (!options_.term.empty()) command.insert(command.end(), {"-tn", options_.term});
  if (!options_.terminalId.empty()) command.insert(command.end(), {"-ti", options_.terminalId});
  // This has to stay last, because -e takes the rest of the command line as the program to run.
  command.insert(command.end(), {"-e", findProgram("sh"), folder_ + "/run"});
  std::vector<std::string> environment = environment_;
  environment.insert(environment.end(), options_.environment.begin(), options_.environment.end());
  terminal_ = spawnLogged(command, environment, folder_ + "/terminal.log");
}

void XTerminal::waitForWindow() {
  // The window's id, from the script the terminal runs; then the window
  // mapped on the screen, with its size.
  const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
  for (;;) {
    const std::string window = readFile(folder_ + "/window");
    // The trailing newline shows that the script has written the id in full.
    if (!window.empty() && window.back() == '\n') {
      window_ = window.substr(0, window.size() - 1);
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("the terminal did not start:\n" + readFile(folder_ + "/terminal.log"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  for (;;) {
    const std::string info = run({findProgram("xwininfo"), "-id", window_}, environment_);
    // The id can be known before the window is on the screen, so its size is read once it is
    // viewable.
    if (info.find("Map State: IsViewable") != std::string::npos) {
      const int width = number(info, "Width");
      const int height = number(info, "Height");
      if (width % kScreenColumns != 0 || height % kScreenRows != 0) {
        throw std::runtime_error("the window is not a whole number of cells:\n" + info);
      }
      // A window of 480 x 325 pixels with 80 x 25 cells gives cells of 6 x 13. Resizing keeps this
      // value.
      cellSize_ = {width / kScreenColumns, height / kScreenRows};
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window was not mapped");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // No window manager is started here to give the focus, and sendKeys names no window, so its keys
  // go to whichever has the focus.
  xdotool({"windowfocus", window_});
}

std::string XTerminal::xdotool(const std::vector<std::string>& arguments) const {
  std::vector<std::string> command = {findProgram("xdotool")};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run(command, environment_);
}

void XTerminal::sendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"key", "--delay", "0"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  xdotool(arguments);
}

// The whole text is translated before anything is sent, so a character without a key name throws
// with nothing typed.
void XTerminal::type(std::string_view text, bool enter) {
  std::vector<std::string> keys;
  for (const char c : text) keys.push_back(keyTyping(c));
  if (enter) keys.emplace_back("Return");
  if (!keys.empty()) sendKeys(keys);
}

void XTerminal::resize(int rows, int columns) {
  // With --usehints the size is counted in the terminal's cells rather than pixels, width first.
  xdotool({"windowsize", "--usehints", window_, std::to_string(columns), std::to_string(rows)});
  rows_ = rows;
  columns_ = columns;
}

Image XTerminal::shot() const {
  // Crops the live framebuffer to the size last asked for, which the window may not have reached
  // yet; waitForPicture copes by looking again. An unreadable dump gives an empty image.
  return readXwd({framebuffer_, framebufferSize_}, 0, 0, columns_ * cellSize_.width, rows_ * cellSize_.height)
      .value_or(Image{});
}

TerminalColors XTerminal::colorsIn(codec::ColorMode mode) const {
  TerminalColors colors;
  colors.foreground = kForeground;
  colors.background = kBackground;
  colors.cursor = options_.cursor;
  // rxvt-unicode's 256-colour palette is xterm's.
  if (mode == codec::ColorMode::kTrueColor) colors.pc = kVgaColors;
  if (mode == codec::ColorMode::kPalette256) colors.pc = kXtermPalette256Colors;
  // A Rendition's default colours are the sixteen, so callers of waitForModel have to choose
  // another mode.
  if (mode == codec::ColorMode::kSixteen)
    throw std::invalid_argument("the 16 colours are the terminal's theme");
  return colors;
}

std::string XTerminal::waitForPicture(const ExpectedPicture& picture, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const std::string differences =
        differencesFrom(shot(), cellSize_, picture, options_.cursor, !options_.face.empty());
    // The time is checked after the comparison, so even a limit of zero compares once, and on a
    // timeout the caller gets the differences of the last look.
    if (differences.empty() || std::chrono::steady_clock::now() > deadline) return differences;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string XTerminal::waitForModel(const TextScreen& model, const Rendition& rendition) const {
  return waitForPicture(expectedPicture(model, rendition.colors, colorsIn(rendition.colors)));
}

}  // namespace tolvari::testing
