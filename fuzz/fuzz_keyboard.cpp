/*
 * Turns fuzz bytes into keystrokes for a console. The constructor looks each byte up in a
 * 256-entry table and queues the resulting keys in batches, a batch being what arrives at once. A
 * key request takes from the batch in progress and opens the next when that one is used up, while
 * dropping type-ahead empties only the batch in progress. Alongside, a copy of the line being
 * typed is edited key by key, so that a harness can ask what was last entered.
 */
#include "fuzz_keyboard.h"

#include <array>
#include <string_view>

#include "console/console.h"

namespace tolvari::fuzzing {

namespace {

struct Action {
  enum class Kind : std::uint8_t { kKey, kLine, kPaste };
  Kind kind = Kind::kKey;
  Key key{};
  std::string_view line;  // typed, then Enter
};

constexpr Key character(char c) { return Key{static_cast<std::uint8_t>(c), false}; }
constexpr Key extendedKey(std::uint8_t scan) { return Key{scan, true}; }

// Lines the screens answer: every main menu and conversion choice, the ways
// out, and numbers and numerals both good and bad.
constexpr std::array<std::string_view, 31> kLines = {
    "1",  "2",     "3",  "4",   "5",   "6",    "7",   "8",     "9",         "10",
    "11", "12",    "13", "14",  "m",   "M",    "q",   "Q",     "",          "12.5",
    "-7", ".0059", "2",  ".25", "abc", "1994", "xiv", "10001", "MMMCMXCIX", "999999999999.99999",
    "5.",
};

// Single keys, each with the number of byte values that pick it.
constexpr std::array<std::pair<Key, int>, 32> kWeightedKeys = {{
    {character('0'), 2},
    {character('1'), 2},
    {character('2'), 2},
    {character('3'), 2},
    {character('4'), 2},
    {character('5'), 2},
    {character('6'), 2},
    {character('7'), 2},
    {character('8'), 2},
    {character('9'), 2},
    {Key{keycode::kEnter, false}, 20},
    {character('m'), 4},
    {character('M'), 4},
    {character('q'), 1},
    {character('Q'), 1},
    {extendedKey(scan::kUp), 8},
    {extendedKey(scan::kDown), 8},
    {extendedKey(scan::kRight), 2},
    {extendedKey(scan::kLeft), 2},
    {extendedKey(scan::kPageDown), 1},
    {extendedKey(scan::kF1), 1},
    {extendedKey(scan::kHome), 1},
    {character(' '), 4},
    {character('.'), 4},
    {character('-'), 3},
    {Key{keycode::kBackspace, false}, 3},
    {Key{keycode::kEscape, false}, 2},
    {character('I'), 2},
    {character('V'), 2},
    {character('X'), 2},
    {character('C'), 2},
    {Key{0, false}, 1},
}};

// Byte values 0-30 type the 31 lines, 31-128 pick single keys (the weights add up to 98), 129 and
// 130 toggle a paste, and 131-255 take what is left. Adding a line or raising a weight shifts the
// later ranges, which changes what a saved input means.
constexpr std::array<Action, 256> makeActions() {
  std::array<Action, 256> actions{};
  std::size_t next = 0;
  for (const std::string_view line : kLines) actions[next++] = {Action::Kind::kLine, {}, line};
  for (const auto& [key, weight] : kWeightedKeys) {
    for (int i = 0; i < weight; ++i) actions[next++] = {Action::Kind::kKey, key, {}};
  }
  for (int i = 0; i < 2; ++i) actions[next++] = {Action::Kind::kPaste, {}, {}};
  // The rest: character codes spread over 1-255.
  for (std::size_t i = next; i < actions.size(); ++i) {
    // 37 and 255 share no factor, so the 125 slots left get 125 different codes, and the + 1 keeps
    // code 0 out. Slot 131 gives 4847 % 255 + 1 = 3.
    actions[i] = {Action::Kind::kKey, Key{static_cast<std::uint8_t>(i * 37 % 255 + 1), false}, {}};
  }
  return actions;
}

// Built during compilation, where writing past slot 255 is an error, so an overfull table does not
// compile.
constexpr std::array<Action, 256> kActions = makeActions();

}  // namespace

bool isKnownScanCode(std::uint8_t scan) {
  switch (scan) {
    case 15:  // Shift-Tab
    case scan::kHome:
    case scan::kUp:
    case scan::kPageUp:
    case scan::kLeft:
    case scan::kRight:
    case scan::kEnd:
    case scan::kDown:
    case scan::kPageDown:
    case scan::kInsert:
    case scan::kDelete:
    case scan::kF11:
    case scan::kF12:
      return true;
    default:
      return scan >= scan::kF1 && scan < scan::kF1 + 10;
  }
}

FuzzKeyboard::FuzzKeyboard(const std::uint8_t* data, std::size_t size) {
  bool pasting = false;
  // Appends to the batch opened last while pasting is set, so a batch must be opened before the
  // flag is.
  auto add = [&](Key key) {
    if (!pasting) batches_.emplace_back();
    batches_.back().push_back(key);
  };
  for (std::size_t i = 0; i < size; ++i) {
    const Action& action = kActions[data[i]];
    switch (action.kind) {
      case Action::Kind::kKey:
        add(action.key);
        break;
      case Action::Kind::kLine: {
        // A line typed at speed arrives as one batch, Enter last.
        const bool wasPasting = pasting;
        if (!pasting) batches_.emplace_back();
        // Makes add() fill a single batch. Inside an open paste the line joins that paste, which
        // stays open afterwards.
        pasting = true;
        for (const char c : action.line) add(character(c));
        add(Key{keycode::kEnter, false});
        pasting = wasPasting;
        break;
      }
      case Action::Kind::kPaste:
        if (!pasting) batches_.emplace_back();
        pasting = !pasting;
        break;
    }
  }
}

Key FuzzKeyboard::take() {
  // A loop, because a paste opened and closed at once leaves an empty batch to skip.
  while (waiting_.empty()) {
    if (batches_.empty()) throw InputEnded{};
    waiting_ = std::move(batches_.front());
    batches_.pop_front();
  }
  const Key key = waiting_.front();
  waiting_.pop_front();
  track(key);
  return key;
}

// After Enter closes a line, later keys leave line_ and lastLine_ alone until discardTypeAhead()
// opens another.
void FuzzKeyboard::track(Key key) {
  lastKey_ = key;
  lastKeyEndedLine_ = false;
  if (!inLine_) return;
  if (key.extended || key.code == 0) return;
  if (key.code == keycode::kEnter) {
    lastLine_ = line_;
    lastKeyEndedLine_ = true;
    inLine_ = false;
  } else if (key.code == keycode::kBackspace) {
    if (!line_.empty()) line_.pop_back();
  } else if (key.code == keycode::kEscape) {
    line_.clear();
  } else if (static_cast<int>(line_.size()) < Console::kMaxLineLength) {
    line_.push_back(static_cast<char>(key.code));
  }
}

Key FuzzKeyboard::waitKey() {
  // Runs before take() can throw, so the hook also sees the wait that ends the input.
  if (beforeKey) beforeKey();
  return take();
}

void FuzzKeyboard::discardTypeAhead() {
  // Batches still queued have not arrived yet and survive. If a screen took the 1 of the line "14"
  // as a single key, the 4 and the Enter are dropped here.
  waiting_.clear();
  // Every line input starts here.
  inLine_ = true;
  line_.clear();
}

}  // namespace tolvari::fuzzing
