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

// A printable, bounded copy of TERM for a message: the terminal must not
// get control bytes from it.
std::string shownName(std::string_view term) {
  constexpr std::size_t kMost = 40;
  std::string name;
  for (const char c : term.substr(0, kMost)) name += c > ' ' && c < 0x7f ? c : '?';
  if (term.size() > kMost) name += "...";
  return name;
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
  environment.noColor = !variable("NO_COLOR").empty();
  return environment;
}

namespace {

using enum ColorMode;
using enum RuleMatch;
using enum Says;
using enum Refusal;

// A rule that says only which colours a terminal shows.
constexpr TerminalRule showing(RuleMatch match, std::string_view text, ColorMode colors) {
  return {match, text, colors, {}, kNothing, kNothing, kNothing, kNothing, kNothing, kNone};
}

// A rule that refuses a terminal.
constexpr TerminalRule refusing(RuleMatch match, std::string_view text, Refusal why) {
  return {match, text, {}, {}, kNothing, kNothing, kNothing, kNothing, kNothing, why};
}

// The rules, most particular first. The fields of a full row: what it
// matches, the colours, at most which colours, then repeat, erase
// characters, erase in colour, the line-drawing block, column moves.
// Measured means seen in the real terminal (the real-terminal tests keep it
// so).
constexpr TerminalRule kRules[] = {
    // GNU screen 4.9 (measured): ignores REP, erases in the outer terminal's
    // default colours (its bce is off), shows the line-drawing block as "#",
    // moves to a column with CHA; it passes 256-colour entries on and brings
    // them down itself where the outer terminal has fewer, and has no 24-bit
    // colour.
    {kInGnuScreen, "", {}, kPalette256, kNo, kNo, kNo, kNo, kYes, kNone},
    // tmux 3.3 (measured): REP after an ASCII character, ECH and erasing in
    // the current colours, though its entries declare none of them; its
    // line-drawing set has a block; CHA.
    {kInTmux, "", {}, {}, kYes, kYes, kYes, kYes, kYes, kNone},
    // The emulators that say so show 24-bit colour: the PC's own palette.
    showing(kColorTermIs, "truecolor", kTrueColor),
    showing(kColorTermIs, "24bit", kTrueColor),
    // A direct-colour entry's colour numbers are RGB values, so 24-bit.
    showing(kTermEndsWith, "-direct", kTrueColor),
    showing(kTermEndsWith, "-256color", kPalette256),
    // xterm shows 256 colours under its plain name too (its entry says 8),
    // and repeats, erases in colour, moves to a column.
    {kTermIs, "xterm", kPalette256, {}, kYes, kYes, kYes, kNothing, kYes, kNone},
    {kTermStartsWith, "xterm-256", {}, {}, kYes, kYes, kYes, kNothing, kYes, kNone},
    {kTermStartsWith, "xterm-direct", {}, {}, kYes, kYes, kYes, kNothing, kYes, kNone},
    // GNU screen's names (inside tmux, tmux's old ones) and tmux's: both
    // show 256 colours whatever the entry says (measured).
    showing(kTermStartsWith, "screen", kPalette256),
    showing(kTermStartsWith, "tmux", kPalette256),
    // Emulators whose TERM names lack "256color" but which show 256 colours,
    // named here for machines without their entries.
    showing(kTermStartsWith, "alacritty", kPalette256),
    showing(kTermIs, "xterm-kitty", kPalette256),
    showing(kTermStartsWith, "kitty", kPalette256),
    showing(kTermStartsWith, "foot", kPalette256),
    showing(kTermStartsWith, "wezterm", kPalette256),
    showing(kTermStartsWith, "contour", kPalette256),
    showing(kTermStartsWith, "mintty", kPalette256),
    showing(kTermStartsWith, "ms-terminal", kPalette256),
    showing(kTermStartsWith, "iTerm", kPalette256),
    showing(kTermStartsWith, "iterm", kPalette256),
    // The Linux console has 16 colours, and they are the PC's palette;
    // it erases in colour, moves to a column, and its line-drawing set has
    // a block.
    {kTermIs, "linux", kSixteen, {}, kNo, kYes, kYes, kYes, kYes, kNone},
    // rxvt erases in colour; rxvt-unicode also blanks with ECH.
    {kTermStartsWith, "rxvt-unicode", {}, {}, kNothing, kYes, kYes, kNothing, kNothing, kNone},
    {kTermStartsWith, "rxvt", {}, {}, kNothing, kNothing, kYes, kNothing, kNothing, kNone},
    // Terminals without colour, for machines without their entries: the
    // plain rendering.
    showing(kTermIs, "vt100", kPlain),
    showing(kTermIs, "vt102", kPlain),
    showing(kTermIs, "vt220", kPlain),
    showing(kTermIs, "vt320", kPlain),
    showing(kTermIs, "vt420", kPlain),
    showing(kTermIs, "vt510", kPlain),
    showing(kTermIs, "xterm-mono", kPlain),
    // Terminals that cannot address the cursor in the ANSI form, for
    // machines without their entries: none at all (dumb, a line of unknown
    // type, printing terminals, glass teletypes), or in a form of their own.
    refusing(kTermIs, "dumb", kNoCursor),
    refusing(kTermIs, "unknown", kNoCursor),
    refusing(kTermIs, "network", kNoCursor),
    refusing(kTermIs, "dialup", kNoCursor),
    refusing(kTermIs, "lpr", kNoCursor),
    refusing(kTermIs, "printer", kNoCursor),
    refusing(kTermStartsWith, "tty3", kNoCursor),
    refusing(kTermIs, "tty43", kNoCursor),
    refusing(kTermIs, "glasstty", kNoCursor),
    refusing(kTermStartsWith, "vt52", kOtherCursor),
    refusing(kTermStartsWith, "adm3", kOtherCursor),
    refusing(kTermStartsWith, "wy50", kOtherCursor),
    refusing(kTermStartsWith, "wy60", kOtherCursor),
    refusing(kTermStartsWith, "tvi9", kOtherCursor),
};

struct Host {
  bool gnuScreen;
  bool tmux;
};

Host hostOf(const TerminalEnvironment& environment) {
  const std::string_view term = environment.term;
  // GNU screen names its sessions in STY; a screen TERM outside tmux (which
  // once called its terminals screen too) is GNU screen's as well. STY wins
  // over tmux around it.
  const bool gnuScreen =
      !environment.screenSession.empty() || (startsWith(term, "screen") && environment.tmux.empty());
  const bool tmux = !gnuScreen && (!environment.tmux.empty() || startsWith(term, "tmux"));
  return {gnuScreen, tmux};
}

bool matches(const TerminalRule& rule, const TerminalEnvironment& environment, Host host) {
  switch (rule.match) {
    case kInGnuScreen:
      return host.gnuScreen;
    case kInTmux:
      return host.tmux;
    case kColorTermIs:
      return environment.colorTerm == rule.text;
    case kTermIs:
      return environment.term == rule.text;
    case kTermStartsWith:
      return startsWith(environment.term, rule.text);
    case kTermEndsWith:
      return endsWith(environment.term, rule.text);
  }
  return false;
}

// What the matching rules say of one ability; kNothing when none does.
template <typename Field>
Says firstSaid(const TerminalEnvironment& environment, Host host, Field field) {
  for (const TerminalRule& rule : kRules) {
    if (matches(rule, environment, host) && rule.*field != kNothing) return rule.*field;
  }
  return kNothing;
}

std::optional<ColorMode> firstColors(const TerminalEnvironment& environment, Host host,
                                     std::optional<ColorMode> TerminalRule::*field) {
  for (const TerminalRule& rule : kRules) {
    if (matches(rule, environment, host) && (rule.*field).has_value()) return rule.*field;
  }
  return std::nullopt;
}

bool decide(Says said, bool declared) { return said == kNothing ? declared : said == kYes; }

// The colours an entry declares: direct colour (the colour number an RGB
// value), 256, at least 8 (given the 16 ANSI colours), or none.
ColorMode declaredColors(const TerminfoEntry& entry) {
  if (entry.colors >= 0x1000000) return kTrueColor;
  if (entry.colors >= 256) return kPalette256;
  if (entry.colors >= 8) return kSixteen;
  return kPlain;
}

// The order of the modes, fewest colours first.
int rank(ColorMode mode) {
  switch (mode) {
    case kPlain:
      return 0;
    case kSixteen:
      return 1;
    case kPalette256:
      return 2;
    case kTrueColor:
      return 3;
  }
  return 0;
}

}  // namespace

