#include "support/tmux_terminal.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "codec/renderer.h"
#include "console/cp437.h"
#include "support/shell_script.h"
#include "support/terminal_models.h"
#include "support/utf8.h"

namespace tolvari::testing {

namespace {

using codec::Charset;
using codec::ColorMode;
using codec::GlyphSet;

// What tmux shows for a character of the line-drawing set: the lines as
// everywhere, and its "0" as a solid block of its own.
char32_t tmuxLineDrawingGlyph(char c) { return c == '0' ? U'\u25AE' : decLineDrawingGlyph(c); }

// One SGR sequence's parameters applied to the current rendition.
void applySgr(std::string_view parameters, ShownCell& pen) {
  // The parameters become a list of numbers first, because colours such as 38;5;n span several of
  // them. A missing number counts as 0, so an empty sequence gives {0} and resets the pen.
  std::vector<int> values;
  int value = 0;
  bool any = false;
  for (const char c : parameters) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else {
      values.push_back(any ? value : 0);
      value = 0;
      any = false;
    }
  }
  values.push_back(any ? value : 0);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int v = values[i];
    // Reads the numbers after 38 or 48 and moves i past them, or they would be taken for
    // attributes of their own. "38;5;4" sets index 4; "38;2;255;85;0" sets 0xff5500. When too few
    // numbers follow, the colour and i stay as they are.
    auto extended = [&](ShownColor& color) {
      if (i + 2 < values.size() && values[i + 1] == 5) {
        color = {ShownColor::Kind::kIndexed, static_cast<std::uint32_t>(values[i + 2])};
        i += 2;
      } else if (i + 4 < values.size() && values[i + 1] == 2) {
        color = {ShownColor::Kind::kRgb,
                 static_cast<std::uint32_t>(values[i + 2] << 16 | values[i + 3] << 8 | values[i + 4])};
        i += 4;
      }
    };
    if (v == 0) {
      pen = ShownCell{};
    } else if (v >= 30 && v <= 37) {
      pen.foreground = {ShownColor::Kind::kIndexed, static_cast<std::uint32_t>(v - 30)};
    } else if (v >= 90 && v <= 97) {
      // Bright colours follow the eight normal ones, so 91 becomes index 9.
      pen.foreground = {ShownColor::Kind::kIndexed, static_cast<std::uint32_t>(v - 90 + 8)};
    } else if (v >= 40 && v <= 47) {
      pen.background = {ShownColor::Kind::kIndexed, static_cast<std::uint32_t>(v - 40)};
    } else if (v >= 100 && v <= 107) {
      pen.background = {ShownColor::Kind::kIndexed, static_cast<std::uint32_t>(v - 100 + 8)};
    } else if (v == 38) {
      extended(pen.foreground);
    } else if (v == 48) {
      extended(pen.background);
    } else if (v == 39) {
      pen.foreground = {};
    } else if (v == 49) {
      pen.background = {};
    } else if (v == 7) {
      pen.reverse = true;
    } else if (v == 27) {
      // This test must come before the range 22 to 29, which would otherwise take 27 and leave
      // reverse set.
      pen.reverse = false;
    } else if (v >= 22 && v <= 29) {
      pen.otherAttributes = false;
    } else {
      pen.otherAttributes = true;
    }
  }
}

// The PC colour a shown colour stands for in the colour mode, or -1.
int pcColorOf(const ShownColor& color, ColorMode mode, int whenDefault) {
  // A colour sent in the wrong form for the mode gives -1, which matches no PC colour, so the cell
  // is reported as different. A default colour is left to the caller, who knows whether it is a
  // foreground or a background.
  switch (color.kind) {
    case ShownColor::Kind::kDefault:
      return whenDefault;
    case ShownColor::Kind::kIndexed:
      return mode == ColorMode::kTrueColor ? -1 : pcColorOfIndex(static_cast<int>(color.value), mode);
    case ShownColor::Kind::kRgb:
      return mode == ColorMode::kTrueColor ? pcColorOfRgb(color.value) : -1;
  }
  return -1;
}

