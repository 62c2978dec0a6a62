#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "console/painter.h"
#include "entry_area/entry_area.h"
#include "numbers/decimal.h"
#include "numbers/ratio.h"

namespace tolvari {

// Where the conversion menu screen puts the texts of a menu above the entry
// row. The menus are laid out for these places and for the entry row, and
// checkMenu below holds them to it.
namespace conversion_layout {
inline constexpr int kTitleRow = 2;
inline constexpr int kFirstOptionRow = 6;  // option lines on rows 6-17
inline constexpr int kOptionColumn = 5;
}  // namespace conversion_layout

inline constexpr std::size_t kOptionLineCount = 12;

// What one step does with the running value and its constant.
enum class Operation : std::uint8_t {
  kAdd,       // addDecimal
  kMultiply,  // multiplyDecimal: truncated toward zero to five places
  kDivide,    // divideDecimal: truncated toward zero to five places
  // Times the numerator and divided by the denominator of a ratio in one
  // step, in an integer wide enough for both: the exact product truncated
  // toward zero to five places.
  kMultiplyRatio,
};

struct Step {
  Operation operation = Operation::kAdd;
  Decimal constant;
  Ratio ratio;  // kMultiplyRatio's factor
};

// The steps as the rows are written: x ÷ 1760 is dividedBy(1760_dec), and
// taking 32 away is plus(-32_dec). A factor of more than five decimals is a
// ratio: x × 16.387064 is times(16.387064_ratio).
constexpr Step plus(Decimal constant) { return {Operation::kAdd, constant, {}}; }
constexpr Step times(Decimal constant) { return {Operation::kMultiply, constant, {}}; }
constexpr Step dividedBy(Decimal constant) { return {Operation::kDivide, constant, {}}; }
constexpr Step times(Ratio factor) { return {Operation::kMultiplyRatio, {}, factor}; }
constexpr Step dividedBy(Ratio factor) { return {Operation::kMultiplyRatio, {}, factor.inverse()}; }

// How a conversion's result follows from the entered value: one to three
// steps, each applied to the result of the one before, starting from the
// entered value.
class Computation {
 public:
  static constexpr std::size_t kMaxSteps = 3;

  constexpr Computation(Step only) : steps_{only}, count_(1) {}
  constexpr Computation(std::initializer_list<Step> steps) : count_(steps.size()) {
    if (steps.size() == 0 || steps.size() > kMaxSteps) throw "a computation has one to three steps";
    std::size_t i = 0;
    for (const Step& step : steps) steps_[i++] = step;
  }

  constexpr std::span<const Step> steps() const { return {steps_.data(), count_}; }

