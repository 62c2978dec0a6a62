#include "codec/control_sequences.h"

#include "codec/byte_sink.h"

namespace tolvari::codec::control {

std::string tooSmallNotice(std::string_view programName, int neededColumns, int neededRows, int columns,
                           int rows) {
  std::string notice = "\x1b[0m\x1b(B\x1b[H\x1b[J";
  notice += programName;
  notice += " needs a terminal of at least ";
  appendNumber(notice, neededColumns);
  notice += " x ";
  appendNumber(notice, neededRows);
  notice += "; this one is ";
  appendNumber(notice, columns);
  notice += " x ";
  appendNumber(notice, rows);
  notice += '.';
  return notice;
}

}  // namespace tolvari::codec::control