const std::span<const TerminalRule> kTerminalRules = kRules;

TerminalTraits traitsFor(const TerminalEnvironment& environment) {
  const Host host = hostOf(environment);
  const TerminfoEntry* entry = environment.entry;

  TerminalTraits traits;
  const std::optional<ColorMode> ruled = firstColors(environment, host, &TerminalRule::colors);
  traits.colors = ruled ? *ruled : entry != nullptr ? declaredColors(*entry) : kSixteen;
  if (const auto most = firstColors(environment, host, &TerminalRule::mostColors);
      most && rank(*most) < rank(traits.colors)) {
    traits.colors = *most;
  }
  if (environment.noColor) traits.colors = kPlain;

  const bool block = firstSaid(environment, host, &TerminalRule::lineDrawingBlock) == kYes;
  traits.glyphs = environment.utf8Locale ? GlyphSet::kUtf8
                  : block                ? GlyphSet::kLineDrawingAndBlock
                                         : GlyphSet::kLineDrawing;
  traits.repeat =
      decide(firstSaid(environment, host, &TerminalRule::repeat), entry != nullptr && entry->repeatCharacter);
  traits.eraseCharacters = decide(firstSaid(environment, host, &TerminalRule::eraseCharacters),
                                  entry != nullptr && entry->eraseCharacters);
  traits.backgroundErase = decide(firstSaid(environment, host, &TerminalRule::backgroundErase),
                                  entry != nullptr && entry->backColorErase);
  traits.columnAddress = decide(firstSaid(environment, host, &TerminalRule::columnAddress),
                                entry != nullptr && entry->columnAddress);
  // How it wraps, and what it inserts, moves up and scrolls with: as its
  // entry says, else the VT100's way without the rest.
  traits.wrapsAtOnce = entry != nullptr && entry->autoRightMargin && !entry->eatNewlineGlitch;
  traits.insertCharacter = entry != nullptr && entry->insertCharacter;
  traits.reverseIndex = entry != nullptr && entry->reverseIndex;
  traits.scrollRegion = entry != nullptr && entry->scrollRegion && entry->reverseIndex;
  return traits;
}

