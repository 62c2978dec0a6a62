#include "curses_replay.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <clocale>
#include <cstdio>
#include <map>
#include <stdexcept>

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>

#include "codec/renderer.h"
#include "console/attribute.h"
#include "console/cp437.h"
#include "support/emulated_terminal.h"

namespace tolvari::bench {

namespace {

// Reads what reaches the terminal side until nothing more comes for quiet
// milliseconds (the pseudo-terminal passes the bytes on a moment later), and
// shows it on the emulated terminal.
std::size_t drain(int master, testing::EmulatedTerminal& terminal, int quiet = 3) {
  std::size_t total = 0;
  char bytes[65536];
  for (;;) {
    pollfd in{master, POLLIN, 0};
    if (poll(&in, 1, quiet) <= 0) return total;
    const ssize_t n = read(master, bytes, sizeof bytes);
    if (n <= 0) return total;
    terminal.feed({bytes, static_cast<std::size_t>(n)});
    total += static_cast<std::size_t>(n);
  }
}

// Whether the terminal shows the screen: every cell's glyph and rendition,
// and the cursor.
bool shows(const ScreenCells& shown, const ScreenCells& screen, codec::ColorMode colors) {
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const Cell& have = shown.cells[r][c];
      const Cell& want = screen.cells[r][c];
      if (have.code != want.code ||
          codec::renditionOf(have.attribute, colors) != codec::renditionOf(want.attribute, colors))
        return false;
    }
  }
  return shown.cursorRow == screen.cursorRow && shown.cursorColumn == screen.cursorColumn;
}

class ColorPairs {
 public:
  explicit ColorPairs(codec::ColorMode colors) : colors_(colors) {}

  // The colour pair of an attribute; 0 (the terminal's own colours) in the
  // plain rendering.
  int pairOf(Attribute attribute) {
    if (colors_ == codec::ColorMode::kPlain) return 0;
    const auto found = pairs_.find(attribute);
    if (found != pairs_.end()) return found->second;
    const auto pair = static_cast<int>(pairs_.size() + 1);
    init_extended_pair(pair, color(foregroundOf(attribute)), color(backgroundOf(attribute)));
    pairs_.emplace(attribute, pair);
    return pair;
  }

  // Bold stands in for the bright half on a terminal of 8 colours; reverse
  // video sets cells apart in the plain rendering, as tolvari does.
  attr_t attributesOf(Attribute attribute) const {
    if (colors_ == codec::ColorMode::kPlain) return codec::shownInReverse(attribute) ? A_REVERSE : A_NORMAL;
    return COLORS < 16 && color16(foregroundOf(attribute)) >= 8 ? A_BOLD : A_NORMAL;
  }

 private:
  static short color16(int pc) { return codec::kPcColors[static_cast<std::size_t>(pc)].ansi; }

  // A direct-colour terminal's colour numbers are RGB values.
  int color(int pc) const {
    if (colors_ == codec::ColorMode::kTrueColor && COLORS >= 0x1000000)
      return static_cast<int>(codec::kPcColors[static_cast<std::size_t>(pc)].vga);
    if (colors_ != codec::ColorMode::kSixteen && COLORS >= 256)
      return codec::kPcColors[static_cast<std::size_t>(pc)].palette256;
    return COLORS < 16 ? static_cast<short>(color16(pc) & 7) : color16(pc);
  }

  codec::ColorMode colors_;
  std::map<Attribute, int> pairs_;
};

}  // namespace

CursesBytes renderThroughCurses(const std::vector<ScreenCells>& screens, const char* term,
                                codec::ColorMode colors) {
  // UTF-8 out, as tolvari writes it.
  const std::string locale = std::setlocale(LC_CTYPE, nullptr);
  std::setlocale(LC_CTYPE, "C.UTF-8");
  testing::EmulatedTerminal terminal(kScreenRows, kScreenColumns, testing::RepeatModel::kAnything);
  winsize size{};
  size.ws_row = kScreenRows;
  size.ws_col = kScreenColumns;
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) throw std::runtime_error("openpty failed");
  // Output as it is, as the program under test has it.
  termios settings{};
  tcgetattr(slave, &settings);
  cfmakeraw(&settings);
  tcsetattr(slave, TCSANOW, &settings);

  FILE* out = fdopen(slave, "w");
  FILE* in = fdopen(dup(slave), "r");
  SCREEN* screen = newterm(term, out, in);
  if (screen == nullptr) throw std::runtime_error("newterm failed");
  set_term(screen);
  raw();
  noecho();
  nonl();
  start_color();

  CursesBytes bytes;
  ColorPairs pairs(colors);
  int blankPair = pairs.pairOf(kDefaultAttribute);
  cchar_t blank{};
  const wchar_t space[] = {L' ', L'\0'};
  setcchar(&blank, space, A_NORMAL, 0, &blankPair);
  bkgrnd(&blank);
  bytes.total += drain(master, terminal);

  for (const ScreenCells& cells : screens) {
    for (int r = 0; r < kScreenRows; ++r) {
      for (int c = 0; c < kScreenColumns; ++c) {
        const Cell& cell = cells.cells[r][c];
        const wchar_t glyph[] = {static_cast<wchar_t>(kCp437Glyphs[cell.code]), L'\0'};
        cchar_t shown{};
        int pair = pairs.pairOf(cell.attribute);
        setcchar(&shown, glyph, pairs.attributesOf(cell.attribute), 0, &pair);
        // The last cell of the screen is written too; ncurses answers ERR
        // there because the cursor cannot move on, but the cell is set.
        mvadd_wch(r, c, &shown);
      }
    }
    move(cells.cursorRow, cells.cursorColumn);
    wnoutrefresh(stdscr);
    doupdate();
    const std::size_t written = drain(master, terminal);
    bytes.screens.push_back(written);
    bytes.shown.push_back(shows(terminal.picture(), cells, colors));
    bytes.total += written;
  }
  endwin();
  bytes.total += drain(master, terminal, 100);
  std::setlocale(LC_CTYPE, locale.c_str());
  delscreen(screen);
  std::fclose(out);
  std::fclose(in);
  close(master);
  return bytes;
}

}  // namespace tolvari::bench
