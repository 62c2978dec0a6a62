#include "codec/terminal_traits.h"

#include <cstdlib>

namespace tolvari::codec {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

bool isXterm(std::string_view term) {
  return term == "xterm" || startsWith(term, "xterm-256") || startsWith(term, "xterm-direct");
}

}  // namespace

bool localeIsUtf8(std::string_view lcAll, std::string_view lcCtype, std::string_view lang) {
  const std::string_view name = !lcAll.empty() ? lcAll : !lcCtype.empty() ? lcCtype : lang;
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = name.substr(dot + 1);
  codeset = codeset.substr(0, codeset.find('@'));
  // Letters in either case; hyphens and underscores do not count.
  constexpr std::string_view kWanted = "utf8";
  std::size_t matched = 0;
  for (const char c : codeset) {
    if (c == '-' || c == '_') continue;
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (matched == kWanted.size() || lower != kWanted[matched]) return false;
    ++matched;
  }
  return matched == kWanted.size();
}

TerminalEnvironment environmentOfTerminal() {
  auto variable = [](const char* name) -> std::string_view {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
  };
  TerminalEnvironment environment;
  environment.term = variable("TERM");
  environment.colorTerm = variable("COLORTERM");
  environment.screenSession = variable("STY");
  environment.tmux = variable("TMUX");
  environment.utf8Locale = localeIsUtf8(variable("LC_ALL"), variable("LC_CTYPE"), variable("LANG"));
  return environment;
}

TerminalTraits traitsFor(const TerminalEnvironment& environment) {
  const std::string_view term = environment.term;
  // GNU screen names its sessions in STY; a screen TERM outside tmux (which
  // once called its terminals screen too) is GNU screen's as well. It repeats
  // nothing, has no 24-bit colour and erases in the terminal's own colours.
  const bool gnuScreen =
      !environment.screenSession.empty() || (startsWith(term, "screen") && environment.tmux.empty());
  const bool tmux = !gnuScreen && (!environment.tmux.empty() || startsWith(term, "tmux"));
  const bool xterm = !gnuScreen && isXterm(term);

  TerminalTraits traits;
  const bool trueColor = environment.colorTerm == "truecolor" || environment.colorTerm == "24bit";
  if (trueColor && !gnuScreen) {
    traits.colors = ColorMode::kTrueColor;
  } else if (endsWith(term, "-256color") || endsWith(term, "-direct")) {
    traits.colors = ColorMode::kPalette256;
  } else {
    traits.colors = ColorMode::kSixteen;
  }
  if (environment.utf8Locale) {
    traits.glyphs = GlyphSet::kUtf8;
  } else {
    // tmux and the Linux console show the line-drawing set's "0" as a block.
    traits.glyphs =
        tmux || (term == "linux" && !gnuScreen) ? GlyphSet::kLineDrawingAndBlock : GlyphSet::kLineDrawing;
  }
  traits.repeat = xterm || tmux;
  traits.eraseCharacters =
      xterm || tmux || (!gnuScreen && (term == "linux" || startsWith(term, "rxvt-unicode")));
  traits.backgroundErase = xterm || tmux || (!gnuScreen && (term == "linux" || startsWith(term, "rxvt")));
  return traits;
}

const char* terminalTypeProblem(const char* term) {
  if (term == nullptr) {
    return "TERM is not set, so the type of this terminal is unknown; set TERM to the terminal's type (for "
           "example TERM=xterm-256color) and start again";
  }
  if (*term == '\0') {
    return "TERM is empty, so the type of this terminal is unknown; set TERM to the terminal's type (for "
           "example TERM=xterm-256color) and start again";
  }
  if (std::string_view(term) == "dumb") {
    return "TERM is dumb, a terminal that cannot move the cursor; start again in one that can, with TERM set "
           "to its type (for example TERM=xterm-256color)";
  }
  return nullptr;
}

}  // namespace tolvari::codec
