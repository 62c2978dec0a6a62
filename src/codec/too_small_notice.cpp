#include "codec/too_small_notice.h"

#include <algorithm>
#include <vector>

#include "codec/terminal_codes.h"

namespace tolvari::codec {

namespace {

std::string size(int columns, int rows) { return std::to_string(columns) + " x " + std::to_string(rows); }

}  // namespace

std::string tooSmallNotice(std::string_view programName, int neededColumns, int neededRows, int columns,
                           int rows, const TerminalTraits& traits) {
  // The words of the sentence; a size is one word.
  const std::vector<std::string> words = {std::string(programName),
                                          "needs",
                                          "a",
                                          "terminal",
                                          "of",
                                          "at",
                                          "least",
                                          size(neededColumns, neededRows) + ";",
                                          "this",
                                          "one",
                                          "is",
                                          size(columns, rows) + "."};
  std::string notice(traits.resetsRendition ? code::kResetPen : std::string_view());
  notice += code::kJoined<code::kAsciiSet, code::kHome, code::kEraseBelow>;
  int row = 0;
  std::size_t used = 0;  // the cells of the row written so far
  // The cells a row holds: the last row one fewer.
  const auto width = [&] {
    return static_cast<std::size_t>(std::max(row == rows - 1 ? columns - 1 : columns, 0));
  };
  const auto nextRow = [&] {
    ++row;
    used = 0;
    if (row >= rows) return false;
    notice += code::kCsi;
    notice += std::to_string(row + 1);
    notice += static_cast<char>(traits.addressByHvp ? code::Csi::kPositionByHvp : code::Csi::kPosition);
    return true;
  };
  for (const std::string& word : words) {
    if (used > 0 && used + 1 + word.size() > width() && !nextRow()) return notice;
    if (used > 0) {
      notice += ' ';
      ++used;
    }
    // A word wider than a row is broken where the row ends.
    for (std::size_t at = 0; at < word.size();) {
      if (used == width() && !nextRow()) return notice;
      const std::size_t piece = std::min(word.size() - at, width() - used);
      notice.append(word, at, piece);
      used += piece;
      at += piece;
    }
  }
  return notice;
}

}  // namespace tolvari::codec
