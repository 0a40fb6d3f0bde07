// `UnobservedFailureLog` takes the process's hook for failures of tasks nobody awaited for its life and
// keeps their messages; it puts back the hook it found when it ends, also when a failed assertion or an
// exception ends the test early (a hook left behind would write into the finished test's locals).
#pragma once

#include <exception>
#include <string>
#include <vector>

#include "Engine/Tasks/UnobservedFailures.h"

namespace TW::RH::Tests {

class UnobservedFailureLog {
 public:
  UnobservedFailureLog()
      : previous_(Engine::Tasks::SetUnobservedFailureHook([this](std::exception_ptr failure) {
          failures.push_back(Engine::Tasks::DescribeFailure(failure));
        })) {}
  ~UnobservedFailureLog() { Engine::Tasks::SetUnobservedFailureHook(std::move(previous_)); }
  UnobservedFailureLog(const UnobservedFailureLog&) = delete;
  UnobservedFailureLog& operator=(const UnobservedFailureLog&) = delete;

  // The failures' messages, in the order they came.
  std::vector<std::string> failures;

 private:
  Engine::Tasks::UnobservedFailureHook previous_;
};

}  // namespace TW::RH::Tests