 private:
  std::array<Step, kMaxSteps> steps_{};
  std::size_t count_;
};

// How close a conversion's results lie to the true values, besides the
// truncation to five decimals. The manual's ACCURACY section and the test
// against GNU units hold the same.
struct Accuracy {
  enum class Kind : std::uint8_t {
    kExact,          // the true value truncated toward zero
    kFactorOff,      // a short factor of the original tables kept: every result off by `error`
    kWithinOneUnit,  // exact steps, but an offset added after a truncated one: within 0.00001
  };
  Kind kind = Kind::kExact;
  // kFactorOff: how far every result lies from the true value, in percent,
  // "+" where it is larger ("+0.0678"); and the true factor that the row's
  // stands for, to eight digits ("1.1507794").
  std::string_view error;
  std::string_view trueFactor;
};

constexpr Accuracy factorOff(std::string_view error, std::string_view trueFactor) {
  return {Accuracy::Kind::kFactorOff, error, trueFactor};
}
inline constexpr Accuracy kWithinOneUnit{Accuracy::Kind::kWithinOneUnit, {}, {}};

// One option of a menu.
struct Conversion {
  std::string_view choice;  // the exact text that selects the row: "1", "2", ...
  // The option's text on the option lines after "choice." ("Yards-Miles"):
  // not written by itself, it names the conversion on the command line.
  std::string_view label;
  std::string_view prompt;  // at row 21, column 5; the number is typed right after it
  Computation computation;
  std::string_view resultLabel;  // at row 21, column 40; the 19-character result follows it
  Accuracy accuracy = {};
};

// One conversion menu: its title, the 12 lines of rows 6-17 and its rows in
// the order the choice is tested.
struct ConversionMenu {
  FixedLine title;
  int titleColumn;
  // Written in full from column 5, trailing spaces included: their lengths
  // decide how much of the main menu underneath gets covered.
  std::array<FixedLine, kOptionLineCount> optionLines;
  std::span<const Conversion> rows;
};

namespace detail {

constexpr bool isPlainText(std::string_view text) {
  for (const char c : text) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

constexpr bool fitsBefore(int column, std::string_view text, int limit) {
  return column + static_cast<int>(text.size()) <= limit;
}

// A ratio the result's arithmetic can take: both terms positive and at most
// 10^12, so that an entry of at most 10^17 at the Decimal scale times the
// numerator stays far inside 128 bits.
constexpr bool isWorkableRatio(const Step& step) {
  constexpr std::int64_t kLargestTerm = 1000000000000;
  if (step.operation != Operation::kMultiplyRatio) return true;
  return step.ratio.numerator > 0 && step.ratio.denominator > 0 && step.ratio.numerator <= kLargestTerm &&
         step.ratio.denominator <= kLargestTerm;
}

// "1", "2", ... for 1-based n up to 99.
constexpr bool isChoiceNumber(std::string_view choice, std::size_t n) {
  if (n < 10) return choice.size() == 1 && choice[0] == static_cast<char>('0' + n);
  return choice.size() == 2 && choice[0] == static_cast<char>('0' + n / 10) &&
         choice[1] == static_cast<char>('0' + n % 10);
}

// "choice.label" stands on one of the option lines as a whole item: at the
// line's start or after a space, and followed by a space or the line's end.
constexpr bool isOnTheOptionLines(const Conversion& row, std::span<const FixedLine> lines) {
  for (const FixedLine& line : lines) {
    const std::string_view text = line;
    for (std::size_t at = text.find(row.choice); at != std::string_view::npos;
         at = text.find(row.choice, at + 1)) {
      if (at > 0 && text[at - 1] != ' ') continue;
      std::size_t end = at + row.choice.size();
      if (text.substr(end, 1) != "." || text.substr(end + 1, row.label.size()) != row.label) continue;
      end += 1 + row.label.size();
      if (end == text.size() || text[end] == ' ') return true;
    }
  }
  return false;
}

// A kept factor's error is a sign, digits, a point and four decimals, under
// half a percent, and its true factor is given; the other kinds say neither.
constexpr bool isStatedAccuracy(const Accuracy& accuracy) {
  if (accuracy.kind != Accuracy::Kind::kFactorOff)
    return accuracy.error.empty() && accuracy.trueFactor.empty();
  const std::string_view error = accuracy.error;
  if (error.size() != 7 || (error[0] != '+' && error[0] != '-') || error.substr(1, 2) != "0." ||
      error[3] >= '5' || accuracy.trueFactor.empty()) {
    return false;
  }
  for (const char c : error.substr(3)) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// One row of a menu, its number-th (from 1): its choice is that number, its
// ratios are workable, its texts are plain and fit their places, its label
// stands on the option lines and its accuracy is stated in full.
constexpr bool isRunnableRow(const Conversion& row, std::size_t number,
                             std::span<const FixedLine> optionLines, int border) {
  if (!isChoiceNumber(row.choice, number)) return false;
  for (const Step& step : row.computation.steps()) {
    if (!isWorkableRatio(step)) return false;
  }
  if (!isPlainText(row.prompt) || !isPlainText(row.resultLabel)) return false;
  if (!fitsBefore(entry_area::kPromptColumn, row.prompt, entry_area::kResultColumn)) return false;
  if (!fitsBefore(entry_area::kResultColumn + entry_area::kResultWidth, row.resultLabel, border))
    return false;
  if (row.label.empty() || !isOnTheOptionLines(row, optionLines)) return false;
  return isStatedAccuracy(row.accuracy);
}

}  // namespace detail

// True when the menu can be drawn and run as laid out: choices are "1", "2",
// ... in order, every text is plain printable text, everything written
// stays inside the frame, a prompt ending before the result label's column,
// and every ratio is one the result's arithmetic can take; and each row's
// label is its option's text and its accuracy is stated in full.
constexpr bool checkMenu(const ConversionMenu& menu) {
  namespace layout = conversion_layout;
  const int border = entry_area::kFrameRightColumn;
  if (menu.rows.empty() || menu.rows.size() > 99) return false;
  if (!detail::isPlainText(menu.title) || !detail::fitsBefore(menu.titleColumn, menu.title, border)) {
    return false;
  }
  for (const FixedLine& line : menu.optionLines) {
    if (!detail::isPlainText(line) || !detail::fitsBefore(layout::kOptionColumn, line, border)) return false;
  }
  for (std::size_t i = 0; i < menu.rows.size(); ++i) {
    if (!detail::isRunnableRow(menu.rows[i], i + 1, menu.optionLines, border)) return false;
  }
  return true;
}

}  // namespace tolvari
