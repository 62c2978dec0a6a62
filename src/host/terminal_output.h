#pragma once

#include <cstddef>
#include <string_view>

namespace tolvari::host {

// Every write to the terminal. The terminal may stop taking output (a frozen
// window, a stalled connection) at any moment, the way in included: a write
// then waits for it, but gives way to a termination signal, and the way out
// gives up after a moment. Both write through an opening of the terminal of
// their own that never blocks, so the shared one (the shell's too) keeps its
// flags; where the terminal cannot be opened again (another user's, or one
// in exclusive use), they write to standard output, whose blocked writes the
// signals cut short, and which the way out makes non-blocking for a moment,
// its flags put back after.
namespace terminal_output {

// Opens the terminal's own opening, before the terminal is touched; without
// it the writes fall back to standard output.
void setUp();
// The descriptor the writes go to.
int descriptor();
// Writes all of bytes, waiting as long as the terminal needs. Throws
// ProgramInterrupted when a termination signal has arrived, whether or not
// part of the bytes got out, and (as SIGHUP) when the terminal is gone.
void writeAll(std::string_view bytes);
// Best effort, for the way out: the terminal may already be gone, or may no
// longer take output; then this gives up after a moment instead of waiting
// for ever.
void writeQuietly(std::string_view bytes);
// The same to a given descriptor, safe in a signal handler (the crash
// handler's way out): never blocks, and gives up after the same moment. A
// descriptor that blocks is made non-blocking meanwhile and given its
// status flags back after, even when a crash cuts a brief write short.
void writeBriefly(int fd, const char* bytes, std::size_t length);

}  // namespace terminal_output

}  // namespace tolvari::host
