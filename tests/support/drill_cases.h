#pragma once

#include <array>

namespace tolvari::testing {

// Sizes typed into the drill program and what it shows: the screen's tests
// and the answers from the shell run the same cases. Sizes are shown with
// five decimals, designations as stored ("1/8 " keeps its space).
struct ExactDrillCase {
  const char* line;
  const char* size;
  const char* designation;
};

inline constexpr std::array<ExactDrillCase, 5> kExactDrillCases = {{
    {".0059", "0.00590", "N.97"},
    {"2", "2.00000", "2 IN"},
    {".25", "0.25000", "E&1/4"},
    {"0.125", "0.12500", "1/8 "},
    {"1.0", "1.00000", "1 IN"},
}};

struct PairDrillCase {
  const char* line;
  const char* smaller;
  const char* smallerDrill;
  const char* larger;
  const char* largerDrill;
};

inline constexpr std::array<PairDrillCase, 4> kPairDrillCases = {{
    {".006", "0.00590", "N.97", "0.00630", "N.96"},
    {"1.99999", "1.93750", "1 15/16", "2.00000", "2 IN"},
    {"0.15625", "0.15620", "5/32", "0.15700", "N.22"},
    {"0.14055", "0.14050", "N.28", "0.14060", "9/64"},
}};

// Out of the table's range, or no number at all (which counts as 0).
inline constexpr std::array<const char*, 8> kRefusedDrillLines = {".0058", "2.00001", "0",        "-1",
                                                                  "",      "abc",     "0.005900", "12345678"};

}  // namespace tolvari::testing
