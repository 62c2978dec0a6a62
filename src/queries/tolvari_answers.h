#pragma once

#include <span>
#include <string>

#include "command_line/answers.h"

namespace tolvari {

// tolvari's answer to each kind of query, from the tables and the engine its
// screens use.
extern const command_line::Answerers kTolvariAnswerers;

// --convert CONVERSION NUMBER: NUMBER read as the number entry reads it and
// converted by the row, shown as the result field without its padding
// ("25.40000", "Result too large"), or the error box's words. CONVERSION is
// the main-menu item and the choice ("3.3"), or the row's label in any case
// and with any punctuation ("inch-millimetres", "Inch Millimetres"), or the
// start of one label; several rows named are refused with their list.
command_line::Answer answerConversion(std::span<const std::string> arguments);
// --list conversions: every row, its item and choice, label, computation
// ("x / 1760") and accuracy ("exact", "+0.0678 %", "within 0.00001").
command_line::Answer listConversions();

// --thread THREAD: the thread table's row, as it stands in the table. A
// thread is named by the table's size and threads per inch, in any case and
// with or without spaces: "1/4-20", "0-80", ".131-48", "1 IN.-8" (also
// "1-8").
command_line::Answer answerThread(std::span<const std::string> arguments);
command_line::Answer listThreads();

// --gauge GAUGE: the gauge ("7/0" to "1/0", "1" to "40") and its diameters
// under the six standards, as the viewer shows them.
command_line::Answer answerGauge(std::span<const std::string> arguments);
command_line::Answer listGauges();

// --roman VALUE: numerals ("MCMXCIV", small letters too) as their number
// ("1994"), or a number (a value that begins with a digit or "-") as
// numerals; what the Roman menu refuses is refused in its error box's words.
command_line::Answer answerRoman(std::span<const std::string> arguments);

// --list TABLE: threads, gauges, drills or conversions.
command_line::Answer answerList(std::span<const std::string> arguments);

}  // namespace tolvari
