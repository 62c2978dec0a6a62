#pragma once

#include <array>

namespace tolvari::testing {

// One conversion of each menu, as the end-to-end sessions type it: the main
// menu's item, the conversion's choice and the number entered.
struct ConversionStep {
  const char* menu;
  const char* choice;
  const char* number;
};

inline constexpr std::array<ConversionStep, 10> kOneConversionInEachMenu = {{
    {"1", "1", "1"},
    {"2", "3", "2.5"},
    {"3", "5", "-7"},
    {"4", "2", "16"},
    {"5", "4", "3.333"},
    {"6", "1", "8"},
    {"7", "2", "0.5"},
    {"8", "1", "12"},
    {"9", "3", "1000"},
    {"13", "2", "37.77777"},
}};

}  // namespace tolvari::testing