std::string terminalTypeProblem(const TerminalEnvironment& environment, bool termSet) {
  Refusal refusal = kNone;
  if (termSet && !environment.term.empty()) {
    const Host host = hostOf(environment);
    for (const TerminalRule& rule : kRules) {
      if (refusal == kNone && rule.refused != kNone && matches(rule, environment, host))
        refusal = rule.refused;
    }
    if (const TerminfoEntry* entry = environment.entry) {
      if (entry->hardcopy || entry->genericType || entry->cursorAddress.empty()) {
        refusal = kNoCursor;
      } else if (!isAnsiCursorAddress(entry->cursorAddress)) {
        refusal = kOtherCursor;
      }
    }
    if (refusal == kNone) return {};
  }
  std::string problem = "TERM is ";
  if (!termSet || environment.term.empty()) {
    problem.append(termSet ? "empty" : "not set")
        .append(
            ", so the type of this terminal is unknown; set TERM to "
            "the terminal's type (for example TERM=xterm-256color) "
            "and start again");
    return problem;
  }
  problem.append(shownName(environment.term)).append(", a terminal that cannot move the cursor");
  if (refusal == kOtherCursor) problem.append(" as ANSI terminals do");
  problem.append(
      "; start again in one that can, with TERM set to its type (for example TERM=xterm-256color)");
  return problem;
}

}  // namespace tolvari::codec
