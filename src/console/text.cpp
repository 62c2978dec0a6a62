/*
 * Builds, slices and inspects byte strings by value, so the views passed in are left unchanged.
 */
#include "console/text.h"

#include <algorithm>

namespace tolvari {

Text concat(std::string_view a, std::string_view b) {
  Text result(a.substr(0, kMaxTextLength));
  // The first cut keeps result at 80 characters or fewer, so this subtraction cannot wrap; after
  // 75 from a, five of b fit.
  result.append(b.substr(0, kMaxTextLength - result.size()));
  return result;
}

Text mid(std::string_view text, std::int16_t start, std::int16_t count) {
  const auto first = static_cast<std::uint16_t>(start);
  const auto wanted = static_cast<std::uint16_t>(count);
  // Starts 0 and 1 both skip nothing; -1 reads as 65535 and skips 65534.
  const std::size_t skip = first == 0 ? 0 : first - 1u;
  if (skip >= text.size()) return {};
  return Text(text.substr(skip, wanted));
}

int length(std::string_view text) { return static_cast<int>(text.size()); }

Text toUpper(std::string_view text) {
  Text result(text);
  std::transform(result.begin(), result.end(), result.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return result;
}

int charCode(std::string_view text) { return text.empty() ? 0 : static_cast<unsigned char>(text.front()); }

}  // namespace tolvari
