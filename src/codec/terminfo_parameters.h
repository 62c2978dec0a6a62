#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tolvari::codec {

// A terminfo string capability with numeric parameters put in, as the
// terminfo library puts them (tparm): %p1-%p9 push a parameter; %d, %o, %x,
// %X with printf's flags, width and precision, and %c, print the top of the
// stack; %{n} and %'c' push constants; %+ %- %* %/ %m, %& %| %^, %= %< %>,
// %A %O, %! %~ compute; %Pa and %ga keep and fetch variables (all 0 at the
// start: nothing here sets one for another); %i counts the first two
// parameters from 1 (once); %? ... %t ... %e ... %; choose. A delay ($<...>)
// is kept as it stands. A stack that runs short gives 0, as does a division
// by 0; the evaluation gives up ("") on a code it does not know.
std::string withParameters(std::string_view capability, std::initializer_list<int> parameters);

}  // namespace tolvari::codec
