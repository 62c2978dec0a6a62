#pragma once

#include <sys/types.h>

#include <string>

namespace tolvari::host {

// A child program never outlives the program that started it, even when that
// one is killed outright and no handler of its own runs. On Linux the system
// sees to it: the child is killed as its parent dies. Elsewhere the tie is a
// pipe whose write end only the parent holds: once the parent is gone, the
// child's end reads end of file, and the child, which watches it in its one
// wait beside its keys (watchedParentFd), ends as when its terminal hangs up.
class ParentLink {
 public:
  static constexpr const char* kVariable = "TOLVARI_PARENT_FD";

  ParentLink() = default;
  ~ParentLink();
  ParentLink(const ParentLink&) = delete;
  ParentLink& operator=(const ParentLink&) = delete;

  // Made before a child starts, and kept until it has ended. False (errno
  // set) when the system refuses it.
  bool open();
  // The environment entry ("TOLVARI_PARENT_FD=n") that names the child's end
  // to the child; empty where the system ties them itself.
  std::string environmentEntry() const;
  // In the child, between fork and exec (so only what is safe there): ties
  // it to parent. False when the parent is gone already or the tie cannot
  // be made: the child must not go on.
  bool tieChild(pid_t parent) const;
  // In the parent once the child started, or failed to: the child's end is
  // the child's alone.
  void childStarted();

 private:
  int childEnd_ = -1;
  int parentEnd_ = -1;
};

// In a program started tied to its parent (the drill program that joined
// tolvari's page): takes the tie the environment names, if any. Before the
// first wait.
void watchParent();
// The descriptor the wait watches beside its keys: readable once the parent
// that tied this program to itself is gone; -1 when there is none.
int watchedParentFd();
// Once that descriptor is readable: whether the parent is gone. A tie that
// carries data is none (the parent writes nothing to it): it is watched no
// more.
bool parentGone();

}  // namespace tolvari::host
