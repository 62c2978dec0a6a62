/*
 * Works out what drawing may rely on from environment strings that arrive as arguments. The locale
 * names are reduced to a yes or no for UTF-8, and traitsFor takes that answer together with the
 * terminal's name and colour variable to fill one TerminalTraits. Neither function reads the
 * environment itself or keeps state, so equal arguments give equal traits.
 */
#include "terminal/terminal_traits.h"

namespace tolvari::terminal {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool isXterm(std::string_view term) {
  // Plain "xterm" has to match whole: a name such as "xterm-color" gets none of the xterm traits,
  // while "xterm-256color" passes by its prefix.
  return term == "xterm" || startsWith(term, "xterm-256") || startsWith(term, "xterm-direct");
}

}  // namespace

bool localeIsUtf8(std::string_view lcAll, std::string_view lcCtype, std::string_view lang) {
  const std::string_view name = !lcAll.empty() ? lcAll : !lcCtype.empty() ? lcCtype : lang;
  const std::size_t dot = name.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view codeset = name.substr(dot + 1);
  // Without an '@', find gives npos and substr keeps the whole codeset.
  codeset = codeset.substr(0, codeset.find('@'));
  // Letters in either case; hyphens and underscores do not count.
  constexpr std::string_view kWanted = "utf8";
  std::size_t matched = 0;
  for (const char c : codeset) {
    if (c == '-' || c == '_') continue;
    const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    // The size test comes first so that kWanted is not indexed past its end: "utf88" fails here,
    // and a short "utf" fails at the return.
    if (matched == kWanted.size() || lower != kWanted[matched]) return false;
    ++matched;
  }
  return matched == kWanted.size();
}

TerminalTraits traitsFor(std::string_view term, std::string_view colorTerm, bool utf8Locale) {
  TerminalTraits traits;
  traits.colors =
      colorTerm == "truecolor" || colorTerm == "24bit" ? ColorMode::kTrueColor : ColorMode::kSixteen;
  traits.glyphs = utf8Locale ? GlyphSet::kUtf8 : GlyphSet::kAscii;
  const bool xterm = isXterm(term);
  traits.repeat = xterm;
  traits.eraseCharacters =
      xterm || term == "linux" || startsWith(term, "rxvt-unicode") || startsWith(term, "tmux");
  // Wider than the list for eraseCharacters: plain "rxvt" gets this trait but not that one.
  traits.backgroundErase = xterm || term == "linux" || startsWith(term, "rxvt") || startsWith(term, "tmux");
  return traits;
}

}  // namespace tolvari::terminal
