#pragma once

namespace tolvari::testing {

// Whether the programs under test were built on the portable path
// (TOLVARI_PORTABLE) in place of the Linux calls; a test whose expectation
// differs between the two asks.
inline constexpr bool kPortablePath = TOLVARI_PORTABLE_PATH;

}  // namespace tolvari::testing
