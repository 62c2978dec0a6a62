#include "conversion/conversion_result.h"

#include "numbers/wide_integer.h"

namespace tolvari {

namespace {

// 10^12 at the Decimal scale: the first value the field cannot show.
constexpr WideSigned kFirstTooLarge = WideSigned{1000000000000} * Decimal::kScale;

WideSigned magnitude(WideSigned v) { return v < 0 ? -v : v; }

// The computation carried out on the scaled values as the Decimal operations
// define it, each multiplication and division truncated toward zero to five
// places, but in 128-bit arithmetic, so that nothing wraps: the true result.
// With at most 12 integer digits entered, three steps and these factors the
// values stay far below 2^127.
WideSigned exactResult(const Computation& computation, Decimal x) {
  WideSigned value = x.scaled();
  for (const Step& step : computation.steps()) {
    const WideSigned constant = step.constant.scaled();
    switch (step.operation) {
      case Operation::kAdd:
        value += constant;
        break;
      case Operation::kMultiply:
        value = value * constant / Decimal::kScale;  // / truncates toward zero
        break;
      case Operation::kDivide:
        value = value * Decimal::kScale / constant;
        break;
    }
  }
  return value;
}

// The computation's steps applied to x with the Decimal operations: the
// result as shown.
Decimal computeResult(const Computation& computation, Decimal x) {
  Decimal value = x;
  for (const Step& step : computation.steps()) {
    switch (step.operation) {
      case Operation::kAdd:
        value = addDecimal(value, step.constant);
        break;
      case Operation::kMultiply:
        value = multiplyDecimal(value, step.constant);
        break;
      case Operation::kDivide:
        value = divideDecimal(value, step.constant);
        break;
    }
  }
  return value;
}

}  // namespace

Text resultField(const Computation& computation, Decimal x) {
  // The Decimal operations wrap, and the field drops integer digits above the
  // twelfth, so a result that large would show as a wrong number.
  if (magnitude(exactResult(computation, x)) >= kFirstTooLarge) return Text(kResultTooLarge);
  return formatDecimal(computeResult(computation, x));
}

}  // namespace tolvari
