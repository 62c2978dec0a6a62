#pragma once

namespace tolvari::host {

// Opens a pipe whose two ends are close-on-exec (no program started from
// here inherits them), and non-blocking when asked. False (errno set, no
// descriptor left open) when the system refuses one.
bool openPipe(int ends[2], bool nonBlocking);

}  // namespace tolvari::host
