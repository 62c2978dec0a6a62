// Loaded into a program (LD_PRELOAD), makes its temporary files behave as on
// a file system that cannot share them, as UNSHAREABLE_PAGE says:
//   map   a shared mapping of a regular file is refused with ENODEV, as FUSE
//         with direct_io refuses it;
//   name  a regular file keeps a link once deleted while open (st_nlink 1),
//         as NFS renames such a file instead of removing it.
// A test's fixture only: no program of the project knows of it.
#include <dlfcn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

bool modeIs(const char* mode) {
  const char* value = std::getenv("UNSHAREABLE_PAGE");
  return value != nullptr && std::strcmp(value, mode) == 0;
}

using FstatCall = int (*)(int, struct stat*);
using MmapCall = void* (*)(void*, size_t, int, int, int, off_t);

int realFstat(int fd, struct stat* info) {
  static const auto call = reinterpret_cast<FstatCall>(dlsym(RTLD_NEXT, "fstat"));
  return call(fd, info);
}

// A deleted file's link count as the mode has it.
template <typename Info>
int keptName(int result, Info* info) {
  if (result == 0 && modeIs("name") && S_ISREG(info->st_mode) && info->st_nlink == 0) info->st_nlink = 1;
  return result;
}

void* mmapAsConfigured(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
  static const auto call = reinterpret_cast<MmapCall>(dlsym(RTLD_NEXT, "mmap"));
  struct stat info {};
  if (modeIs("map") && (flags & MAP_SHARED) != 0 && fd >= 0 && realFstat(fd, &info) == 0 &&
      S_ISREG(info.st_mode)) {
    errno = ENODEV;
    return MAP_FAILED;
  }
  return call(address, length, protection, flags, fd, offset);
}

}  // namespace

extern "C" {

int fstat(int fd, struct stat* info) { return keptName(realFstat(fd, info), info); }
int fstat64(int fd, struct stat64* info) {
  static const auto call = reinterpret_cast<int (*)(int, struct stat64*)>(dlsym(RTLD_NEXT, "fstat64"));
  return keptName(call(fd, info), info);
}
void* mmap(void* address, size_t length, int protection, int flags, int fd, off_t offset) {
  return mmapAsConfigured(address, length, protection, flags, fd, offset);
}
void* mmap64(void* address, size_t length, int protection, int flags, int fd, off64_t offset) {
  return mmapAsConfigured(address, length, protection, flags, fd, offset);
}
}
