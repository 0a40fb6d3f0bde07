// Where the failures of tasks that nobody awaited go: one hook for the process, set by the
// application to its log. Cancellations are not failures here and never reach it.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace TW::RH::Engine::Tasks {

using UnobservedFailureHook = std::function<void(std::exception_ptr)>;

// Replaces the hook and returns the previous one. An empty hook restores the default, which
// writes the failure's message to stderr. The hook runs on the main thread and must not throw.
UnobservedFailureHook SetUnobservedFailureHook(UnobservedFailureHook hook);

// Passes `failure` to the hook unless it is a TaskCanceled.
void ReportUnobservedFailure(std::exception_ptr failure) noexcept;

// The message of a failure: what() of a std::exception, or a fixed text for anything else.
[[nodiscard]] std::string DescribeFailure(std::exception_ptr failure);

}  // namespace TW::RH::Engine::Tasks
