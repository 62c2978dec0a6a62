// What the environment says of the terminal, at its most hostile: a TERM
// longer than any file name, and a TERMINFO_DIRS of tens of thousands of
// folders, under a limit of the memory the program may take. The program
// either refuses the terminal in one line or starts as on any other
// terminal; it never dies of the memory its places would take.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <string>

#include "faults/fault_terminal.h"

namespace tolvari::testing {
namespace {

// A sanitizer reserves far more address space than any limit here allows.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceLimited = false;
#else
constexpr bool kAddressSpaceLimited = true;
#endif

// tolvari under TERM and TERMINFO_DIRS, in an address space of megabytes.
PtyTerminal::Options hostileOptions(const std::string& term, const std::string& terminfoDirs,
                                    rlim_t megabytes) {
  PtyTerminal::Options options = programOptions(kTolvari);
  options.environment = {"TERM=" + term, "TERMINFO_DIRS=" + terminfoDirs, "LANG=C.UTF-8"};
  options.inChild = [megabytes] {
    const rlimit space{megabytes << 20, megabytes << 20};
    setrlimit(RLIMIT_AS, &space);
  };
  return options;
}

// A TERM of 10 kB names no terminfo file (a file name is at most 255 bytes):
// it is refused in one line before anything is looked for.
TEST(HostileEnvironment, ATermLongerThanAFileNameIsRefused) {
  if (!kAddressSpaceLimited) GTEST_SKIP() << "no address space limit under a sanitizer";
  const std::string term = "xterm-256color" + std::string(10000, 'x');
  PtyTerminal terminal(hostileOptions(term, std::string(60000, ':'), 1024));
  EXPECT_EQ(terminal.waitForExit(), 1);
  const std::string& said = terminal.output();
  EXPECT_EQ(said.rfind("tolvari: TERM is xterm-256colorxxx", 0), 0U) << said.substr(0, 200);
  EXPECT_NE(said.find("longer than"), std::string::npos) << said.substr(0, 200);
  EXPECT_EQ(said.find("\r\n"), said.size() - 2) << said.substr(0, 200);
  expectHandedBack(terminal);
}

// The places of an entry are tried one at a time: 60,000 folders in
// TERMINFO_DIRS (each empty one standing for the system's folders) beside a
// TERM of 255 bytes that has no entry take no more memory than one place.
TEST(HostileEnvironment, ManyFoldersToLookInTakeNoMemory) {
  if (!kAddressSpaceLimited) GTEST_SKIP() << "no address space limit under a sanitizer";
  PtyTerminal terminal(hostileOptions(std::string(255, 'n'), std::string(60000, ':'), 64));
  ASSERT_TRUE(terminal.waitForText(15, 32, "Any key to begin")) << terminal.output().substr(0, 200);
  terminal.send("x");
  ASSERT_TRUE(terminal.waitForText(15, 23, "Number of choice or (Q) to quit?"));
  terminal.send("q\r");
  EXPECT_EQ(terminal.waitForExit(), 0);
  expectHandedBack(terminal);
}

}  // namespace
}  // namespace tolvari::testing
