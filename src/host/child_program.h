#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvari {
class TextScreen;
}

namespace tolvari::host {

class JobControl;
class Presenter;
class SharedScreen;
class TerminalSession;

// Runs a child program, found beside the running executable or in its
// child programs' folder only (never in the current directory or a search path;
// see findChildProgram), as the one child on this terminal and on the
// shared screen, and waits for it.
class ChildProgram {
 public:
  // screen: the program's screen, kept in shared, the page the child joins
  // (null when there is none: the child then has a screen of its own).
  ChildProgram(TextScreen& screen, SharedScreen* shared, Presenter& presenter, TerminalSession& session,
               JobControl& jobs)
      : screen_(screen), shared_(shared), presenter_(presenter), session_(session), jobs_(jobs) {}

  // Runs the program file of that name with no arguments and the inherited
  // environment, and waits for it. Returns its exit status (0-255; 128 + the
  // signal when a signal ended it), or nothing when it could not be started.
  std::optional<int> run(std::string_view fileName);

 private:
  std::optional<int> startAndWait(const std::string& path, const std::string& name);
  // drewOnPage: whether the child joined the shared screen, which is whole
  // and as the child drew it, rather than drawing on a screen of its own.
  void afterChild(std::optional<int> status, bool resized, bool drewOnPage);

  TextScreen& screen_;
  SharedScreen* shared_;
  Presenter& presenter_;
  TerminalSession& session_;
  JobControl& jobs_;
};

}  // namespace tolvari::host
