#include "conversion/conversion_result.h"

#include <cstdint>

#include "numbers/wide_integer.h"

namespace tolvari {

namespace {

// The steps of a computation carried out on x in order, each on the result
// of the one before, with the add, multiply and divide of an arithmetic: each
// takes the running value and the step's constant and gives the next value.
template <typename Value, typename Arithmetic>
constexpr Value applySteps(const Computation& computation, Value x, const Arithmetic& arithmetic) {
  for (const Step& step : computation.steps()) {
    switch (step.operation) {
      case Operation::kAdd:
        x = arithmetic.add(x, step.constant);
        break;
      case Operation::kMultiply:
        x = arithmetic.multiply(x, step.constant);
        break;
      case Operation::kDivide:
        x = arithmetic.divide(x, step.constant);
        break;
      case Operation::kMultiplyRatio:
        x = arithmetic.multiplyRatio(x, step.ratio);
        break;
    }
  }
  return x;
}

// A scaled value times a ratio, the product truncated toward zero (as /
// truncates): exact, since the catalogue's ratios keep it inside 128 bits.
WideSigned timesRatio(WideSigned value, Ratio factor) {
  return value * factor.numerator / factor.denominator;
}

// The Decimal operations: the result as shown. A ratio's product is exact
// wherever the field shows it.
struct DecimalArithmetic {
  static Decimal add(Decimal value, Decimal constant) { return addDecimal(value, constant); }
  static Decimal multiply(Decimal value, Decimal constant) { return multiplyDecimal(value, constant); }
  static Decimal divide(Decimal value, Decimal constant) { return divideDecimal(value, constant); }
  static Decimal multiplyRatio(Decimal value, Ratio factor) {
    // The low 64 bits, as the Decimal operations keep them.
    return Decimal::fromScaled(static_cast<std::int64_t>(
        static_cast<std::uint64_t>(static_cast<WideUnsigned>(timesRatio(value.scaled(), factor)))));
  }
};

// The same operations on the scaled values, each multiplication and division
// truncated toward zero to five places, but in 128-bit arithmetic, so that
// nothing wraps: the true result. With at most 12 integer digits entered,
// three steps and these factors the values stay far below 2^127.
struct ExactArithmetic {
  static WideSigned add(WideSigned value, Decimal constant) { return value + constant.scaled(); }
  // / truncates toward zero.
  static WideSigned multiply(WideSigned value, Decimal constant) {
    return value * constant.scaled() / Decimal::kScale;
  }
  static WideSigned divide(WideSigned value, Decimal constant) {
    return value * Decimal::kScale / constant.scaled();
  }
  static WideSigned multiplyRatio(WideSigned value, Ratio factor) { return timesRatio(value, factor); }
};

// 10^12 at the Decimal scale: the first value the field cannot show.
constexpr WideSigned kFirstTooLarge = WideSigned{1000000000000} * Decimal::kScale;

WideSigned magnitude(WideSigned v) { return v < 0 ? -v : v; }

}  // namespace

Text resultField(const Computation& computation, Decimal x) {
  // The Decimal operations wrap, and the field drops integer digits above the
  // twelfth, so a result that large would show as a wrong number.
  const WideSigned exact = applySteps(computation, WideSigned{x.scaled()}, ExactArithmetic{});
  if (magnitude(exact) >= kFirstTooLarge) return Text(kResultTooLarge);
  return formatDecimal(applySteps(computation, x, DecimalArithmetic{}));
}

}  // namespace tolvari
