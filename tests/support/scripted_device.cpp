/*
 * Queues scripted keys in batches and hands them out one by one, moving a batch to the waiting
 * keys only when those have run out.
 */
#include "support/scripted_device.h"

namespace tolvari::testing {

ScriptedDevice& ScriptedDevice::type(std::string_view text) {
  std::deque<Key> batch;
  for (const char c : text) batch.push_back(Key{static_cast<std::uint8_t>(c), false});
  batches_.push_back(std::move(batch));
  return *this;
}

ScriptedDevice& ScriptedDevice::press(std::initializer_list<Key> keys) {
  batches_.emplace_back(keys);
  return *this;
}

ScriptedDevice& ScriptedDevice::line(std::string_view text) {
  type(text);
  batches_.back().push_back(kEnter);
  return *this;
}

Key ScriptedDevice::waitKey() {
  // A loop, because type("") queues an empty batch that must be passed over.
  while (waiting_.empty()) {
    if (batches_.empty()) throw ScriptEnded{};
    waiting_ = std::move(batches_.front());
    batches_.pop_front();
  }
  const Key key = waiting_.front();
  waiting_.pop_front();
  return key;
}

void ScriptedDevice::discardTypeAhead() {
  // Batches not yet arrived survive this.
  discarded_ += static_cast<int>(waiting_.size());
  waiting_.clear();
}

}  // namespace tolvari::testing
