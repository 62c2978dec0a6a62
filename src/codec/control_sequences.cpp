#include "codec/control_sequences.h"

namespace tolvari::codec::control {

std::string tooSmallNotice(std::string_view programName, int neededColumns, int neededRows, int columns,
                           int rows) {
  std::string notice = "\x1b[0m\x1b(B\x1b[H\x1b[J";
  notice += programName;
  notice += " needs a terminal of at least " + std::to_string(neededColumns) + " x " +
            std::to_string(neededRows) + "; this one is " + std::to_string(columns) + " x " +
            std::to_string(rows) + ".";
  return notice;
}

}  // namespace tolvari::codec::control
