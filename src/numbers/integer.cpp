/*
 * Converts 16-bit integers to and from text, working in int so that a value beyond the range is
 * caught before narrowing.
 */
#include "numbers/integer.h"

#include "numbers/error_flag.h"

namespace tolvari {

std::int16_t integerFromLine(std::string_view line) {
  errorFlag = 0;
  const std::size_t n = line.size();
  const bool tooLong = n == 0 || n >= 7 || (n == 6 && line[0] != '-');
  if (tooLong) {
    errorFlag = 1;
    return 0;
  }
  bool negative = false;
  int total = 0;
  int place = 1;
  // Works from the last digit, so place is that digit's weight: "-45" adds 5, then 40, and the
  // minus at index 0 negates the sum.
  for (std::size_t i = n; i-- > 0; place *= 10) {
    const char c = line[i];
    if (i == 0 && c == '-') {
      negative = true;
      continue;
    }
    if (c < '0' || c > '9') {
      errorFlag = 1;
      return 0;
    }
    total += (c - '0') * place;
    if (total > 32767) {
      errorFlag = 1;
      return 0;
    }
  }
  return static_cast<std::int16_t>(negative ? -total : total);
}

std::string formatInteger(std::int16_t value) {
  // Widening to int first lets -32768 be negated.
  int magnitude = value < 0 ? -static_cast<int>(value) : value;
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude > 0);
  digits.insert(digits.begin(), value < 0 ? '-' : ' ');
  return std::string(6 - digits.size(), ' ') + digits;
}

}  // namespace tolvari
