// What tolvari sends, checked against the terminfo database (Debian's
// ncurses-term, read through infocmp and tput): under each common TERM value
// the real program goes through every screen, and every control sequence it
// writes must be one the entry declares, as a capability or as one sequence
// of a capability, or be among the few measured exceptions listed below.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/command_output.h"
#include "support/emulated_terminal.h"
#include "support/pty_terminal.h"

namespace tolvari {
namespace {

using testing::kTolvari;
using testing::printed;
using testing::programOptions;
using testing::PtyTerminal;

// A capability's value as infocmp writes it, unescaped.
std::string unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '^' && i + 1 < text.size()) {
      out += static_cast<char>(text[++i] == '?' ? 0x7f : text[i] & 0x1f);
    } else if (c == '\\' && i + 1 < text.size()) {
      const char e = text[++i];
      if (e == 'E' || e == 'e') {
        out += '\x1b';
      } else if (e >= '0' && e <= '7') {
        int value = 0;
        for (int digits = 0; digits < 3 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++digits)
          value = value * 8 + (text[i++] - '0');
        --i;
        out += static_cast<char>(value == 0 ? 0x80 : value);
      } else {
        const std::map<char, char> named = {{'n', '\n'}, {'l', '\n'}, {'r', '\r'}, {'t', '\t'},
                                            {'b', '\b'}, {'f', '\f'}, {'s', ' '}};
        const auto found = named.find(e);
        out += found != named.end() ? found->second : e;
      }
    } else {
      out += c;
    }
  }
  return out;
}

// The capabilities of an entry as infocmp writes them, one a line, without
// the tab and the comma.
std::vector<std::string> capabilityLines(const std::string& term) {
  std::vector<std::string> lines;
  const std::string text = printed("infocmp -1 -x '" + term + "' 2>/dev/null");
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.empty() || line[0] != '\t') continue;
    line = line.substr(1);
    if (!line.empty() && line.back() == ',') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The string capabilities of an entry, by name.
std::map<std::string, std::string> stringCapabilities(const std::string& term) {
  std::map<std::string, std::string> caps;
  for (const std::string& line : capabilityLines(term)) {
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    caps[line.substr(0, equals)] = unescape(line.substr(equals + 1));
  }
  return caps;
}

