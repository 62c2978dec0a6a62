/*
 * Connects tolvari's answer functions to the shared command-line code through two constant tables,
 * one indexed by query kind and one pairing each list name with its function.
 */
#include "queries/tolvari_answers.h"

#include <array>

#include "drill_answers/drill_answers.h"

namespace tolvari {

namespace {

using command_line::QueryKind;

constexpr std::array<command_line::Listing, 4> kListings = {{
    {"threads", listThreads},
    {"gauges", listGauges},
    {"drills", listDrills},
    {"conversions", listConversions},
}};

constexpr command_line::Answerers answerersByKind() {
  // Slots are filled by enumerator value, so reordering QueryKind needs no change here; a kind not
  // assigned below keeps its value-initialised slot.
  command_line::Answerers answerers{};
  answerers[static_cast<std::size_t>(QueryKind::kConvert)] = answerConversion;
  answerers[static_cast<std::size_t>(QueryKind::kThread)] = answerThread;
  answerers[static_cast<std::size_t>(QueryKind::kGauge)] = answerGauge;
  answerers[static_cast<std::size_t>(QueryKind::kDrill)] = answerDrill;
  answerers[static_cast<std::size_t>(QueryKind::kRoman)] = answerRoman;
  answerers[static_cast<std::size_t>(QueryKind::kList)] = answerList;
  return answerers;
}

}  // namespace

// The header's extern declaration gives this const external linkage; without it the name would be
// local to this file.
const command_line::Answerers kTolvariAnswerers = answerersByKind();

command_line::Answer answerList(std::span<const std::string> arguments) {
  return command_line::answerList(arguments, kListings);
}

}  // namespace tolvari
