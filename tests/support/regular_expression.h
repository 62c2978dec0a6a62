#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tolvari::testing {

// A regular expression (ECMAScript, as std::regex reads it), compiled once.
// The matching itself is compiled here alone: std::regex's templates cost
// every file that uses them seconds to compile, more in the sanitized build.
class RegularExpression {
 public:
  explicit RegularExpression(const std::string& expression);
  ~RegularExpression();
  RegularExpression(const RegularExpression&) = delete;
  RegularExpression& operator=(const RegularExpression&) = delete;

  // Whether the whole text matches.
  bool matches(const std::string& text) const;
  // The first match in the text, or that match's group; none where nothing
  // matches.
  std::optional<std::string> find(const std::string& text, int group = 0) const;
  // The text with every match replaced.
  std::string replaced(const std::string& text, const std::string& replacement) const;

 private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace tolvari::testing