// A sequence of a capability as a pattern: padding dropped, each parameter
// (a run of % codes giving a number or a character) matching any.
std::string patternOf(std::string_view piece) {
  std::string pattern;
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (piece.substr(i, 2) == "$<") {
      i = piece.find('>', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (piece[i] == '%' && i + 1 < piece.size()) {
      if (piece[i + 1] == '%') {
        pattern += "%";
        ++i;
        continue;
      }
      if (piece[i + 1] == 'i') {
        ++i;
        continue;
      }
      // Up to the code that outputs: d (with a width or not) or c.
      std::size_t j = i + 1;
      while (j < piece.size() && piece[j] != 'd' && piece[j] != 'c') ++j;
      pattern += j < piece.size() && piece[j] == 'c' ? "[\\s\\S]" : "[0-9]+";
      i = j;
      continue;
    }
    const char c = piece[i];
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// The single sequences of every capability: each starts at an ESC or is one
// control character.
std::vector<std::regex> declaredSequences(const std::map<std::string, std::string>& caps) {
  std::vector<std::regex> sequences;
  for (const auto& [name, value] : caps) {
    if (value.find("%?") != std::string::npos) continue;  // conditionals: setaf and the like, asked of tput
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const auto c = static_cast<unsigned char>(value[i]);
      if (c == 0x1b || pieces.empty()) pieces.emplace_back();
      if (c < 0x20 && c != 0x1b) {
        pieces.emplace_back(1, value[i]);
        pieces.emplace_back();
        continue;
      }
      pieces.back() += value[i];
    }
    for (const std::string& piece : pieces) {
      if (!piece.empty()) sequences.emplace_back(patternOf(piece));
    }
  }
  return sequences;
}

// The control sequences and control characters of the output, each once.
std::set<std::string> sequencesOf(const std::string& output) {
  std::set<std::string> found;
  for (std::size_t i = 0; i < output.size(); ++i) {
    const auto c = static_cast<unsigned char>(output[i]);
    if (c == 0x1b && i + 1 < output.size() && output[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < output.size() && (output[end] < 0x40 || output[end] > 0x7e)) ++end;
      found.insert(output.substr(i, end + 1 - i));
      i = end;
    } else if (c == 0x1b) {
      std::size_t end = i + 1;
      while (end < output.size() && output[end] >= 0x20 && output[end] <= 0x2f) ++end;
      found.insert(output.substr(i, end + 1 - i));
      i = end;
    } else if (c < 0x20 || c == 0x7f) {
      found.insert(std::string(1, output[i]));
    }
  }
  return found;
}

// A parameter left out, as ECMA-48 allows, stands for 1: "ESC [ C" is
// "ESC [ 1 C", "ESC [ @" is "ESC [ 1 @", "ESC [ 5 H" is "ESC [ 5 ; 1 H".
std::string withDefaults(const std::string& sequence) {
  if (sequence.size() < 3 || sequence.substr(0, 2) != "\x1b[") return sequence;
  const char final = sequence.back();
  std::string parameters = sequence.substr(2, sequence.size() - 3);
  if (std::string_view("ABCDGXbd@").find(final) != std::string_view::npos && parameters.empty()) {
    parameters = "1";
  } else if (final == 'H' && !parameters.empty()) {
    const std::size_t semicolon = parameters.find(';');
    std::string row = parameters.substr(0, semicolon);
    std::string column = semicolon == std::string::npos ? "" : parameters.substr(semicolon + 1);
    parameters = (row.empty() ? "1" : row) + ";" + (column.empty() ? "1" : column);
  }
  return "\x1b[" + parameters + final;
}

struct ConformanceCase {
  const char* term;
  // The measured exceptions this TERM needs, by name (see kExceptions).
  std::set<std::string> exceptions;
};

void PrintTo(const ConformanceCase& c, std::ostream* out) { *out << c.term; }

// The sequences tolvari writes that an entry may not declare, each with the
// reason it is sent all the same.
bool isException(const std::string& name, const std::string& sequence) {
  // 256-colour entries where the entry declares 8: xterm, tmux and GNU
  // screen show them (tmux and GNU screen measured in tests/real_terminals).
  if (name == "256 colours") return std::regex_match(sequence, std::regex("\x1b\\[[34]8;5;[0-9]+"));
  // 24-bit colour always in the semicolon form: direct-colour entries give
  // the colon form, and the values below 8 (black) as ANSI colour numbers,
  // which would show the theme's colour rather than the PC's black; tmux
  // (measured) and xterm take this form too.
  if (name == "24-bit semicolons") return std::regex_match(sequence, std::regex("\x1b\\[[34]8;2;[0-9;]+"));
  // The Linux console takes 90-97 as its bright colours (bold), though its
  // entry declares 8, and so do the PC terminals' ANSI emulations (ansi,
  // cygwin) that tolvari draws in 16 colours by their entries' 8.
  if (name == "bright colours") return std::regex_match(sequence, std::regex("\x1b\\[9[0-7]"));
  // tmux honours REP after an ASCII character, ECH and erasing in colour
  // though its entries declare none (measured in tests/real_terminals).
  if (name == "tmux repeat") return std::regex_match(sequence, std::regex("\x1b\\[[0-9]*[bX]"));
  // Everywhere: the alternate screen and the shown cursor are DEC private
  // modes, ignored by a terminal that lacks them; ESC ( B hands back the
  // ASCII set however the terminal's sets were left; CAN ends a sequence the
  // drill program may have left half written.
  if (name == "everywhere") {
    return sequence == "\x1b[?1049h" || sequence == "\x1b[?1049l" || sequence == "\x1b[?25h" ||
           sequence == "\x1b(B" || sequence == "\x18";
  }
  return false;
}

class TerminfoConformance : public ::testing::TestWithParam<ConformanceCase> {};

TEST_P(TerminfoConformance, EverySequenceSentIsDeclaredByTheEntry) {
  const ConformanceCase& c = GetParam();
  const std::map<std::string, std::string> caps = stringCapabilities(c.term);
  ASSERT_FALSE(caps.empty()) << "no terminfo entry for " << c.term << " (ncurses-term)";
  const std::vector<std::regex> declared = declaredSequences(caps);

  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment = {std::string("TERM=") + c.term, "LANG=C.UTF-8"};
  PtyTerminal terminal(options);
  terminal.settle(std::chrono::milliseconds(100));
  // Every screen: the title, the main menu, a conversion, the number error
  // box, both viewers scrolled, the Roman error box, the drill program.
  for (const char* keys : {"x",    "1\r",    "1\r",     "5\r",    "m\r", "1\r",  "1\r",    "abc\r", "m",
                           "10\r", "\x1b[B", "\x1b[B",  "\x1b[A", "\r",  "11\r", "\x1b[B", " ",     "\r",
                           "14\r", "2\r",    "10001\r", "x",      "m\r", "12\r", ".25\r",  "m",     "q\r"}) {
    terminal.send(keys);
    terminal.settle(std::chrono::milliseconds(60));
  }
  ASSERT_EQ(terminal.waitForExit(), 0);

  // The colours: each SGR parameter group must be what tput gives for
  // setaf, setab, sgr0 or rev.
  std::map<std::string, std::string> tputCache;
  auto tput = [&](const std::string& arguments) {
    auto [place, added] = tputCache.try_emplace(arguments);
    if (added) place->second = printed("tput -T '" + std::string(c.term) + "' " + arguments + " 2>/dev/null");
    return place->second;
  };
  std::string undeclared;
  for (const std::string& sequence : sequencesOf(terminal.output())) {
    if (sequence.size() > 2 && sequence.substr(0, 2) == "\x1b[" && sequence.back() == 'm') {
      std::vector<std::string> values;
      std::string parameters = sequence.substr(2, sequence.size() - 3);
      std::size_t start = 0;
      for (;;) {
        const std::size_t semicolon = parameters.find(';', start);
        values.push_back(parameters.substr(start, semicolon - start));
        if (semicolon == std::string::npos) break;
        start = semicolon + 1;
      }
      for (std::size_t i = 0; i < values.size(); ++i) {
        std::string group = values[i];
        std::string asked;
        if ((values[i] == "38" || values[i] == "48") && i + 2 < values.size() && values[i + 1] == "5") {
          group += ";5;" + values[i + 2];
          asked = (values[i] == "38" ? "setaf " : "setab ") + values[i + 2];
          i += 2;
        } else if ((values[i] == "38" || values[i] == "48") && i + 4 < values.size() &&
                   values[i + 1] == "2") {
          group += ";2;" + values[i + 2] + ";" + values[i + 3] + ";" + values[i + 4];
          const long rgb =
              std::stol(values[i + 2]) << 16 | std::stol(values[i + 3]) << 8 | std::stol(values[i + 4]);
          asked = (values[i] == "38" ? "setaf " : "setab ") + std::to_string(rgb);
          i += 4;
        } else if (group.empty() || group == "0") {
          asked = "sgr0";
        } else if (group == "7") {
          asked = "rev";
        } else {
          const int n = std::stoi(group);
          const bool foreground = (n >= 30 && n <= 37) || (n >= 90 && n <= 97);
          const int color = n % 10 + (n >= 90 ? 8 : 0);
          asked = (foreground ? "setaf " : "setab ") + std::to_string(color);
        }
        // tput's answer holds the group as an SGR of its own, or (sgr0) as
        // "ESC [ m" or "ESC [ 0 m".
        const std::string answer = tput(asked);
        // The reset: sgr0 as "ESC [ m" or "ESC [ 0 m", or with more groups
        // after the 0 (an entry whose sgr0 also selects its primary font:
        // "ESC [ 0 ; 10 m").
        const bool declaredHere = answer.find("\x1b[" + group + "m") != std::string::npos ||
                                  (asked == "sgr0" && (answer.find("\x1b[m") != std::string::npos ||
                                                       answer.find("\x1b[0m") != std::string::npos ||
                                                       answer.find("\x1b[0;") != std::string::npos));
        bool excepted = false;
        for (const std::string& name : c.exceptions)
          excepted = excepted || isException(name, "\x1b[" + group);
        if (!declaredHere && !excepted) undeclared += "SGR " + group + " (tput " + asked + ")\n";
      }
      continue;
    }
    bool found = false;
    for (const std::regex& pattern : declared) {
      found =
          found || std::regex_match(sequence, pattern) || std::regex_match(withDefaults(sequence), pattern);
    }
    for (const std::string& name : c.exceptions) found = found || isException(name, sequence);
    found = found || isException("everywhere", sequence);
    if (!found) {
      std::string shown;
      for (const char ch : sequence) shown += ch == '\x1b' ? std::string("ESC") : std::string(1, ch);
      undeclared += shown + "\n";
    }
  }
  EXPECT_EQ(undeclared, "") << c.term;
}

INSTANTIATE_TEST_SUITE_P(
    Terms, TerminfoConformance,
    ::testing::Values(ConformanceCase{"xterm-256color", {}}, ConformanceCase{"xterm", {"256 colours"}},
                      ConformanceCase{"xterm-direct", {"24-bit semicolons"}},
                      ConformanceCase{"tmux-256color", {"tmux repeat"}},
                      ConformanceCase{"tmux", {"tmux repeat", "256 colours"}},
                      ConformanceCase{"tmux-direct", {"tmux repeat", "24-bit semicolons"}},
                      ConformanceCase{"screen", {"256 colours"}}, ConformanceCase{"screen-256color", {}},
                      ConformanceCase{"linux", {"bright colours"}}, ConformanceCase{"vt100", {}},
                      ConformanceCase{"vt220", {}}, ConformanceCase{"rxvt-unicode-256color", {}},
                      ConformanceCase{"alacritty", {}}, ConformanceCase{"kitty", {}},
                      ConformanceCase{"mintty", {}}, ConformanceCase{"ms-terminal", {}},
                      ConformanceCase{"iTerm2.app", {}}, ConformanceCase{"konsole-256color", {}},
                      ConformanceCase{"vte-256color", {}}, ConformanceCase{"st-256color", {}},
                      ConformanceCase{"putty-256color", {}},
                      // Terminals that wrap at once at the last column, and
                      // erase in their default colours.
                      ConformanceCase{"ansi", {"bright colours"}},
                      ConformanceCase{"cygwin", {"bright colours"}}),
    [](const ::testing::TestParamInfo<ConformanceCase>& entry) {
      std::string name;
      for (const char ch : std::string(entry.param.term))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

}  // namespace
}  // namespace tolvari

namespace tolvari {
namespace {

// The boolean capabilities an entry declares.
std::set<std::string> flagsOf(const std::string& term) {
  std::set<std::string> flags;
  for (const std::string& line : capabilityLines(term)) {
    if (line.find_first_of("=#@") == std::string::npos) flags.insert(line);
  }
  return flags;
}

// The first cell where two pictures differ, or "" where none does.
std::string firstDifference(const ScreenCells& a, const ScreenCells& b) {
  for (int r = 0; r < kScreenRows; ++r) {
    for (int c = 0; c < kScreenColumns; ++c) {
      if (!(a.cells[r][c] == b.cells[r][c]))
        return "row " + std::to_string(r) + " column " + std::to_string(c) + ": " +
               std::to_string(a.cells[r][c].code) + " in " + std::to_string(a.cells[r][c].attribute) +
               ", not " + std::to_string(b.cells[r][c].code) + " in " +
               std::to_string(b.cells[r][c].attribute);
    }
  }
  if (a.cursorRow != b.cursorRow || a.cursorColumn != b.cursorColumn) return "the cursor";
  return "";
}

// Where an entry says the terminal wraps at once at the last column (am
// without xenl) or erases in its default colours (no bce), what is sent must
// show the same there as on libvterm (which waits at the last column and
// erases in the current background): no wait on a wrap, no bottom right cell
// written so that the screen scrolls, no erase that counts on the colour.
class TerminfoFlags : public ::testing::TestWithParam<const char*> {};

TEST_P(TerminfoFlags, EveryScreenShowsAsOnATerminalOfTheEntrysFlags) {
  const std::string term = GetParam();
  const std::set<std::string> flags = flagsOf(term);
  ASSERT_FALSE(flags.empty()) << "no terminfo entry for " << term;
  testing::TerminalModel model;
  model.wrapsAtOnce = flags.count("am") > 0 && flags.count("xenl") == 0;
  model.erasesInDefault = flags.count("bce") == 0;
  SCOPED_TRACE(term + (model.wrapsAtOnce ? ": wraps at once" : ": waits to wrap") +
               (model.erasesInDefault ? ", erases in its default colours" : ", erases in colour"));

  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment = {"TERM=" + term, "LANG=C.UTF-8"};
  PtyTerminal terminal(options);
  testing::EmulatedTerminal asLibvterm(kScreenRows, kScreenColumns, testing::RepeatModel::kAnything);
  testing::EmulatedTerminal asEntry(kScreenRows, kScreenColumns, model);
  std::size_t seen = 0;
  const auto compare = [&](const std::string& after) {
    terminal.settle(std::chrono::milliseconds(60));
    const std::string news = terminal.output().substr(seen);
    seen = terminal.output().size();
    asLibvterm.feed(news);
    asEntry.feed(news);
    // The terminal's own colours apart from the PC's: a cell left erased
    // where another was written shows.
    EXPECT_EQ(firstDifference(asEntry.picture(true), asLibvterm.picture(true)), "") << "after " << after;
  };
  compare("the title");
  // Every screen, and the cells of the last column and row: the title's
  // frame, the main menu's, a conversion and its error box, both viewers,
  // the Roman numerals, the drill program.
  for (const char* keys : {"x",    "1\r",     "1\r",    "5\r", "m\r",  "1\r",    "1\r", "abc\r", "m",
                           "10\r", "\x1b[B",  "\x1b[A", "\r",  "11\r", "\x1b[B", " ",   "\r",    "14\r",
                           "2\r",  "10001\r", "x",      "m\r", "12\r", ".25\r",  "m"}) {
    terminal.send(keys);
    compare(keys);
  }
  terminal.send("q\r");
  ASSERT_EQ(terminal.waitForExit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminfoFlags, ::testing::Values("ansi", "cygwin", "sun", "vt100", "screen"),
                         [](const ::testing::TestParamInfo<const char*>& entry) {
                           return std::string(entry.param);
                         });

}  // namespace
}  // namespace tolvari
