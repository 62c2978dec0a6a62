#pragma once

#include <deque>
#include <initializer_list>
#include <string_view>

#include "console/console_device.h"
#include "console/key.h"

namespace tolvari::testing {

// Thrown when a screen waits for a key after the script has run out, so a
// test can stop a program that would otherwise wait forever.
struct ScriptEnded {};

// A keyboard that plays back a script. Keys "arrive" in batches: each batch
// becomes waiting only when the screen asks for a key and nothing is left,
// so type-ahead discarding can be tested: keys in the same batch as the
// Enter that ends a line are type-ahead for the next line.
class ScriptedDevice : public ConsoleDevice {
 public:
  // Adds a batch of keys typed as text; "\r" is Enter.
  ScriptedDevice& type(std::string_view text);
  // Adds a batch of raw keys.
  ScriptedDevice& press(std::initializer_list<Key> keys);
  // Adds one line of text and Enter as its own batch.
  ScriptedDevice& line(std::string_view text);

  Key waitKey() override;
  void discardTypeAhead() override;
  void bell() override { ++bells_; }

  int bells() const { return bells_; }
  int discarded() const { return discarded_; }
  bool exhausted() const { return waiting_.empty() && batches_.empty(); }

 private:
  std::deque<Key> waiting_;
  std::deque<std::deque<Key>> batches_;
  int bells_ = 0;
  int discarded_ = 0;
};

// Extended keys as the keyboard reports them.
inline constexpr Key kUp{72, true};
inline constexpr Key kDown{80, true};
inline constexpr Key kLeft{75, true};
inline constexpr Key kRight{77, true};
inline constexpr Key kPageDown{81, true};
inline constexpr Key kF1{59, true};
inline constexpr Key kEnter{13, false};
inline constexpr Key kEscape{27, false};
inline constexpr Key kBackspace{8, false};

}  // namespace tolvari::testing
