/*
 * Keeps one process-wide hook and hands it failures that are neither empty nor cancellations; the
 * hook starts as a writer to stderr and is never left empty.
 */
#include "Engine/Tasks/UnobservedFailures.h"

#include <cstdio>

#include "Engine/Tasks/Task.h"

namespace TW::RH::Engine::Tasks {

namespace {

void WriteToStderr(std::exception_ptr failure) {
  std::fprintf(stderr, "Unobserved task failure: %s\n", DescribeFailure(failure).c_str());
}

UnobservedFailureHook& Hook() {
  static UnobservedFailureHook hook = WriteToStderr;
  return hook;
}

}  // namespace

UnobservedFailureHook SetUnobservedFailureHook(UnobservedFailureHook hook) {
  if (!hook) hook = WriteToStderr;
  return std::exchange(Hook(), std::move(hook));
}

void ReportUnobservedFailure(std::exception_ptr failure) noexcept {
  if (!failure) return;
  try {
    // Rethrowing is how the type behind an exception_ptr can be told.
    std::rethrow_exception(failure);
  } catch (const TaskCanceled&) {
    return;
  } catch (...) {
  }
  try {
    // An exception leaving this noexcept function would end the process, so one thrown by the hook
    // is swallowed.
    Hook()(failure);
  } catch (...) {
  }
}

std::string DescribeFailure(std::exception_ptr failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
  }
  return "unknown failure";
}

}  // namespace TW::RH::Engine::Tasks
