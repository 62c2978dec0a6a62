#pragma once

#include <optional>
#include <string_view>

namespace tolvari::host {

// The command line both programs read before they start their screens, as
// GNU programs read theirs:
//   -h, --help       the usage text on standard output, followed by the
//                    options and where the manual is;
//   --version        one line: the program's name (with the package's, when
//                    they differ) and the version, as in "tolvari 1.0.0";
//   -C, --no-color   no colour on the screens (see applyNoColorOption);
//   --               the end of the options: what follows is ignored.
// Short options may be grouped ("-Ch"), long ones abbreviated while they stay
// unique ("--vers"). The arguments are read in order and the first that
// answers decides: --help or --version, or an argument that begins with "-"
// and is no option, which is refused with the reason and a pointer to --help
// on standard error. Any other argument ("-" alone included, an operand as
// GNU programs take it) is ignored, as the screens never depend on the
// command line. Returns the exit status when the command line was answered
// (0; 1 when standard output could not be written; 2 for an option refused),
// nothing when the program is to run. The terminal is not touched, so this
// works with no terminal at all.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::string_view programName,
                                     std::string_view usage, std::string_view manual);

// -C or --no-color among the arguments (up to a "--"): the plain rendering,
// no colour at all, for this program and the programs it starts. It is
// passed on as NO_COLOR=1 in the environment, which both programs follow.
void applyNoColorOption(int argc, const char* const* argv);

}  // namespace tolvari::host
