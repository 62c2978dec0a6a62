/*
 * Keeps one std::regex behind a private struct: the constructor compiles the pattern, throwing
 * std::regex_error for a malformed one, and the methods reuse it.
 */
#include "support/regular_expression.h"

#include <regex>

namespace tolvari::testing {

struct RegularExpression::Compiled {
  std::regex expression;
};

RegularExpression::RegularExpression(const std::string& expression)
    : compiled_(new Compiled{std::regex(expression)}) {}

// Defined where Compiled is complete, as unique_ptr needs to delete it.
RegularExpression::~RegularExpression() = default;

bool RegularExpression::matches(const std::string& text) const {
  return std::regex_match(text, compiled_->expression);
}

std::optional<std::string> RegularExpression::find(const std::string& text, int group) const {
  std::smatch match;
  if (!std::regex_search(text, match, compiled_->expression)) return std::nullopt;
  // A group that took no part in the match gives "", not nullopt.
  return match[group].str();
}

std::string RegularExpression::replaced(const std::string& text, const std::string& replacement) const {
  return std::regex_replace(text, compiled_->expression, replacement);
}

}  // namespace tolvari::testing
