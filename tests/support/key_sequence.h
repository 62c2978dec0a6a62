#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/key.h"
#include "support/scripted_device.h"

namespace tolvari::testing {

// Keys pressed one after another, each arriving on its own, as when a key
// is held down or tapped.
using KeySequence = std::vector<Key>;

inline KeySequence repeat(Key key, int times) { return KeySequence(static_cast<std::size_t>(times), key); }

inline KeySequence operator+(KeySequence a, const KeySequence& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A character typed on the keyboard, not an extended key.
constexpr Key typed(char c) { return Key{static_cast<std::uint8_t>(c), false}; }

inline void pressEach(ScriptedDevice& keys, const KeySequence& sequence) {
  for (const Key key : sequence) keys.press({key});
}

// Escape, the function keys, the other extended keys and a few typed
// characters: keys that neither viewer knows.
inline const KeySequence kUnknownKeys = {
    kEscape,
    Key{scan::kF1, true},
    Key{scan::kF1 + 9, true},  // F10
    Key{scan::kF11, true},
    Key{scan::kF12, true},
    Key{scan::kHome, true},
    Key{scan::kPageUp, true},
    Key{scan::kEnd, true},
    Key{scan::kPageDown, true},
    kLeft,
    kRight,
    Key{scan::kInsert, true},
    Key{scan::kDelete, true},
    typed('x'),
    typed('0'),
};

}  // namespace tolvari::testing
