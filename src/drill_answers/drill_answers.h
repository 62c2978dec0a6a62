#pragma once

#include <span>
#include <string>

#include "command_line/answers.h"

namespace tolvari {

// --drill SIZE: the size read as the drill program reads a typed line, and
// its drill found in the same table, or the program's refusal
// ("Outside acceptable range."). An exact match is one line, "Exact Match!
// 0.25000 E&1/4"; a size between two drills two, "Closest smaller size:
// 0.25000 E&1/4" and "Closest Larger size: 0.25700 F": the words of the
// drill program's screen, the table's size in its 19-character field and
// the designation, each without the spaces that pad it.
command_line::Answer answerDrill(std::span<const std::string> arguments);

// --list drills: every drill of the table, smallest first, "0.00590 N.97".
command_line::Answer listDrills();

// The drill program's answers: --drill, and --list of its one table.
extern const command_line::Answerers kDrillProgramAnswerers;

}  // namespace tolvari
