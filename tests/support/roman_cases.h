#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvari::testing {

// One entry of the Roman menu and what it gives: the menu's choice ("1"
// Roman to Arabic, "2" back), the entry as typed, the entry as it stays on
// row 21 from column 21, and what follows the result's label from column 57,
// or nothing for the error box. The screen's tests and the answers from the
// shell run the same cases.
struct RomanCase {
  const char* choice;
  std::string entry;
  std::string shown;
  std::optional<std::string> result;
};

inline std::vector<RomanCase> romanCases() {
  return {
      {"1", "xiv", "XIV", "    14"},
      {"1", "IIII", "IIII", "     4"},
      {"1", std::string(19, 'C') + "D", std::string(19, 'C') + "D", " -1400"},
      {"1", std::string(20, 'M'), std::string(20, 'M'), " 20000"},
      {"1", std::string(21, 'M'), std::string(21, 'M'), std::nullopt},
      {"1", "", "", std::nullopt},
      {"1", "x i", "X I", std::nullopt},
      {"1", "14", "14", std::nullopt},
      {"2", "1994", "1994", "MCMXCIV"},
      {"2", "007", "007", "VII"},
      {"2", "10000", "10000", "MMMMMMMMMM"},
      {"2", "10001", "10001", std::nullopt},
      {"2", "32767", "32767", std::nullopt},
      {"2", "0", "0", ""},
      {"2", "-5", "-5", ""},
      {"2", "-", "-", ""},
      {"2", "", "", std::nullopt},
      {"2", "abc", "abc", std::nullopt},
      {"2", " 5", " 5", std::nullopt},
      {"2", "+5", "+5", std::nullopt},
      {"2", "32768", "32768", std::nullopt},
  };
}

}  // namespace tolvari::testing
