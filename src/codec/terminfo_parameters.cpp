#include "codec/terminfo_parameters.h"

#include <array>
#include <vector>

namespace tolvari::codec {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// One evaluation: the capability read from the left, a stack of numbers,
// the parameters and the variables.
class Evaluation {
 public:
  Evaluation(std::string_view capability, std::initializer_list<int> parameters) : text_(capability) {
    std::size_t i = 0;
    for (const int parameter : parameters) {
      if (i == parameters_.size()) break;
      parameters_[i++] = parameter;
    }
  }

  std::string run() {
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c != '%') {
        out_ += c;
      } else if (at_ == text_.size() || !code()) {
        return {};
      }
    }
    return out_;
  }

 private:
  int pop() {
    if (stack_.empty()) return 0;
    const int top = stack_.back();
    stack_.pop_back();
    return top;
  }
  void push(int value) { stack_.push_back(value); }

  // The code after a %; false when it is none the library knows.
  bool code() {
    const char c = text_[at_++];
    switch (c) {
      case '%':
        out_ += '%';
        return true;
      case 'c': {
        // A character of code 0 goes out as 0x80, as the library's (its
        // strings end at a 0).
        const int character = pop();
        out_ += character == 0 ? '\x80' : static_cast<char>(character);
        return true;
      }
      case 'p':
        return parameter();
      case 'P':
      case 'g':
        return variable(c == 'P');
      case '\'':
        return character();
      case '{':
        return constant();
      case 'i':
        // Once only, as the library counts.
        if (!counted_) {
          ++parameters_[0];
          ++parameters_[1];
        }
        counted_ = true;
        return true;
      case '?':
      case ';':
        return true;
      case 't':
        if (pop() == 0) skipPast(true);
        return true;
      case 'e':
        skipPast(false);
        return true;
      default:
        return operation(c) || format();
    }
  }

  bool parameter() {
    if (at_ == text_.size() || text_[at_] < '1' || text_[at_] > '9') return false;
    push(parameters_[static_cast<std::size_t>(text_[at_++] - '1')]);
    return true;
  }

  // %Pa sets a variable, %ga fetches one: a-z, A-Z.
  bool variable(bool set) {
    if (at_ == text_.size()) return false;
    const char name = text_[at_++];
    int* slot = nullptr;
    if (name >= 'a' && name <= 'z') slot = &lowerVariables_[static_cast<std::size_t>(name - 'a')];
    if (name >= 'A' && name <= 'Z') slot = &upperVariables_[static_cast<std::size_t>(name - 'A')];
    if (slot == nullptr) return false;
    if (set) {
      *slot = pop();
    } else {
      push(*slot);
    }
    return true;
  }

  bool character() {
    if (at_ + 1 >= text_.size() || text_[at_ + 1] != '\'') return false;
    push(static_cast<unsigned char>(text_[at_]));
    at_ += 2;
    return true;
  }

  bool constant() {
    int value = 0;
    while (at_ < text_.size() && isDigit(text_[at_])) value = value * 10 + (text_[at_++] - '0');
    if (at_ == text_.size() || text_[at_] != '}') return false;
    ++at_;
    push(value);
    return true;
  }

  // The arithmetic, logic and comparisons: two numbers taken, one given.
  bool operation(char c) {
    if (c == '!' || c == '~') {
      const int x = pop();
      push(c == '!' ? static_cast<int>(x == 0) : ~x);
      return true;
    }
    static constexpr std::string_view kBinary = "+-*/m&|^=<>AO";
    if (kBinary.find(c) == std::string_view::npos) return false;
    const int y = pop();
    const int x = pop();
    push(binary(c, x, y));
    return true;
  }

  static int binary(char c, int x, int y) {
    switch (c) {
      case '+':
        return x + y;
      case '-':
        return x - y;
      case '*':
        return x * y;
      case '/':
        return y == 0 ? 0 : x / y;
      case 'm':
        return y == 0 ? 0 : x % y;
      case '&':
        return x & y;
      case '|':
        return x | y;
      case '^':
        return x ^ y;
      case '=':
        return static_cast<int>(x == y);
      case '<':
        return static_cast<int>(x < y);
      case '>':
        return static_cast<int>(x > y);
      case 'A':
        return static_cast<int>(x != 0 && y != 0);
      default:  // 'O'
        return static_cast<int>(x != 0 || y != 0);
    }
  }

  // %[[:]flags][width[.precision]][doxX]: the top of the stack printed as
  // printf prints it. The code's first character has been read.
  bool format() {
    Format how;
    std::size_t i = at_ - 1;
    if (text_[i] == ':') ++i;
    for (; i < text_.size() && std::string_view("-+# ").find(text_[i]) != std::string_view::npos; ++i) {
      how.left = how.left || text_[i] == '-';
      how.sign = text_[i] == '+' ? '+' : text_[i] == ' ' && how.sign != '+' ? ' ' : how.sign;
      how.alternate = how.alternate || text_[i] == '#';
    }
    how.zeros = i < text_.size() && text_[i] == '0';
    i = number(i, how.width);
    if (i < text_.size() && text_[i] == '.') i = number(i + 1, how.precision);
    if (i == text_.size() || std::string_view("doxX").find(text_[i]) == std::string_view::npos) return false;
    how.conversion = text_[i];
    at_ = i + 1;
    out_ += printed(pop(), how);
    return true;
  }

  // The digits from at read into value; where they end.
  std::size_t number(std::size_t at, int& value) const {
    value = 0;
    for (; at < text_.size() && isDigit(text_[at]) && value < 1000; ++at)
      value = value * 10 + (text_[at] - '0');
    return at;
  }

  struct Format {
    bool left = false;       // -: padded on the right
    char sign = '\0';        // + or space: before a number not negative
    bool alternate = false;  // #: 0 before octal, 0x before hexadecimal
    bool zeros = false;      // a width that starts with 0: padded with zeros
    int width = 0;
    int precision = -1;  // the fewest digits; -1 when not given
    char conversion = 'd';
  };

  // A number as printf prints it (the C library's printf is not linked in
  // for the few numbers of a capability).
  static std::string printed(int value, const Format& how) {
    const bool decimal = how.conversion == 'd';
    // A decimal's magnitude, or the number's bits as an unsigned int.
    unsigned long long magnitude =
        decimal ? (value < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(value))
                             : static_cast<unsigned long long>(value))
                : static_cast<unsigned int>(value);
    const unsigned base = decimal ? 10 : how.conversion == 'o' ? 8 : 16;
    const char* digitsOf = how.conversion == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string digits;
    for (; magnitude > 0; magnitude /= base) digits.insert(digits.begin(), digitsOf[magnitude % base]);
    if (digits.empty() && how.precision != 0) digits = "0";
    if (how.precision > static_cast<int>(digits.size()))
      digits.insert(0, static_cast<std::size_t>(how.precision) - digits.size(), '0');
    std::string prefix;
    if (decimal && value < 0) {
      prefix = "-";
    } else if (decimal && how.sign != '\0') {
      prefix = std::string(1, how.sign);
    } else if (how.alternate && how.conversion == 'o' && digits.front() != '0') {
      prefix = "0";
    } else if (how.alternate && how.conversion != 'o' && !decimal && value != 0) {
      prefix = how.conversion == 'X' ? "0X" : "0x";
    }
    const auto length = static_cast<int>(prefix.size() + digits.size());
    if (how.width <= length) return prefix + digits;
    const auto padding = static_cast<std::size_t>(how.width - length);
    if (how.left) return prefix + digits + std::string(padding, ' ');
    if (how.zeros && how.precision < 0) return prefix + std::string(padding, '0') + digits;
    return std::string(padding, ' ') + prefix + digits;
  }

  // Skips to the end of the condition's part: past the %e or %; that ends
  // it (elseToo: a %e as well, for a condition found false), conditions
  // inside it skipped whole.
  void skipPast(bool elseToo) {
    int depth = 0;
    while (at_ < text_.size()) {
      if (text_[at_++] != '%' || at_ == text_.size()) continue;
      const char c = text_[at_++];
      if (c == '?') {
        ++depth;
      } else if (c == ';') {
        if (depth-- == 0) return;
      } else if (c == 'e' && elseToo && depth == 0) {
        return;
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::string out_;
  std::vector<int> stack_;
  std::array<int, 9> parameters_{};
  bool counted_ = false;  // %i has been
  std::array<int, 26> lowerVariables_{};
  std::array<int, 26> upperVariables_{};
};

}  // namespace

std::string withParameters(std::string_view capability, std::initializer_list<int> parameters) {
  return Evaluation(capability, parameters).run();
}

}  // namespace tolvari::codec
