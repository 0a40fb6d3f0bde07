// The analytics fan-out: every event, purchase revenue, ad revenue and attribution result of the game
// passes through it to the back-ends, in the order they were added. It appends the seven device
// parameters to every event and holds events until the back-ends are ready.
//
//   before ready   events are held (at most 1,000, oldest dropped); revenue, ad revenue and attribution
//                  go to the back-ends added so far, and are lost for the others
//   ready          held events leave, in arrival order, ahead of the next event
//
// Every back-end call is contained: one that throws is logged for that back-end and that call, and
// delivery goes on. Repeated parameter keys of one event get "_2", "_3", ... before any back-end sees
// them. A back-end that fails to start is left out; a start still not over 60 s of real time after it
// began marks the fan-out ready with the back-ends it has. Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Tasks/Cancellation.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Analytics/AnalyticsParam.h"

namespace TW::RH::Engine {
class Log;
}
namespace TW::RH::Engine::Tasks {
class TaskScheduler;
}

namespace TW::RH::ScenicLogic::Analytics {

// One back-end's start: an optional wait of game time, its construction, then (after it was added)
// its own start, awaited before the next step.
struct AnalyticsBackendStep {
  std::string name;
  double delayGameSeconds = 0.0;
  std::function<std::shared_ptr<IAnalyticsProvider>()> make;
  std::function<Engine::Tasks::Task<>(IAnalyticsProvider&)> start;
};

struct AnalyticsProviderServices {
  Engine::Tasks::TaskScheduler* scheduler = nullptr;
  // Failures and the event dumps; must outlive the fan-out.
  Engine::Log* log = nullptr;
  // The seven device parameters, read once.
  AnalyticsParams deviceParams;
  // The event dump is written when logging is on and the game runs in its editor or with cheats.
  bool logEnabled = false;
  bool inEditor = false;
  bool enableCheats = false;
};

class AnalyticsProvider final : public IAnalyticsProvider {
 public:
  static constexpr size_t kMaxHeldEvents = 1000;
  static constexpr double kReadyTimeoutSeconds = 60.0;

  explicit AnalyticsProvider(AnalyticsProviderServices services);
  ~AnalyticsProvider() override;
  AnalyticsProvider(const AnalyticsProvider&) = delete;
  AnalyticsProvider& operator=(const AnalyticsProvider&) = delete;

  // The live fan-out of the process, or none.
  [[nodiscard]] static AnalyticsProvider* Instance() { return instance_; }

  // Runs the steps in order (each addition waits for the next frame), then marks the fan-out ready.
  // Run once.
  Engine::Tasks::Task<> InitializeAnalyticsProvider(std::vector<AnalyticsBackendStep> steps);

  void OnConversionDataSuccess(const ConversionDataEvent& e) override;
  void SendEvent(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenue(const std::string& productId, float revenue, const std::string& transactionID,
                   const std::string& currencyCode, const std::string& iapProductReceipt) override;
  void SendAdRevenue(const AdRevenue& adRevenue) override;
  [[nodiscard]] std::string_view Name() const override { return "Analytics"; }

  [[nodiscard]] const std::vector<std::shared_ptr<IAnalyticsProvider>>& Providers() const {
    return providers_;
  }
  [[nodiscard]] bool IsInitialized() const { return initialized_; }
  [[nodiscard]] size_t HeldEvents() const { return customEventsQueue_.size(); }
  [[nodiscard]] int64_t DroppedEvents() const { return dropped_; }
  [[nodiscard]] const AnalyticsParams& DeviceParams() const { return defaultStaticParams_; }

  // Gives repeated keys "_2", "_3", ... in order of appearance; true when a key was changed.
  static bool MakeKeysUnique(AnalyticsParams& params);

 private:
  struct HeldEvent {
    std::string name;
    AnalyticsParams eventParams;
  };
  void Deliver(const std::string& key, const AnalyticsParams& params);
  void WriteDump(const std::string& key, const AnalyticsParams& params) const;
  template <class Call>
  void ForEachProvider(std::string_view what, const Call& call);
  Engine::Tasks::Task<> ReadyTimeout();

  static inline AnalyticsProvider* instance_ = nullptr;
  AnalyticsProviderServices services_;
  std::vector<std::shared_ptr<IAnalyticsProvider>> providers_;
  AnalyticsParams defaultStaticParams_;
  std::deque<HeldEvent> customEventsQueue_;
  bool initialized_ = false;
  int64_t dropped_ = 0;
  Engine::Tasks::CancellationSource lifetime_;
};

}  // namespace TW::RH::ScenicLogic::Analytics
