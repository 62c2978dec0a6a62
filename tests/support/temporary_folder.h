#pragma once

#include <filesystem>

namespace tolvari::testing {

// A folder of one test's own: a new, unique folder in the system's temporary
// folder, removed with everything in it when the test is done, so tests
// running side by side never share a file.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tolvari::testing
