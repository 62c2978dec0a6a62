// The conversions answered from the shell: the catalogue's rows, their
// results through the conversion screens' own result field.

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "catalogue/conversion_menus.h"
#include "conversion/conversion_result.h"
#include "conversion/number_entry.h"
#include "numbers/decimal.h"
#include "queries/tolvari_answers.h"

namespace tolvari {

namespace {

using command_line::Answer;
using command_line::trimmed;

// The names stand in the order in which answerConversion fills its fields, so a change to one
// needs the same change in the other.
constexpr std::array<std::string_view, 5> kConversionHeader = {"menu", "choice", "label", "entered",
                                                               "result"};
constexpr std::array<std::string_view, 5> kListHeader = {"menu", "choice", "label", "computation",
                                                         "accuracy"};

// Starts with a line break because it is appended to the invalid-argument message. An ambiguous
// name does not get it, as that message lists its own candidates.
constexpr std::string_view kSeeTheList = "\nThe conversions are listed by 'tolvari --list conversions'.";

// One row of the catalogue and the main-menu item of its menu.
struct CatalogueRow {
  int item;
  // Points into the catalogue itself, not into the vector everyRow returns, so copying or moving a
  // CatalogueRow leaves it valid.
  const Conversion* row;
  std::string name() const { return std::to_string(item) + "." + std::string(row->choice); }
};

// Flattens the menus in catalogue order, which is also the order of the listing. The first pass
// only counts, so that the vector is allocated once.
std::vector<CatalogueRow> everyRow() {
  std::size_t count = 0;
  for (const CatalogueMenu& menu : kConversionMenus) count += menu.menu.rows.size();
  std::vector<CatalogueRow> rows;
  rows.reserve(count);
  for (const CatalogueMenu& menu : kConversionMenus) {
    for (const Conversion& row : menu.menu.rows) rows.push_back({menu.item, &row});
  }
  return rows;
}

// A label as the command line matches it: its letters in small letters and
// its digits, nothing else ("Ounces Av'-grams" is "ouncesavgrams").
std::string labelKey(std::string_view label) {
  std::string key;
  for (const char c : label) {
    // Both tests look at the original character, so a capital is added once, in its small form,
    // and fails the second test.
    if (c >= 'A' && c <= 'Z') key += static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
  }
  return key;
}

// "3.3": digits, a point, digits.
bool isItemAndChoice(std::string_view text) {
  const std::size_t point = text.find('.');
  // Refuses ".3", "3." and text without a point; the return below also refuses a second point, as
  // in "3.3.1". Whatever is refused here is matched as a label instead.
  if (point == std::string_view::npos || point == 0 || point + 1 == text.size()) return false;
  return std::ranges::all_of(text, [](char c) { return c == '.' || (c >= '0' && c <= '9'); }) &&
         text.find('.', point + 1) == std::string_view::npos;
}

// The row a conversion's name names, or why none.
struct Named {
  // Points into the vector given to namedRow, which must outlive it. Null means that misuse holds
  // the message.
  const CatalogueRow* row = nullptr;
  std::string misuse;
};

// A name in number form is compared as text and never falls back to the labels: "03.3" names no
// row, because an item is written without leading zeros.
Named namedRow(const std::vector<CatalogueRow>& rows, const std::string& name) {
  if (isItemAndChoice(name)) {
    for (const CatalogueRow& row : rows) {
      if (row.name() == name) return {&row, {}};
    }
    return {nullptr, command_line::invalidArgument(name, "convert") + std::string(kSeeTheList)};
  }
  // keys[i] is made from rows[i], so the positions namedBy returns index both vectors.
  std::vector<std::string> keys;
  for (const CatalogueRow& row : rows) keys.push_back(labelKey(row.row->label));
  const std::vector<std::size_t> named = command_line::namedBy(labelKey(name), keys);
  if (named.size() == 1) return {&rows[named.front()], {}};
  if (named.empty())
    return {nullptr, command_line::invalidArgument(name, "convert") + std::string(kSeeTheList)};
  std::vector<std::string> candidates;
  for (const std::size_t i : named) {
    candidates.push_back("'" + rows[i].name() + "' " + std::string(rows[i].row->label));
  }
  return {nullptr, command_line::ambiguousArgument(name, "convert", candidates)};
}

// A constant as the catalogue writes it: 1760, 24.74, 0.039.
std::string constantText(Decimal value) {
  std::string text(trimmed(formatDecimal(value)));
  while (text.back() == '0') text.pop_back();
  // The point ends the stripping of zeros, so whole numbers keep their own: "1760.00000" becomes
  // "1760." and then "1760", while "24.74000" stops at "24.74".
  if (text.back() == '.') text.pop_back();
  return text;
}

// 1 counts, as ten to the power 0; zero and negative numbers skip the loop and give false.
bool isPowerOfTen(std::int64_t n) {
  while (n > 1 && n % 10 == 0) n /= 10;
  return n == 1;
}

// numerator / 10^k as decimals: 16387064 / 1000000 is 16.387064.
std::string decimalRatioText(std::int64_t numerator, std::int64_t powerOfTen) {
  std::string digits = std::to_string(numerator);
  const std::size_t decimals = std::to_string(powerOfTen).size() - 1;
  // Pads so that one digit is left before the point. For 6479891 / 100000000, decimals is 8 and
  // there are 7 digits, so two zeros go in front and the point lands after the first:
  // "0.06479891".
  if (digits.size() <= decimals) digits.insert(0, decimals - digits.size() + 1, '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, ".");
  return digits;
}

// One step after what came before it: "* 1760", "/ 1.15", "+ 273.15",
// "- 32". A ratio is written as the factor it multiplies or divides by.
std::string stepText(const Step& step) {
  switch (step.operation) {
    case Operation::kAdd:
      // Subtraction is stored as adding a negative constant; the sign moves into the operator, so
      // -32 gives "- 32" and not "+ -32".
      return step.constant.scaled() < 0 ? "- " + constantText(-step.constant)
                                        : "+ " + constantText(step.constant);
    case Operation::kMultiply:
      return "* " + constantText(step.constant);
    case Operation::kDivide:
      return "/ " + constantText(step.constant);
    case Operation::kMultiplyRatio:
      // A ratio such as 1000000 / 16387064 has no short decimal form, so it is shown as dividing
      // by its inverse, "/ 16.387064". That branch takes the numerator as the power of ten, so a
      // ratio must have one on one side or the other.
      if (isPowerOfTen(step.ratio.denominator)) {
        return "* " + decimalRatioText(step.ratio.numerator, step.ratio.denominator);
      }
      return "/ " + decimalRatioText(step.ratio.denominator, step.ratio.numerator);
  }
  return {};
}

// The computation on the entered value x, each step on the one before:
// "x / 1760", "(x - 32) / 1.8".
std::string computationText(const Computation& computation) {
  std::string text = "x";
  for (const Step& step : computation.steps()) {
    // Without the brackets, "x - 32 / 1.8" would read as dividing first. The first step finds a
    // bare "x" and adds none.
    if (text != "x") text = "(" + text + ")";
    text += " " + stepText(step);
  }
  return text;
}

std::string accuracyText(const Accuracy& accuracy) {
  switch (accuracy.kind) {
    case Accuracy::Kind::kExact:
      return "exact";
    case Accuracy::Kind::kFactorOff:
      return std::string(accuracy.error) + " %";
    case Accuracy::Kind::kWithinOneUnit:
      return "within 0.00001";
  }
  return {};
}

// The width is a minimum: longer text is returned whole, never cut.
std::string paddedTo(std::string text, std::size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

}  // namespace

// Reads arguments[0] and arguments[1] without checking the count, so the caller must supply both.
// The name is settled before the number is parsed, so when both are wrong only the name is
// reported.
Answer answerConversion(std::span<const std::string> arguments) {
  const std::vector<CatalogueRow> rows = everyRow();
  const Named named = namedRow(rows, arguments[0]);
  if (named.row == nullptr) return command_line::misused(named.misuse);
  Decimal x;
  if (!parseDecimal(arguments[1], x)) return command_line::refused(std::string(numberRefusal()));
  const Conversion& row = *named.row->row;
  const std::string result(trimmed(resultField(row.computation, x)));
  Answer answer{.header = kConversionHeader};
  // The entered number is given back as typed, not reformatted: "007" stays "007".
  answer.lines.push_back({result,
                          {std::to_string(named.row->item), std::string(row.choice), std::string(row.label),
                           arguments[1], result}});
  return answer;
}

// Works in two passes, because the column widths are known only once each row's fields have been
// built.
Answer listConversions() {
  const std::vector<CatalogueRow> rows = everyRow();
  Answer answer{.header = kListHeader};
  answer.lines.reserve(rows.size());
  std::size_t nameWidth = 0;
  std::size_t labelWidth = 0;
  std::size_t computationWidth = 0;
  for (const CatalogueRow& row : rows) {
    // The text is left empty here and filled in by the second pass.
    answer.lines.push_back(
        {{},
         {std::to_string(row.item), std::string(row.row->choice), std::string(row.row->label),
          computationText(row.row->computation), accuracyText(row.row->accuracy)}});
    // Refers into the line just added, and is used only before the next one is pushed.
    const std::vector<std::string>& fields = answer.lines.back().fields;
    // The 1 is for the point that joins item and choice in the text form.
    nameWidth = std::max(nameWidth, fields[0].size() + 1 + fields[1].size());
    labelWidth = std::max(labelWidth, fields[2].size());
    computationWidth = std::max(computationWidth, fields[3].size());
  }
  // The text form: the columns lined up, two spaces apart.
  for (command_line::AnswerLine& line : answer.lines) {
    const std::vector<std::string>& fields = line.fields;
    // The last column is not padded, so it adds no blanks at the end of the line.
    line.text = paddedTo(fields[0] + "." + fields[1], nameWidth + 2) + paddedTo(fields[2], labelWidth + 2) +
                paddedTo(fields[3], computationWidth + 2) + fields[4];
  }
  return answer;
}

}  // namespace tolvari
