#pragma once

#include <cstdint>

#include "numbers/decimal.h"

namespace tolvari {

// A factor held exactly as a ratio of whole numbers, for the factors that
// five decimals cannot hold: 16.387064_ratio is 16387064 / 1000000.
struct Ratio {
  std::int64_t numerator = 1;
  std::int64_t denominator = 1;

  constexpr Ratio inverse() const { return {denominator, numerator}; }
  friend constexpr bool operator==(Ratio, Ratio) = default;
};

inline namespace literals {
// 0.06479891_ratio is 6479891 / 100000000, read from the literal's digits.
consteval Ratio operator""_ratio(const char* text) {
  const detail::LiteralDigits literal = detail::readLiteralDigits(text);
  std::int64_t denominator = 1;
  for (int i = 0; i < literal.fractionDigits; ++i) denominator *= 10;
  return {literal.digits, denominator};
}
}  // namespace literals

}  // namespace tolvari
