// The engine layer's process-wide parts, watched around every test of the programs that link it.
#include <exception>
#include <typeinfo>

#include "Engine/Tasks/UnobservedFailures.h"
#include "ProcessState.h"

namespace TW::RH::Tests {

namespace {

// A hook left behind by a test reports later tests' failures into that test's finished locals.
std::string UnobservedFailureHook() {
  auto hook = Engine::Tasks::SetUnobservedFailureHook({});
  const bool standardError = hook.target_type() == typeid(void (*)(std::exception_ptr));
  Engine::Tasks::SetUnobservedFailureHook(std::move(hook));
  return standardError ? "standard error" : "a test's own";
}

const bool kEngineWatched = [] {
  WatchProcessState("unobserved task failure hook", UnobservedFailureHook);
  return true;
}();

}  // namespace

}  // namespace TW::RH::Tests
