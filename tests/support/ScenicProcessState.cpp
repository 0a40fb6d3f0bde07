// The presentation layer's process-wide parts, watched around every test of its program.
#include "ProcessState.h"
#include "ScenicLogic/Analytics/AnalyticsProvider.h"
#include "ScenicLogic/Injection/SingletonHost.h"

namespace TW::RH::Tests {

namespace {

const bool kScenicWatched = [] {
  WatchProcessState("scene singletons' host", [] {
    const auto& host = ScenicLogic::Injection::SingletonHost::Current();
    return std::string(host.world ? "a world" : "no world") + (host.quitting ? ", quitting" : "");
  });
  WatchProcessState("analytics provider",
                    [] { return ScenicLogic::Analytics::AnalyticsProvider::Instance() ? "live" : "none"; });
  return true;
}();

}  // namespace

}  // namespace TW::RH::Tests
