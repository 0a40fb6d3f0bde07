// The rules layer's process-wide parts, watched around every test of the programs that link it.
#include <string_view>
#include <typeinfo>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Debug.h"
#include "ProcessState.h"

namespace TW::RH::Tests {

namespace {

using CoreLogic::Debug;

// A sink left behind by a test writes into that test's finished locals.
std::string DebugSink() {
  Debug::Sink sink = Debug::SetSink({});
  const bool standardError = sink.target_type() == typeid(void (*)(CoreLogic::LogType, std::string_view));
  Debug::SetSink(std::move(sink));
  return standardError ? "standard error" : "a test's own";
}

const bool kRulesWatched = [] {
  WatchProcessState("global service provider", [] {
    return CoreLogic::Container::GlobalServiceProvider::GetProvider() ? "set" : "empty";
  });
  WatchProcessState("rules log sink", DebugSink);
  WatchProcessState("rules log level", [] { return Debug::IsDebugBuild() ? "development" : "release"; });
  return true;
}();

}  // namespace

}  // namespace TW::RH::Tests
