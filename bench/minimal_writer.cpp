// The least a program can do to show a screen: write the bytes it is given
// (its first argument) to the terminal in one go and exit. The start-up and
// memory figures of the benchmarks are measured against it. With a second
// argument "--stay" it waits for a key before exiting, so that its memory can
// be read while it runs.
#include <unistd.h>

#include <string_view>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::string_view bytes(argv[1]);
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n <= 0) return 1;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  if (argc > 2 && std::string_view(argv[2]) == "--stay") {
    char key = 0;
    if (read(STDIN_FILENO, &key, 1) < 0) return 1;
  }
  return 0;
}
