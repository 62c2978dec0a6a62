#pragma once

#include <cstdint>

namespace tolvari {

// Where control goes next. Every screen returns one of these to the one loop
// that runs the program (runTolvari); no screen calls another.
enum class Destination : std::uint8_t {
  kMainMenu,
  kStandardMath,
  kMetric,
  kStandardMetric,
  kAvoirdupois,
  kLiquidMeasure,
  kDryMeasure,
  kApothecariesWeight,
  kApothecariesLiquid,
  kTroyWeight,
  kThreadTable,
  kWireGauges,
  kDrillLookup,
  kTemperature,
  kRomanNumerals,
  kQuit,  // clear the screen and end the program with status 0
};

}  // namespace tolvari