std::string describe(const ShownColor& color) {
  char text[32];
  switch (color.kind) {
    case ShownColor::Kind::kDefault:
      return "default";
    case ShownColor::Kind::kIndexed:
      std::snprintf(text, sizeof text, "index %u", color.value);
      return text;
    case ShownColor::Kind::kRgb:
      std::snprintf(text, sizeof text, "#%06x", color.value);
      return text;
  }
  return "?";
}

}  // namespace

std::string builtProgramFolder() { return TOLVARI_PROGRAM_FOLDER; }

std::string ShownScreen::text(int row, int from, int to) const {
  std::string out;
  // The column "to" is not included, so text(r, 0, 5) gives columns 0 to 4.
  for (int c = from; c < to; ++c) appendUtf8(out, cells[row][c].glyph);
  return out;
}

ShownScreen parseCapture(std::string_view capture, int rows, int columns) {
  ShownScreen screen;
  // A terminal at least as large as the picture has it centred: with 100 columns the margin is
  // (100 - 80) / 2 = 10, so terminal column 10 is picture column 0. An odd spare row or column
  // falls at the bottom or right.
  if (rows >= kScreenRows && columns >= kScreenColumns) {
    screen.originRow = (rows - kScreenRows) / 2;
    screen.originColumn = (columns - kScreenColumns) / 2;
  }
  int surroundFaults = 0;
  // Pen and character set live outside the loop and are not reset at a newline, so a colour set on
  // one line still holds on the next until a sequence changes it.
  ShownCell pen;
  bool lineDrawing = false;
  int row = 0;
  int column = 0;
  for (std::size_t i = 0; i < capture.size() && row < rows;) {
    const auto byte = static_cast<unsigned char>(capture[i]);
    if (byte == '\n') {
      ++row;
      column = 0;
      ++i;
    } else if (byte == 0x1b && i + 1 < capture.size() && capture[i + 1] == '[') {
      // Skips to the final byte, the first from 0x40 to 0x7e. For ESC [ 3 1 m that is the m, and
      // applySgr gets "31"; sequences with another final byte are passed over without effect.
      std::size_t end = i + 2;
      while (end < capture.size() && (capture[end] < 0x40 || capture[end] > 0x7e)) ++end;
      if (end < capture.size() && capture[end] == 'm') applySgr(capture.substr(i + 2, end - i - 2), pen);
      i = end + 1;
    } else if (byte == 0x0e || byte == 0x0f) {
      // Byte 0x0e switches to the line-drawing set and 0x0f back to ordinary characters; neither
      // takes up a column.
      lineDrawing = byte == 0x0e;
      ++i;
    } else {
      std::size_t at = i;
      // decodeUtf8 moves "at" past the character, so a glyph of several bytes still counts as one
      // column.
      char32_t glyph = detail::decodeUtf8(capture.data(), at);
      if (lineDrawing && glyph < 0x80) glyph = tmuxLineDrawingGlyph(static_cast<char>(glyph));
      i = at;
      const int r = row - screen.originRow;
      const int c = column - screen.originColumn;
      if (r >= 0 && r < kScreenRows && c >= 0 && c < kScreenColumns) {
        ShownCell& cell = screen.cells[r][c];
        // Copying the pen overwrites the whole cell, glyph included, so the glyph has to be set
        // afterwards.
        cell = pen;
        cell.glyph = glyph;
      } else if (column < columns && (glyph != U' ' || !(pen.foreground == ShownColor{}) ||
                                      !(pen.background == ShownColor{}) || pen.otherAttributes)) {
        // Faults beyond the twelfth are counted but not listed, which keeps the message short.
        if (++surroundFaults <= 12) {
          screen.surround += "terminal row " + std::to_string(row) + " col " + std::to_string(column) +
                             ", outside the picture, is not blank in the default colours\n";
        }
      }
      ++column;
    }
  }
  return screen;
}

