// Runs a played game in a forked child process, so that each run starts from a fresh process: nothing a
// first run leaves in the process (singletons, clocks, identifier sources) can reach the next.
//
//   EXPECT_EQ(Tests::RunInChild([&] { return Play(dir) ? 0 : 3; }), "");
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <iostream>
#include <string>

namespace TW::RH::Tests {

// `play` runs in the child and gives its exit code (0: it played); an exception it throws is printed and
// ends the child with 4. Empty when the child exited with 0, else what went wrong.
inline std::string RunInChild(const std::function<int()>& play) {
  const pid_t child = ::fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    int code = 0;
    try {
      code = play();
    } catch (const std::exception& error) {
      std::cerr << "the child's run failed: " << error.what() << "\n";
      code = 4;
    }
    std::cout.flush();
    ::_exit(code);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return "waitpid failed";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
  return WIFEXITED(status) ? "the child's run ended with " + std::to_string(WEXITSTATUS(status))
                           : "the child's run was killed";
}

}  // namespace TW::RH::Tests
