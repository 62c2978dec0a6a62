// The programs link the C++ runtime in. Its handler of an exception nothing
// catches prints the exception's type by its name, made readable by the
// runtime's demangler: some 40 kB of code and tables in each program, paged
// in with the code around them though never run. The link sends the
// handler's one call of the demangler here instead (--wrap), which declines,
// so the handler prints the name as the compiler wrote it ("St12length_error")
// and the demangler is left out.
#include <cstddef>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the link's --wrap gives the call
extern "C" char* __wrap___cxa_demangle(const char*, char*, std::size_t*, int* status) {
  if (status != nullptr) *status = -2;  // not a name it demangles
  return nullptr;
}