char32_t expectedGlyph(std::uint8_t code, GlyphSet glyphs) {
  // Code 0 is expected as a space in UTF-8; other codes come from the code page 437 table.
  if (glyphs == GlyphSet::kUtf8) return code == 0 ? U' ' : kCp437Glyphs[code];
  const codec::Glyph glyph = codec::glyphOf(code, glyphs);
  // In this set the byte is only a letter standing for a line, so it goes through the same table
  // parseCapture uses, and both sides of the comparison agree.
  if (glyph.charset == Charset::kLineDrawing) return tmuxLineDrawingGlyph(glyph.bytes[0]);
  return static_cast<char32_t>(static_cast<unsigned char>(glyph.bytes[0]));
}

std::string differencesFrom(const ShownScreen& shown, const TextScreen& model, const Rendition& rendition) {
  std::string report;
  int listed = 0;
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      const ShownCell& have = shown.cells[r][c];
      const Cell& want = model.cell(r, c);
      const char32_t glyph = expectedGlyph(want.code, rendition.glyphs);
      const bool blank = glyph == U' ';
      bool same = have.glyph == glyph && !have.otherAttributes;
      if (rendition.colors == ColorMode::kPlain) {
        // No colour anywhere; reverse video where the PC sets a cell apart
        // by its background's colour.
        same = same && have.foreground.kind == ShownColor::Kind::kDefault &&
               have.background.kind == ShownColor::Kind::kDefault &&
               have.reverse == codec::shownInReverse(want.attribute);
      } else {
        // A cell left in the terminal's default colours counts as light grey on black.
        const int foreground = pcColorOf(have.foreground, rendition.colors, kLightGrey);
        const int background = pcColorOf(have.background, rendition.colors, kBlack);
        // A blank shows no foreground, so any foreground is accepted there, while its background
        // must still match.
        same = same && !have.reverse && background == backgroundOf(want.attribute) &&
               (blank || foreground == foregroundOf(want.attribute));
      }
      if (same) continue;
      // The thirteenth differing cell ends the report early, without the cursor and the surround.
      if (++listed > 12) return report + "...\n";
      std::string shownGlyph;
      appendUtf8(shownGlyph, have.glyph);
      std::string wantedGlyph;
      appendUtf8(wantedGlyph, glyph);
      char line[200];
      std::snprintf(line, sizeof line, "row %d col %d: shows \"%s\" in %s on %s%s, want \"%s\" in %d on %d\n",
                    r, c, shownGlyph.c_str(), describe(have.foreground).c_str(),
                    describe(have.background).c_str(),
                    have.otherAttributes ? " with attributes"
                    : have.reverse       ? " in reverse"
                                         : "",
                    wantedGlyph.c_str(), foregroundOf(want.attribute), backgroundOf(want.attribute));
      report += line;
    }
  }
  if (shown.cursorRow != model.cursorRow() || shown.cursorColumn != model.cursorColumn()) {
    report += "cursor at " + std::to_string(shown.cursorRow) + "," + std::to_string(shown.cursorColumn) +
              ", want " + std::to_string(model.cursorRow()) + "," + std::to_string(model.cursorColumn()) +
              "\n";
  }
  // The result is empty only when cells, cursor and surround all agree; waitForModel takes that as
  // success.
  return report + shown.surround;
}

