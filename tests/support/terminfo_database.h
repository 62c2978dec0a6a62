#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tolvari::testing {

// The system's terminfo database (Debian's ncurses-base and ncurses-term) as
// the reference of what may be sent to each terminal, read through its own
// tools: toe, infocmp and tput.

// Every terminal type the database holds, by its primary name (toe -a).
std::vector<std::string> terminfoNames();

// The compiled file of a type's entry as the database holds it; "" when it
// holds none.
std::string compiledEntry(std::string_view term);

// What one entry declares (infocmp -1 -x): every sequence of each of its
// string capabilities, and its colours as tput gives them.
class DeclaredSequences {
 public:
  explicit DeclaredSequences(std::string term);

  bool found() const { return !capabilities_.empty(); }
  // Whether the entry sets a boolean capability (am, xenl, bce, ...).
  bool hasFlag(const std::string& name) const { return flags_.count(name) > 0; }
  // Every control sequence and control character in output (each once) that
  // the entry does not declare and that allowed does not let through, one a
  // line with ESC shown as "ESC"; "" when there is none. A sequence is
  // declared when it is one sequence of a capability, its parameters any
  // numbers, or is so with the parameters it leaves out as ECMA-48 gives
  // them (1 for moves, 0 for erasing). SGR is judged group by group (each
  // colour, the reset, bold, reverse video) by what tput gives for setaf and
  // setab (or setf and setb), sgr0 (or rmso, rmul), bold, and rev (or
  // smso); allowed then sees "ESC [" and the group.
  std::string undeclared(std::string_view output,
                         const std::function<bool(const std::string&)>& allowed) const;

 private:
  // One sequence of a capability: literal bytes, and parameters that are
  // any number or any one byte.
  struct Token {
    enum Kind : char { kByte, kNumber, kAnyByte } kind;
    char byte;
  };
  using Pattern = std::vector<Token>;
  static bool matches(const Pattern& pattern, std::size_t at, std::string_view text, std::size_t from);
  bool declares(std::string_view sequence) const;
  bool declaresSgrGroup(const std::string& group) const;
  std::string tput(const std::string& capability, const std::string& argument) const;

  std::string term_;
  std::map<std::string, std::string> capabilities_;
  std::set<std::string> flags_;
  // The patterns by their last byte (0: those that end in a parameter).
  std::map<char, std::vector<Pattern>> patterns_;
};

}  // namespace tolvari::testing
