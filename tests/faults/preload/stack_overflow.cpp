// Loaded into a program (LD_PRELOAD), overflows its stack at its first read
// of a key: by then the program has taken the terminal over, so its crash
// handler must hand the terminal back from a stack of its own. A test's
// fixture only: no program of the project knows of it.
#include <dlfcn.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Never cleared: the recursion below cannot be proved endless, so it is
// neither refused nor folded away.
volatile bool keepRecursing = true;

// Each call keeps a page of the stack until there is none left.
int recurse(int depth) {
  volatile char page[4096];
  page[0] = static_cast<char>(depth);
  if (!keepRecursing) return page[0];
  return recurse(depth + 1) + page[0];
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buffer, size_t count) {
  static const auto call = reinterpret_cast<ssize_t (*)(int, void*, size_t)>(dlsym(RTLD_NEXT, "read"));
  if (fd == STDIN_FILENO && isatty(fd)) return recurse(0);
  return call(fd, buffer, count);
}
}
