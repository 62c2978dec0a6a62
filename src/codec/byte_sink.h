#pragma once

#include <cassert>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>

namespace tolvari::codec {

// How many decimal digits n has (n >= 0), however large.
constexpr int digitCount(int n) {
  assert(n >= 0);
  int digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

// Appends n (n >= 0) in decimal.
inline void appendNumber(std::string& out, int n) {
  char digits[12];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

// Where terminal output goes: appended to a string, or only counted. The
// encoder writes into one or the other with the same code, so what it counts
// for a way of writing is what that way writes.
class ByteSink {
 public:
  // Counts only.
  ByteSink() = default;
  explicit ByteSink(std::string& out) : out_(&out) {}

  void put(char c) {
    ++count_;
    if (out_ != nullptr) out_->push_back(c);
  }
  void put(std::string_view text) {
    count_ += text.size();
    if (out_ != nullptr) out_->append(text);
  }
  void putCopies(std::size_t copies, char c) {
    count_ += copies;
    if (out_ != nullptr) out_->append(copies, c);
  }
  void number(int n) {
    count_ += static_cast<std::size_t>(digitCount(n));
    if (out_ != nullptr) appendNumber(*out_, n);
  }
  // Bytes counted into a sink that only counts (what another sink wrote).
  void add(std::size_t bytes) {
    assert(out_ == nullptr);
    count_ += bytes;
  }

  bool counting() const { return out_ == nullptr; }
  std::size_t count() const { return count_; }

 private:
  std::string* out_ = nullptr;
  std::size_t count_ = 0;
};

}  // namespace tolvari::codec
