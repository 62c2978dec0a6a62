#pragma once

#include <optional>
#include <string_view>

namespace tolvari::host {

// The one command line both programs answer without starting their screens:
//   -h, --help   the usage text on standard output, followed by the options
//                and where the manual is;
//   -C, --no-color  (see applyNoColorOption; listed in the help);
//   --version    one line: the program's name (with the package's, when they
//                differ) and the version, as in "tolvari 1.0.0".
// The first of these among the arguments (up to a "--") decides; every other
// argument is ignored, as the screens never depend on arguments. Returns the
// exit status when the command line was answered (0, or 1 when standard
// output could not be written), nothing when the program is to run. The
// terminal is not touched, so this works with no terminal at all.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view programName,
                                     std::string_view usage, std::string_view manual);

// -C or --no-color among the arguments (up to a "--"): the plain rendering,
// no colour at all, for this program and the programs it starts. It is
// passed on as NO_COLOR=1 in the environment, which both programs follow.
void applyNoColorOption(int argc, const char* const* argv);

}  // namespace tolvari::host