TmuxTerminal::TmuxTerminal(Options options) : options_(std::move(options)) {
  char pattern[] = "/tmp/tolvari-real-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  std::filesystem::create_directory(folder_ + "/screen");
  std::filesystem::permissions(folder_ + "/screen", std::filesystem::perms::owner_all);
  const std::vector<std::string> base = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + folder_,
                                         "TMUX_TMPDIR=" + folder_, "SCREENDIR=" + folder_ + "/screen"};
  environment_ = base;
  environment_.push_back("LANG=C.UTF-8");  // the glass, and tmux's client, speak UTF-8
  std::vector<std::string> hostEnvironment = base;
  for (const std::string& setting : options_.environment) hostEnvironment.push_back(setting);

  std::string prefix;
  if (options_.termSetting == TermSetting::kUnset) prefix = "env -u TERM ";
  if (options_.termSetting == TermSetting::kEmpty) prefix = "env TERM= ";
  script_ = std::make_unique<ShellScript>(folder_, options_.command, prefix);
  const std::string runScript = script_->commandLine();
  const std::string tmuxProgram = findProgram("tmux");

  writeFile(folder_ + "/glass.conf", "set -g default-terminal tmux-256color\nset -g status off\n");
  std::string glassCommand;
  if (options_.host == Host::kTmux) {
    // The program's tmux: its panes get the TERM under test; its client, in
    // the glass, draws in 24-bit colour where the program asks for it.
    writeFile(folder_ + "/tmux.conf",
              "set -g default-terminal " + shellQuoted(options_.term) +
                  "\nset -g status off\nset -as terminal-features ',tmux-256color:RGB'\n");
    run({tmuxProgram, "-S", folder_ + "/tmux", "-f", folder_ + "/tmux.conf", "new-session", "-d", "-s",
         "program", "-x", std::to_string(options_.columns), "-y", std::to_string(options_.rows), runScript},
        hostEnvironment);
    run({tmuxProgram, "-S", folder_ + "/tmux", "pipe-pane", "-t", "program",
         "cat >" + shellQuoted(folder_ + "/output")},
        environment_);
    glassCommand = "env -u TMUX " + tmuxProgram + " -S " + folder_ + "/tmux attach -t program";
  } else {
    writeFile(folder_ + "/screenrc", "altscreen off\nautodetach off\nstartup_message off\nterm " +
                                         shellQuoted(options_.term) + "\n");
    glassCommand = findProgram("screen") + " -S tolvari -c " + folder_ + "/screenrc " + runScript;
    environment_ = hostEnvironment;  // the glass runs GNU screen, and so the program
  }
  run({tmuxProgram, "-S", folder_ + "/glass", "-f", folder_ + "/glass.conf", "new-session", "-d", "-s",
       "glass", "-x", std::to_string(options_.columns), "-y", std::to_string(options_.rows), glassCommand},
      environment_);
  // Start once the glass shows the host, so nothing it draws is missed.
  if (options_.host == Host::kTmux) {
    for (int tries = 0; tries < 500; ++tries) {
      if (tmux(folder_ + "/tmux", {"list-clients", "-F", "x"}).find('x') != std::string::npos) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  script_->start();
}

TmuxTerminal::~TmuxTerminal() {
  // The script first, so that it writes nothing more, and the program should
  // it still run; then the servers.
  script_->end();
  for (const char* socket : {"/glass", "/tmux"}) {
    try {
      if (std::filesystem::exists(folder_ + socket)) tmux(folder_ + socket, {"kill-server"});
    } catch (const std::exception&) {
      // already gone
    }
  }
  if (options_.host == Host::kGnuScreen) {
    try {
      run({findProgram("screen"), "-S", "tolvari", "-X", "quit"}, environment_);
    } catch (const std::exception&) {
      // ended with its pane
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string TmuxTerminal::tmux(const std::string& socket, const std::vector<std::string>& arguments) const {
  std::vector<std::string> command = {findProgram("tmux"), "-S", socket};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return run(command, environment_);
}

std::string TmuxTerminal::keyTarget() const {
  // In tmux the keys go directly to the program's pane. GNU screen gets them from the glass, as if
  // typed at its terminal.
  return options_.host == Host::kTmux ? folder_ + "/tmux" : folder_ + "/glass";
}

void TmuxTerminal::sendKeys(const std::vector<std::string>& keys) {
  std::vector<std::string> arguments = {"send-keys", "-t",
                                        options_.host == Host::kTmux ? "program" : "glass"};
  // Without -l tmux looks up key names, so "Enter" here presses the key; type sends the same word
  // as five letters.
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  tmux(keyTarget(), arguments);
}

void TmuxTerminal::type(std::string_view text, bool enter) {
  const std::string target = options_.host == Host::kTmux ? "program" : "glass";
  std::vector<std::string> arguments;
  // The -- ends the options, so text starting with a dash is still typed.
  if (!text.empty()) arguments = {"send-keys", "-t", target, "-l", "--", std::string(text)};
  if (enter) {
    // A lone ; separates two tmux commands, so text and Enter go in one call.
    if (!arguments.empty()) arguments.push_back(";");
    arguments.insert(arguments.end(), {"send-keys", "-t", target, "Enter"});
  }
  if (!arguments.empty()) tmux(keyTarget(), arguments);
}

void TmuxTerminal::resize(int rows, int columns) {
  // Resizing the glass changes the size of the host's terminal, and the host passes the change on.
  tmux(folder_ + "/glass",
       {"resize-window", "-t", "glass", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

ShownScreen TmuxTerminal::screen() const {
  // Capture and cursor are asked for in one call, so that they describe the same moment as nearly
  // as possible. -e keeps the colour sequences and -N the trailing spaces, whose background
  // matters too.
  const std::string printed =
      tmux(folder_ + "/glass", {"capture-pane", "-p", "-e", "-N", "-t", "glass", ";", "display-message", "-p",
                                "-t", "glass", "#{cursor_x} #{cursor_y} #{pane_width} #{pane_height}"});
  // The cursor line comes last, so the search starts before the final newline: in "ab\n3 4 80
  // 25\n" it finds index 2, and the numbers start at 3. With no earlier newline, npos + 1 is 0 and
  // the capture is empty.
  const std::size_t last = printed.rfind('\n', printed.size() >= 2 ? printed.size() - 2 : 0);
  std::istringstream cursor(printed.substr(last + 1));
  int column = 0;
  int row = 0;
  int columns = kScreenColumns;
  int rows = kScreenRows;
  cursor >> column >> row >> columns >> rows;
  ShownScreen shown = parseCapture(std::string_view(printed).substr(0, last + 1), rows, columns);
  // tmux counts from the terminal's corner; subtracting the origin gives picture coordinates, as
  // the model has them.
  shown.cursorRow = row - shown.originRow;
  shown.cursorColumn = column - shown.originColumn;
  return shown;
}

bool TmuxTerminal::waitFor(const std::function<bool(const ShownScreen&)>& predicate, ShownScreen* last,
                           std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const ShownScreen shown = screen();
    // The screen is judged before the clock is looked at, so even a limit of 0 gets one try. On a
    // timeout, last holds the screen that was judged last.
    const bool holds = predicate(shown);
    if (last != nullptr) *last = shown;
    if (holds) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

std::string TmuxTerminal::waitForModel(const TextScreen& model, const Rendition& rendition) const {
  ShownScreen last;
  waitFor([&](const ShownScreen& shown) { return differencesFrom(shown, model, rendition).empty(); }, &last);
  // Compares the last screen seen, so the result is empty on success and otherwise describes what
  // was still wrong at the end.
  return differencesFrom(last, model, rendition);
}

std::optional<int> TmuxTerminal::waitForExit(std::chrono::milliseconds limit) const {
  return script_->waitForExit(limit);
}

pid_t TmuxTerminal::programPid() const { return script_->programPid(); }
std::string TmuxTerminal::settingsBefore() const { return script_->settingsBefore(); }
std::string TmuxTerminal::settingsAfter() const { return script_->settingsAfter(); }
std::string TmuxTerminal::waitForOutput(std::string_view ending, std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    const std::string output = readFile(folder_ + "/output");
    const bool ends =
        output.size() >= ending.size() && output.substr(output.size() - ending.size()) == ending;
    if (ends || std::chrono::steady_clock::now() > deadline) return output;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

bool TmuxTerminal::alternateScreen() const {
  // Asks the program's own tmux, so this works only with that host, as does cursorVisible.
  return tmux(folder_ + "/tmux", {"display-message", "-p", "-t", "program", "#{alternate_on}"}) == "1\n";
}

int TmuxTerminal::clears() const {
  const std::string output = readFile(folder_ + "/output");
  int count = 0;
  for (std::size_t at = output.find("\x1b[H\x1b[J"); at != std::string::npos;
       at = output.find("\x1b[H\x1b[J", at + 1))
    ++count;
  return count;
}

bool TmuxTerminal::cursorVisible() const {
  return tmux(folder_ + "/tmux", {"display-message", "-p", "-t", "program", "#{cursor_flag}"}) == "1\n";
}

}  // namespace tolvari::testing
