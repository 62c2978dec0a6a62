// The reference tables held to the rules they are made by: a thread's root
// diameter is its outside diameter less twice the thread's depth, 1.299038
// inch over the threads per inch; its tap drill is a drill of the drill table,
// larger than the root; the American wire gauge is a geometric series, and
// the Imperial one is built of whole steps of 0.0004 inch.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "drill_table/drill_table.h"
#include "tables/thread_table.h"
#include "tables/wire_gauge_table.h"

namespace tolvari {
namespace {

std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A decimal of the tables (".0438", "1.0000"), and one unit of its last digit.
struct Figure {
  double value;
  double lastDigit;
};

Figure figure(std::string_view text) {
  const std::string digits(trimmed(text));
  const std::size_t point = digits.find('.');
  return {std::stod(digits), std::pow(10.0, -static_cast<double>(digits.size() - point - 1))};
}

// One row of the thread table, read at the fixed places of its fields.
struct Thread {
  int row;
  std::string_view size;  // "0-80", "1 IN.-8"
  int threadsPerInch;
  Figure outside;
  Figure root;
  std::string_view tapDrill;  // "3/64", "No.54", "No. B"
};

Thread thread(int row) {
  const std::string_view text = kThreadTable[static_cast<std::size_t>(row - 1)];
  const std::string_view size = trimmed(text.substr(0, 9));
  return {row,
          size,
          std::stoi(std::string(size.substr(size.rfind('-') + 1))),
          figure(text.substr(9, 9)),
          figure(text.substr(25, 5)),
          trimmed(text.substr(30))};
}

constexpr double kThreadDepths = 1.299038;  // twice the depth of a thread of one per inch

// Rows whose root follows the published table of the American National form
// rather than the rule; both are sizes outside the unified series.
constexpr struct {
  int row;
  std::string_view root;
} kPublishedRoots[] = {
    {47, ".0563"},  // 5/64-60: the rule gives .0565
    {64, ".1806"},  // 15/64-24: the rule gives .1802
};

TEST(ThreadTable, EachRootIsTheOutsideDiameterLessTheThreadDepths) {
  for (int row = 1; row <= static_cast<int>(kThreadTable.size()); ++row) {
    const Thread t = thread(row);
    const double rule = t.outside.value - kThreadDepths / t.threadsPerInch;
    const bool withinOneUnit = std::fabs(t.root.value - rule) <= t.root.lastDigit * 1.0000001;
    bool published = false;
    for (const auto& p : kPublishedRoots) {
      if (p.row != row) continue;
      published = true;
      EXPECT_EQ(trimmed(kThreadTable[static_cast<std::size_t>(row - 1)].substr(25, 5)), p.root)
          << "row " << row;
      EXPECT_FALSE(withinOneUnit) << "row " << row << " follows the rule now: take it off the list";
    }
    if (!published) {
      EXPECT_TRUE(withinOneUnit) << "row " << row << " (" << t.size << "): root " << t.root.value
                                 << ", the rule gives " << rule;
    }
  }
}

// The drill of the drill table that a thread row names: "No.54" is "N.54",
// "No. B" is "B", fractions are written alike.
std::optional<DrillEntry> drillNamed(std::string_view tapDrill) {
  std::string_view name = tapDrill;
  std::string number;
  if (name.starts_with("No. ")) {
    name = name.substr(4);
  } else if (name.starts_with("No.")) {
    number = "N." + std::string(name.substr(3));
    name = number;
  }
  for (const DrillEntry& drill : kDrillTable) {
    if (trimmed(drill.designation) == name) return drill;
  }
  return std::nullopt;
}

double inches(Decimal size) { return static_cast<double>(size.scaled()) / Decimal::kScale; }

TEST(ThreadTable, EachTapDrillIsADrillOfTheDrillTableLargerThanTheRoot) {
  for (int row = 1; row <= static_cast<int>(kThreadTable.size()); ++row) {
    const Thread t = thread(row);
    const std::optional<DrillEntry> drill = drillNamed(t.tapDrill);
    ASSERT_TRUE(drill) << "row " << row << ": no drill " << t.tapDrill;
    // A fractional drill's decimal is the fraction to four places.
    if (const std::size_t slash = t.tapDrill.find('/'); slash != std::string_view::npos) {
      const double fraction = std::stod(std::string(t.tapDrill.substr(0, slash))) /
                              std::stod(std::string(t.tapDrill.substr(slash + 1)));
      EXPECT_LE(std::fabs(inches(drill->size) - fraction), 0.00005) << "row " << row << ": " << t.tapDrill;
    }
    EXPECT_GT(inches(drill->size), t.root.value)
        << "row " << row << " (" << t.size << "): drill " << t.tapDrill << " (" << inches(drill->size)
        << ") is no larger than the root " << t.root.value;
  }
}

// The gauge numbers: "4/0" is -3, "1/0" is 0, then "1" to "40".
int gaugeNumber(std::string_view designation) {
  const std::string_view text = trimmed(designation);
  if (text.ends_with("/0")) return 1 - std::stoi(std::string(text.substr(0, text.size() - 2)));
  return std::stoi(std::string(text));
}

bool isNone(std::string_view diameter) { return trimmed(diameter) == "N/A"; }

constexpr std::size_t kAmerican = 0;
constexpr std::size_t kImperial = 4;

TEST(WireGaugeTable, TheAmericanGaugeIsItsGeometricSeries) {
  int checked = 0;
  for (const WireGauge& gauge : kWireGaugeTable) {
    if (isNone(gauge.diameters[kAmerican])) continue;
    const int n = gaugeNumber(gauge.designation);
    const double rule = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
    const Figure stored = figure(gauge.diameters[kAmerican]);
    EXPECT_LE(std::fabs(stored.value - rule), stored.lastDigit * 1.0000001)
        << "gauge " << gauge.designation << ": " << stored.value << ", the rule gives " << rule;
    ++checked;
  }
  EXPECT_EQ(checked, 44);  // 4/0 to 40
}

TEST(WireGaugeTable, TheImperialGaugeGoesInWholeStepsThatNeverGrowAsTheWireThins) {
  constexpr long kStep = 4;  // 0.0004 inch, in ten-thousandths
  long before = 0;
  long stepBefore = 0;
  for (const WireGauge& gauge : kWireGaugeTable) {
    if (isNone(gauge.diameters[kImperial])) continue;
    const long tenThousandths = std::lround(figure(gauge.diameters[kImperial]).value * 10000);
    EXPECT_EQ(tenThousandths % kStep, 0)
        << "gauge " << gauge.designation << ": " << gauge.diameters[kImperial];
    if (before != 0) {
      const long step = before - tenThousandths;
      EXPECT_GT(step, 0) << "gauge " << gauge.designation;
      if (stepBefore != 0) {
        EXPECT_LE(step, stepBefore) << "gauge " << gauge.designation;
      }
      stepBefore = step;
    }
    before = tenThousandths;
  }
}

}  // namespace
}  // namespace tolvari
