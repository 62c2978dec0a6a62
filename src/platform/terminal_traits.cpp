/*
 * Derives drawing abilities from the terminal's name and environment strings alone, without
 * querying the terminal.
 */
#include "platform/terminal_traits.h"

namespace tolvari::platform {

namespace {

bool startsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool isXterm(std::string_view term) {
  // The bare name must match whole; other names that merely begin with xterm, such as
  // xterm-16color, get no repeat.
  return term == "xterm" || startsWith(term, "xterm-256") || startsWith(term, "xterm-direct");
}

}  // namespace

TerminalTraits traitsFor(std::string_view term, std::string_view colorTerm, bool utf8Locale) {
  TerminalTraits traits;
  traits.colors =
      colorTerm == "truecolor" || colorTerm == "24bit" ? ColorMode::kTrueColor : ColorMode::kSixteen;
  traits.glyphs = utf8Locale ? GlyphSet::kUtf8 : GlyphSet::kAscii;
  const bool xterm = isXterm(term);
  traits.repeat = xterm;
  traits.eraseCharacters =
      xterm || term == "linux" || startsWith(term, "rxvt-unicode") || startsWith(term, "tmux");
  // The shorter prefix rxvt also takes in plain rxvt, which gets no eraseCharacters above.
  traits.backgroundErase = xterm || term == "linux" || startsWith(term, "rxvt") || startsWith(term, "tmux");
  return traits;
}

}  // namespace tolvari::platform
