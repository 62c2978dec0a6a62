#include "host/pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace tolvari::host {

#ifndef TOLVARI_PORTABLE

// Linux: both ends made as asked in one call, so no program started
// meanwhile can inherit them.
bool openPipe(int ends[2], bool nonBlocking) {
  return pipe2(ends, O_CLOEXEC | (nonBlocking ? O_NONBLOCK : 0)) == 0;
}

#else

// Portable: the ends set after the pipe is made. The programs start their
// child from this one thread only, so nothing is started in between.
bool openPipe(int ends[2], bool nonBlocking) {
  if (pipe(ends) != 0) return false;
  for (int i = 0; i < 2; ++i) {
    const int status = fcntl(ends[i], F_GETFL);
    if (fcntl(ends[i], F_SETFD, FD_CLOEXEC) != 0 ||
        (nonBlocking && (status < 0 || fcntl(ends[i], F_SETFL, status | O_NONBLOCK) != 0))) {
      const int error = errno;
      close(ends[0]);
      close(ends[1]);
      errno = error;
      return false;
    }
  }
  return true;
}

#endif

}  // namespace tolvari::host
