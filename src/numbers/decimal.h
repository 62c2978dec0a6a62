#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tolvari {

// A signed fixed-point number with five decimal places, held as the value
// times 100000 in a 64-bit two's-complement integer.
class Decimal {
 public:
  static constexpr std::int64_t kScale = 100000;

  constexpr Decimal() = default;
  static constexpr Decimal fromScaled(std::int64_t scaled) { return Decimal(scaled); }
  constexpr std::int64_t scaled() const { return scaled_; }

  friend constexpr bool operator==(Decimal, Decimal) = default;
  // Unary minus for writing negative constants; wraps like negateDecimal.
  constexpr Decimal operator-() const {
    return Decimal(static_cast<std::int64_t>(0ULL - static_cast<std::uint64_t>(scaled_)));
  }

 private:
  constexpr explicit Decimal(std::int64_t scaled) : scaled_(scaled) {}
  std::int64_t scaled_ = 0;
};

namespace detail {
// The digits of a literal such as "24.74" or "0.06479891", read exactly at
// compile time: all of them as one whole number, and how many stand after
// the point.
struct LiteralDigits {
  std::int64_t digits = 0;
  int fractionDigits = 0;
};

consteval LiteralDigits readLiteralDigits(const char* text) {
  LiteralDigits literal;
  bool point = false;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p == '\'') continue;
    if (*p == '.') {
      if (point) throw "two points in a decimal literal";
      point = true;
      continue;
    }
    if (*p < '0' || *p > '9') throw "not a decimal literal";
    literal.digits = literal.digits * 10 + (*p - '0');
    if (point) ++literal.fractionDigits;
  }
  return literal;
}

// Reads a literal such as "24.74" or "1760" exactly, at compile time.
consteval Decimal decimalLiteral(const char* text) {
  const LiteralDigits literal = readLiteralDigits(text);
  if (literal.fractionDigits > 5) throw "more than five decimals";
  std::int64_t scaled = literal.digits;
  for (int i = literal.fractionDigits; i < 5; ++i) scaled *= 10;
  return Decimal::fromScaled(scaled);
}
}  // namespace detail

inline namespace literals {
// 5.5_dec is the Decimal 5.50000, read from the literal's digits (no floating
// point is involved).
consteval Decimal operator""_dec(const char* text) { return detail::decimalLiteral(text); }
}  // namespace literals

// Entry syntax: an optional leading "-", at most 12 integer digits, an
// optional point followed by 1 to 5 fraction digits. On success stores the
// value in destination; on failure leaves destination as it was. Sets
// errorFlag to 0, or to 1 on failure.
bool parseDecimal(std::string_view text, Decimal& destination);

// The 19-character right-justified field with exactly five decimals. Only the
// lowest 12 integer digits are shown.
std::string formatDecimal(Decimal value);

Decimal addDecimal(Decimal a, Decimal b);
Decimal subtractDecimal(Decimal a, Decimal b);
Decimal negateDecimal(Decimal a);
// a x b through an 80-bit intermediate, truncated toward zero to five places.
Decimal multiplyDecimal(Decimal a, Decimal b);
// a / b through an 80-bit intermediate, truncated toward zero to five places;
// b = 0 gives 0 and sets errorFlag to 1.
Decimal divideDecimal(Decimal a, Decimal b);
Decimal decimalFromInteger(std::int32_t n);
std::strong_ordering compareDecimal(Decimal a, Decimal b);
// The value truncated toward zero, as its low 16 bits.
std::int16_t integerFromDecimal(Decimal a);
// The value truncated toward zero, as its low 32 bits.
std::int32_t integerFromDecimal32(Decimal a);

}  // namespace tolvari
