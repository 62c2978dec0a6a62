#include "roman/roman_numerals.h"

#include <array>

namespace tolvari {

namespace {

// How one numeral counts when the text is read right to left.
struct Numeral {
  char letter;
  int value;
  // Subtracts its value when the last value is larger than its own.
  bool canSubtract;
  // Becomes the last value whenever it adds.
  bool setsLastValue;
};

constexpr std::array<Numeral, 7> kNumerals = {{
    {'I', 1, true, false},
    {'V', 5, false, true},
    {'X', 10, true, true},
    {'L', 50, false, true},
    {'C', 100, true, true},
    {'D', 500, false, true},
    {'M', 1000, false, true},
}};

constexpr const Numeral* findNumeral(char letter) {
  for (const Numeral& numeral : kNumerals) {
    if (numeral.letter == letter) return &numeral;
  }
  return nullptr;
}

// One step of the writing chain: tried in order, the first that holds is
// taken. An exact step holds only for n equal to its value.
struct WritingStep {
  int value;
  bool exact;
  std::string_view letters;
};

constexpr std::array<WritingStep, 12> kWritingSteps = {{
    {1000, false, "M"},
    {900, false, "CM"},
    {500, false, "D"},
    {100, false, "C"},
    {90, false, "XC"},
    {50, false, "L"},
    {40, false, "XL"},
    {10, false, "X"},
    {9, true, "IX"},
    {5, false, "V"},
    {4, true, "IV"},
    {1, false, "I"},
}};

}  // namespace

std::optional<std::int16_t> romanToArabic(std::string_view text) {
  if (length(text) > kMaxRomanLength || text.empty()) return std::nullopt;
  const Text numerals = toUpper(text);
  // Twenty numerals keep the total between -1400 (nineteen C, then D) and
  // 20000 (twenty M).
  int total = 0;
  int lastValue = 1;
  for (auto it = numerals.rbegin(); it != numerals.rend(); ++it) {
    const Numeral* numeral = findNumeral(*it);
    if (numeral == nullptr) return std::nullopt;
    if (numeral->canSubtract && lastValue > numeral->value) {
      total -= numeral->value;
    } else {
      total += numeral->value;
      if (numeral->setsLastValue) lastValue = numeral->value;
    }
  }
  return static_cast<std::int16_t>(total);
}

Text arabicToRoman(std::int16_t n) {
  Text numerals;
  int rest = n;
  while (rest > 0) {
    for (const WritingStep& step : kWritingSteps) {
      if (step.exact ? rest == step.value : rest >= step.value) {
        numerals = concat(numerals, step.letters);
        rest -= step.value;
        break;
      }
    }
  }
  return numerals;
}

}  // namespace tolvari
