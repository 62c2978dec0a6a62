/*
 * Compares chosen wire gauges with their exact designation and six diameters, padding included,
 * since the texts have a fixed width for each standard.
 */
#include "tables/wire_gauge_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace tolvari {
namespace {

TEST(WireGaugeTable, SpotGauges) {
  const struct {
    int gauge;
    std::string_view designation;
    std::array<std::string_view, kGaugeStandards> diameters;
  } cases[] = {
      // The thickest gauge exists only for Washburn & Moen.
      {1, "7/0", {" N/A   ", " N/A", ".49  ", " N/A", " N/A ", " N/A"}},
      {4, "4/0", {".460   ", ".454", ".3938", ".006", ".400 ", " N/A"}},
      {7, "1/0", {".32486 ", ".340", ".3065", ".009", ".324 ", " N/A"}},
      {8, "1  ", {".2893  ", ".300", ".2830", ".010", ".300 ", ".227"}},
      {18, "11 ", {".090742", ".120", ".1205", ".026", ".116 ", ".188"}},
      {34, "27 ", {".014195", ".016", ".0173", ".067", ".0164", ".143"}},
      {41, "34 ", {".006304", ".007", ".0104", " N/A", ".0092", ".110"}},
      {43, "36 ", {".005   ", ".004", ".0090", " N/A", ".0076", ".106"}},
      {44, "37 ", {".004453", " N/A", ".0085", " N/A", ".0068", ".103"}},
      {47, "40 ", {".003144", " N/A", ".0070", " N/A", ".0048", ".097"}},
  };
  for (const auto& c : cases) {
    // The gauge is a position from 1, not the designation. Seven sizes from "7/0" to "1/0" come
    // before "1", so designation 11 is at position 18 and 40 at position 47, the last.
    const WireGauge& gauge = kWireGaugeTable[c.gauge - 1];
    EXPECT_EQ(gauge.designation, c.designation) << "gauge " << c.gauge;
    EXPECT_EQ(gauge.diameters, c.diameters) << "gauge " << c.gauge;
  }
}

}  // namespace
}  // namespace tolvari
