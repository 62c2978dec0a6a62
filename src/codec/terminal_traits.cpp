#include "codec/terminal_traits.h"

#include <optional>

namespace tolvari::codec {

namespace {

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

namespace {

// How a rule is matched against the environment.
enum class Match : std::uint8_t {
  kInGnuScreen,     // in GNU screen (see hostOf)
  kInTmux,          // in tmux (see hostOf)
  kColorTermIs,     // COLORTERM is the text
  kTermIs,          // TERM is the text
  kTermStartsWith,  // TERM starts with the text
  kTermEndsWith,    // TERM ends with the text
};
enum class Says : std::uint8_t { kNothing, kNo, kYes };
enum class Refusal : std::uint8_t {
  kNone,
  kNoCursor,     // cannot address the cursor at all
  kOtherCursor,  // addresses it, in another form than the ANSI one
  kOtherClear,   // cannot clear its screen in the ANSI form
};

// One row of the table: what it matches, and what it says of each ability
// (nothing, where it leaves the ability to the rows below and the entry).
struct Rule {
  Match match;
  std::string_view text = {};
  bool withoutEntry = false;                 // only where the terminal has no terminfo entry
  std::optional<ColorMode> colors = {};      // the colours it shows
  std::optional<ColorMode> mostColors = {};  // at most these, whatever else says more
  Says repeat = Says::kNothing;
  Says eraseCharacters = Says::kNothing;
  Says backgroundErase = Says::kNothing;
  Says lineDrawingBlock = Says::kNothing;  // its line-drawing set has a block
  Says columnAddress = Says::kNothing;     // CHA
  Refusal refused = Refusal::kNone;
};

using enum ColorMode;
using enum Match;
using enum Says;
using enum Refusal;

// The rules, most particular first. Measured means seen in the real
// terminal (the real-terminal tests keep it so).
constexpr Rule kRules[] = {
    // GNU screen 4.9 (measured): ignores REP, erases in the outer terminal's
    // default colours (its bce is off), shows the line-drawing block as "#",
    // moves to a column with CHA; it passes 256-colour entries on and brings
    // them down itself where the outer terminal has fewer, and has no 24-bit
    // colour.
    {.match = kInGnuScreen,
     .mostColors = kPalette256,
     .repeat = kNo,
     .eraseCharacters = kNo,
     .backgroundErase = kNo,
     .lineDrawingBlock = kNo,
     .columnAddress = kYes},
    // tmux 3.3 (measured): REP after an ASCII character, ECH and erasing in
    // the current colours, though its entries declare none of them; its
    // line-drawing set has a block; CHA.
    {.match = kInTmux,
     .repeat = kYes,
     .eraseCharacters = kYes,
     .backgroundErase = kYes,
     .lineDrawingBlock = kYes,
     .columnAddress = kYes},
    // The emulators that say so show 24-bit colour: the PC's own palette.
    {.match = kColorTermIs, .text = "truecolor", .colors = kTrueColor},
    {.match = kColorTermIs, .text = "24bit", .colors = kTrueColor},
    // A direct-colour entry's colour numbers are RGB values, so 24-bit.
    {.match = kTermEndsWith, .text = "-direct", .colors = kTrueColor},
    // The names of 256-colour terminals, for machines without their
    // entries (an entry says in which form it takes them).
    {.match = kTermEndsWith, .text = "-256color", .withoutEntry = true, .colors = kPalette256},
    // xterm shows 256 colours under its plain name too (its entry says 8),
    // and repeats, erases in colour, moves to a column.
    {.match = kTermIs,
     .text = "xterm",
     .colors = kPalette256,
     .repeat = kYes,
     .eraseCharacters = kYes,
     .backgroundErase = kYes,
     .columnAddress = kYes},
    {.match = kTermStartsWith,
     .text = "xterm-256",
     .repeat = kYes,
     .eraseCharacters = kYes,
     .backgroundErase = kYes,
     .columnAddress = kYes},
    {.match = kTermStartsWith,
     .text = "xterm-direct",
     .repeat = kYes,
     .eraseCharacters = kYes,
     .backgroundErase = kYes,
     .columnAddress = kYes},
    // GNU screen's names (inside tmux, tmux's old ones) and tmux's: both
    // show 256 colours whatever the entry says (measured).
    {.match = kTermStartsWith, .text = "screen", .colors = kPalette256},
    {.match = kTermStartsWith, .text = "tmux", .colors = kPalette256},
    // Emulators whose TERM names lack "256color" but which show 256 colours,
    // named here for machines without their entries.
    {.match = kTermStartsWith, .text = "alacritty", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermIs, .text = "xterm-kitty", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "kitty", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "foot", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "wezterm", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "contour", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "mintty", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "ms-terminal", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "iTerm", .withoutEntry = true, .colors = kPalette256},
    {.match = kTermStartsWith, .text = "iterm", .withoutEntry = true, .colors = kPalette256},
    // The Linux console has 16 colours, and they are the PC's palette;
    // it erases in colour, moves to a column, and its line-drawing set has
    // a block.
    {.match = kTermIs,
     .text = "linux",
     .colors = kSixteen,
     .repeat = kNo,
     .eraseCharacters = kYes,
     .backgroundErase = kYes,
     .lineDrawingBlock = kYes,
     .columnAddress = kYes},
    // rxvt erases in colour; rxvt-unicode also blanks with ECH.
    {.match = kTermStartsWith, .text = "rxvt-unicode", .eraseCharacters = kYes, .backgroundErase = kYes},
    {.match = kTermStartsWith, .text = "rxvt", .backgroundErase = kYes},
    // Terminals without colour, for machines without their entries: the
    // plain rendering.
    {.match = kTermIs, .text = "vt100", .withoutEntry = true, .colors = kPlain},
    {.match = kTermIs, .text = "vt102", .withoutEntry = true, .colors = kPlain},
    {.match = kTermIs, .text = "vt220", .withoutEntry = true, .colors = kPlain},
    {.match = kTermIs, .text = "vt320", .withoutEntry = true, .colors = kPlain},
    {.match = kTermIs, .text = "vt420", .withoutEntry = true, .colors = kPlain},
    {.match = kTermIs, .text = "vt510", .withoutEntry = true, .colors = kPlain},
    {.match = kTermIs, .text = "xterm-mono", .withoutEntry = true, .colors = kPlain},
    // Terminals that cannot address the cursor in the ANSI form, for
    // machines without their entries: none at all (dumb, a line of unknown
    // type, printing terminals, glass teletypes), or in a form of their own.
    {.match = kTermIs, .text = "dumb", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "unknown", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "network", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "dialup", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "lpr", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "printer", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermStartsWith, .text = "tty3", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "tty43", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermIs, .text = "glasstty", .withoutEntry = true, .refused = kNoCursor},
    {.match = kTermStartsWith, .text = "vt52", .withoutEntry = true, .refused = kOtherCursor},
    {.match = kTermStartsWith, .text = "adm3", .withoutEntry = true, .refused = kOtherCursor},
    {.match = kTermStartsWith, .text = "wy50", .withoutEntry = true, .refused = kOtherCursor},
    {.match = kTermStartsWith, .text = "wy60", .withoutEntry = true, .refused = kOtherCursor},
    {.match = kTermStartsWith, .text = "tvi9", .withoutEntry = true, .refused = kOtherCursor},
};

struct Host {
  bool gnuScreen;
  bool tmux;
};

// The TERM values each multiplexer gives its windows: tmux its own names,
// "screen" and "screen-*"; GNU screen "screen" and the "screen*" names,
// "screen.<outer TERM>" among them, which tmux never gives.
bool tmuxGives(std::string_view term) {
  return term.starts_with("tmux") || term == "screen" || term.starts_with("screen-");
}
bool gnuScreenGives(std::string_view term) { return term.starts_with("screen"); }

// Which multiplexer the program runs in. Each names its session in a
// variable (GNU screen STY, tmux TMUX), but a variable outlives its
// multiplexer (a terminal window started from a shell inside tmux keeps
// TMUX), so it is believed only beside a TERM that multiplexer gives. STY
// wins over tmux around GNU screen; a screen TERM outside tmux is GNU
// screen's, a tmux TERM is tmux's.
Host hostOf(const TerminalEnvironment& environment) {
  const std::string_view term = environment.term;
  const bool inGnuScreen = !environment.screenSession.empty() && gnuScreenGives(term);
  const bool inTmux = !environment.tmux.empty() && tmuxGives(term);
  const bool gnuScreen = inGnuScreen || (gnuScreenGives(term) && !inTmux);
  return {gnuScreen, !gnuScreen && (inTmux || term.starts_with("tmux"))};
}

bool matches(const Rule& rule, const TerminalEnvironment& environment, Host host) {
  if (rule.withoutEntry && environment.entry != nullptr) return false;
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
      return environment.term.starts_with(rule.text);
    case kTermEndsWith:
      return environment.term.ends_with(rule.text);
  }
  return false;
}

// What the first matching rule that says something says of one ability:
// nothing when none does.
template <typename Value>
Value firstSaid(const TerminalEnvironment& environment, Host host, Value Rule::*field) {
  for (const Rule& rule : kRules) {
    if (matches(rule, environment, host) && rule.*field != Value{}) return rule.*field;
  }
  return Value{};
}

bool decide(Says said, bool declared) { return said == kNothing ? declared : said == kYes; }

// The plain rendering on a terminal: reverse video, where its entry (if it
// has one) gives reverse video and the way back from it.
ColorMode plainOn(const TerminfoEntry* entry) {
  return entry == nullptr || (entry->reverseVideo && entry->resetsRendition) ? kPlain : kPlainUnmarked;
}

// The colours an entry declares in the forms the renderer writes: direct
// colour (the colour number an RGB value), the 256-colour palette, the 16
// ANSI colours, the 8 (their bright ones in bold where it has bold), or
// none. Colours need the way back to the terminal's own.
ColorMode declaredColors(const TerminfoEntry& entry) {
  if (!entry.resetsRendition) return plainOn(&entry);
  if (entry.colors >= 0x1000000) return kTrueColor;
  if (entry.palette256) return kPalette256;
  if (entry.ansiColors >= 16) return kSixteen;
  if (entry.ansiColors >= 8) return entry.bold ? kEightBold : kEight;
  return plainOn(&entry);
}

// The order of the modes, fewest colours first.
int rank(ColorMode mode) {
  switch (mode) {
    case kPlainUnmarked:
      return 0;
    case kPlain:
      return 1;
    case kEight:
      return 2;
    case kEightBold:
      return 3;
    case kSixteen:
      return 4;
    case kPalette256:
      return 5;
    case kTrueColor:
      return 6;
  }
  return 0;
}

// Why an entry cannot show the screens: it prints on paper, is a line of
// unknown type, addresses the cursor not at all or not in the ANSI form, or
// clears its screen otherwise (the cleared screen would not show).
Refusal refusalOf(const TerminfoEntry& entry) {
  if (entry.hardcopy || entry.genericType || entry.cursorAddress.empty()) return kNoCursor;
  if (cursorAddressing(entry.cursorAddress) == CursorAddressing::kOther) return kOtherCursor;
  if (!entry.eraseDisplay) return kOtherClear;
  return kNone;
}

}  // namespace

TerminalTraits traitsFor(const TerminalEnvironment& environment) {
  const Host host = hostOf(environment);
  const TerminfoEntry* entry = environment.entry;

  TerminalTraits traits;
  const std::optional<ColorMode> ruled = firstSaid(environment, host, &Rule::colors);
  traits.colors = ruled ? *ruled : entry != nullptr ? declaredColors(*entry) : kSixteen;
  if (const auto most = firstSaid(environment, host, &Rule::mostColors);
      most && rank(*most) < rank(traits.colors)) {
    traits.colors = *most;
  }
  if (environment.noColor) traits.colors = plainOn(entry);

  const bool block = firstSaid(environment, host, &Rule::lineDrawingBlock) == kYes;
  traits.glyphs = environment.utf8Locale ? GlyphSet::kUtf8
                  : block                ? GlyphSet::kLineDrawingAndBlock
                                         : GlyphSet::kLineDrawing;
  traits.repeat =
      decide(firstSaid(environment, host, &Rule::repeat), entry != nullptr && entry->repeatCharacter);
  traits.eraseLine = entry == nullptr || entry->eraseLine;
  traits.eraseCharacters = decide(firstSaid(environment, host, &Rule::eraseCharacters),
                                  entry != nullptr && entry->eraseCharacters);
  traits.backgroundErase =
      decide(firstSaid(environment, host, &Rule::backgroundErase), entry != nullptr && entry->backColorErase);
  traits.columnAddress =
      decide(firstSaid(environment, host, &Rule::columnAddress), entry != nullptr && entry->columnAddress);
  traits.addressByHvp = entry != nullptr && cursorAddressing(entry->cursorAddress) == CursorAddressing::kHvp;
  // How it wraps, and what it inserts, moves up and scrolls with: as its
  // entry says, else the VT100's way without the rest.
  traits.wrapsAtOnce = entry != nullptr && entry->autoRightMargin && !entry->eatNewlineGlitch;
  traits.insertCharacter = entry != nullptr && entry->insertCharacter;
  traits.reverseIndex = entry != nullptr && entry->reverseIndex;
  traits.scrollRegion = entry != nullptr && entry->scrollRegion && entry->reverseIndex;
  // The moves and the way back to the terminal's own rendition, as the
  // entry declares them (without one, every one of them).
  if (entry != nullptr) {
    traits.moves = entry->moves;
    traits.resetsRendition = entry->resetsRendition;
  }
  return traits;
}

std::string terminalTypeProblem(const TerminalEnvironment& environment, bool termSet) {
  const std::string_view term = environment.term;
  std::string problem = "TERM is ";
  if (!termSet || term.empty()) {
    problem.append(termSet ? "empty" : "not set")
        .append(
            ", so the type of this terminal is unknown; set TERM to "
            "the terminal's type (for example TERM=xterm-256color) "
            "and start again");
    return problem;
  }
  if (term.size() > kLongestTermName) {
    return problem.append(shownName(term))
        .append(
            ", a name longer than any terminal type's; set TERM to the terminal's type (for example "
            "TERM=xterm-256color) and start again");
  }
  // The entry decides; without one, the names of the table.
  const Refusal refusal = environment.entry != nullptr
                              ? refusalOf(*environment.entry)
                              : firstSaid(environment, hostOf(environment), &Rule::refused);
  if (refusal == kNone) return {};
  problem.append(shownName(term))
      .append(refusal == kOtherClear    ? ", a terminal that cannot clear its screen as ANSI terminals do"
              : refusal == kOtherCursor ? ", a terminal that cannot move the cursor as ANSI terminals do"
                                        : ", a terminal that cannot move the cursor")
      .append("; start again in one that can, with TERM set to its type (for example TERM=xterm-256color)");
  return problem;
}

}  // namespace tolvari::codec
