#include "roman/roman_converter.h"

#include <array>

#include "console/cp437.h"
#include "console/painter.h"
#include "entry_area/entry_area.h"
#include "numbers/error_flag.h"
#include "numbers/integer.h"
#include "roman/roman_numerals.h"

namespace tolvari {

namespace {

// The states of the Roman screen. Each state's step returns the next one, so
// the conversions and the error box go back to the menu without calling it.
enum class RomanState { kMenu, kRomanToArabic, kArabicToRoman, kErrorBox, kLeave };

using namespace entry_area;

constexpr std::array kNoteBox = {
    "┌──────────────────────────────────────────────────────────────┐"_cp437,
    "│ This function is designed primarily to decipher those odd    │"_cp437,
    "│ numbers you find in the front of books, so - any Roman no.'s │"_cp437,
    "│ longer than 20 places or any Arabic(standard) number larger  │"_cp437,
    "│ than 10000 will generate and error message and return you to │"_cp437,
    "│ this menu.  Valid numerals = 'MDCLXVI'                       │"_cp437,
    "└──────────────────────────────────────────────────────────────┘"_cp437,
};

// The menu's lines: spaces, a text, spaces. The spaces are part of each line:
// they cover what the main menu left in those cells, and how far each line
// reaches decides what of the main menu stays visible.
constexpr std::array kMenu = {
    Panel(2, 15, "Roman Numerals To Arabic Numbers Conversions Menu", 49),
    Panel(6, 5, blankLine(67)),
    Panel(7, 5, 1, kNoteBox[0], 1, 66),
    Panel(8, 5, 1, kNoteBox[1], 2, 67),
    Panel(9, 5, 1, kNoteBox[2], 4, 69),
    Panel(10, 5, 1, kNoteBox[3], 1, 66),
    Panel(11, 5, 1, kNoteBox[4], 3, 68),
    Panel(12, 5, 1, kNoteBox[5], 4, 69),
    Panel(13, 5, 1, kNoteBox[6], 5, 70),
    Panel(14, 5, 25, "1.Roman - Arabic", 29, 70),
    Panel(15, 5, 25, "2.Arabic - Roman", 24, 65),
    Panel(16, 5, blankLine(66)),
    Panel(17, 5, blankLine(64)),
    kChoicePrompt,
};

constexpr std::array kErrorBoxLines = {
    "┌──────────────────────────────────┐"_cp437, "│ You used more than 20 Roman      │"_cp437,
    "│ numerals or entered an invalid   │"_cp437, "│ character-valid='MDCLXVI' or a   │"_cp437,
    "│ number greater than 10000.       │"_cp437, "│      <any key to continue>       │"_cp437,
    "└──────────────────────────────────┘"_cp437,
};
constexpr Box kErrorBox(11, 20, 36, kErrorBoxLines);

// Row 21: the entry is typed right after its prompt, the result written over
// the rest of the row from the result column.
constexpr FixedLine kRomanPrompt(" Roman Numerals:", 16);
constexpr FixedLine kArabicPrompt(" Arabic Numbers:", 16);
constexpr int kEntryColumn = kPromptColumn + kRomanPrompt.length();
constexpr FixedLine kArabicLabel(" Arabic Numbers: ", 17);
constexpr FixedLine kRomanLabel(" Roman Numerals: ", 17);

RomanState readMenuChoice(Console& console) {
  console.setColor(kYellow, kLightGrey);
  paint(console, kMenu);
  const Text choice = console.readLine(true);
  if (choice == "1") return RomanState::kRomanToArabic;
  if (choice == "2") return RomanState::kArabicToRoman;
  if (choice == "m" || choice == "M") return RomanState::kLeave;
  return RomanState::kMenu;
}

RomanState convertRomanToArabic(Console& console) {
  clearEntryArea(console);
  paint(console, kEntryRow, kPromptColumn, kRomanPrompt);
  const Text line = console.readLine(false);
  // Too long is refused on the line as typed, before it is shown upper-cased.
  if (length(line) > kMaxRomanLength) return RomanState::kErrorBox;
  console.moveCursor(kEntryRow, kEntryColumn);
  console.writeString(toUpper(line));
  const std::optional<std::int16_t> total = romanToArabic(line);
  if (!total) return RomanState::kErrorBox;
  paint(console, kEntryRow, kResultColumn, kArabicLabel);
  console.writeString(formatInteger(*total));
  return RomanState::kMenu;
}

RomanState convertArabicToRoman(Console& console) {
  clearEntryArea(console);
  paint(console, kEntryRow, kPromptColumn, kArabicPrompt);
  const std::int16_t n = console.readInteger();
  if (n > kMaxArabicNumber || errorFlag == 1) return RomanState::kErrorBox;
  paint(console, kEntryRow, kResultColumn, kRomanLabel);
  console.writeString(arabicToRoman(n));
  return RomanState::kMenu;
}

// Shown over the menu for any refused entry; the refused entry stays on row
// 21 and the menu's repaint covers the box again.
RomanState showErrorBox(Console& console) {
  console.setColor(kLightGrey, kRed);
  paint(console, kErrorBox);
  console.waitForKey();  // any key, extended ones too
  return RomanState::kMenu;
}

}  // namespace

Leave romanConverter(Console& console) {
  RomanState state = RomanState::kMenu;
  for (;;) {
    switch (state) {
      case RomanState::kMenu:
        state = readMenuChoice(console);
        break;
      case RomanState::kRomanToArabic:
        state = convertRomanToArabic(console);
        break;
      case RomanState::kArabicToRoman:
        state = convertArabicToRoman(console);
        break;
      case RomanState::kErrorBox:
        state = showErrorBox(console);
        break;
      case RomanState::kLeave:
        return Leave::kMainMenu;
    }
  }
}

std::string romanRefusal() {
  // The box's lines between its top and the key it waits for.
  std::string words;
  for (std::size_t line = 1; line + 2 < kErrorBoxLines.size(); ++line) {
    if (!words.empty()) words += ' ';
    words += insideFrame(kErrorBoxLines[line]);
  }
  return words;
}

}  // namespace tolvari
