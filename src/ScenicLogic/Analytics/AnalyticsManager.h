// Turns what happens in the game into named analytics events: it listens to the bus (the catalogue's
// rows, AnalyticsEventCatalogue.cpp) and to three direct callbacks (the hero's level-up, the new day,
// the low-memory notice), adds "account_level" and "date" to each event of the standard path and hands
// it to the analytics fan-out. It reports purchase revenue and ad revenue except on testers' installs,
// forwards the install's attribution once, and counts sessions, purchases and watched adverts in its
// saved record.
//
//   standard path   own parameters, "account_level" (the battle progression's level, "1" without one),
//                   "date" (the game clock, "MM/dd/yyyy HH:mm:ss" UTC), then the fan-out's seven
//   direct path     own parameters only, then the fan-out's seven
//   once per run    "am_session_start" and the loading-end events: per bus event type, in memory
//
// Values are written in one fixed culture: see AnalyticsParam.h (FormatReal, FormatDouble). Main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Analytics/IAnalyticsManager.h"
#include "CoreLogic/StateManager.h"
#include "Engine/Tasks/Task.h"
#include "ScenicLogic/Analytics/AnalyticsAdvertisement.h"
#include "ScenicLogic/Analytics/AnalyticsManagerState.h"
#include "ScenicLogic/Analytics/AnalyticsParam.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}
namespace TW::RH::CoreLogic::BattleLogic::Mercenary {
class MercenaryManager;
}
namespace TW::RH::CoreLogic::Currency {
class CurrencyManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeManager;
class TimeTool;
}  // namespace TW::RH::CoreLogic::TimeManagement
namespace TW::RH::CoreLogic::Configurations {
struct MainConfig;
}
namespace TW::RH::ScenicLogic::Tester {
class TesterManager;
}

namespace TW::RH::ScenicLogic::Analytics {

struct AnalyticsEventCatalogue;
struct AnalyticsCatalogueTable;

// What the manager needs of the running game besides the rules container's managers.
struct AnalyticsManagerEnvironment {
  // The fan-out the events go to; none sends nothing. Must outlive the manager.
  IAnalyticsProvider* fanOut = nullptr;
  // Starts the fan-out's back-ends; empty completes at once.
  std::function<Engine::Tasks::Task<>()> initializeFanOut;
  // None: not a tester.
  const Tester::TesterManager* testers = nullptr;
  // The engine's game time in seconds since the app started; empty reads 0.
  std::function<double()> gameTimeSeconds;
  // The engine's low-memory notice; none without one. Must outlive the manager.
  Signal<>* lowMemory = nullptr;
  // The revenue log lines are written when logging is on in the editor or with cheats.
  bool logEnabled = false;
  bool inEditor = false;
};

class AnalyticsManager final : public CoreLogic::StateManager<AnalyticsManagerState>,
                               public IAnalyticsProvider,
                               public CoreLogic::Analytics::IAnalyticsManager {
 public:
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Analytics.AnalyticsManager";
  static constexpr int32_t kSetupOrder = 9989;
  static constexpr int64_t kLongLifetimeMinutes = 500;

  // Every manager may be none: its parameters then read 0 (or "1" for the level).
  AnalyticsManager(std::shared_ptr<CoreLogic::StateLoading::IStateProvider> state,
                   std::shared_ptr<CoreLogic::ILog> log,
                   std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                   std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager,
                   std::shared_ptr<CoreLogic::TimeManagement::TimeManager> timeManager,
                   std::shared_ptr<CoreLogic::Currency::CurrencyManager> currencyManager,
                   std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> timeTool,
                   std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager,
                   std::shared_ptr<const CoreLogic::Configurations::MainConfig> config,
                   AnalyticsManagerEnvironment environment);
  ~AnalyticsManager() override;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override;

  // Starts the fan-out's back-ends; a failure there fails this task. Awaited once by the start-up.
  Engine::Tasks::Task<> InitializeAnalyticsProviders();

  [[nodiscard]] int32_t RunNumber() const override { return state_ ? state_->SessionNumber : 0; }

  // IAnalyticsProvider: the direct path (no "account_level", no "date").
  void OnConversionDataSuccess(const ConversionDataEvent& e) override;
  void SendEvent(const std::string& key, const AnalyticsParams& params) override;
  void SendRevenue(const std::string& productId, float revenue, const std::string& transactionID,
                   const std::string& currencyCode, const std::string& iapProductReceipt) override;
  void SendAdRevenue(const AdRevenue& adRevenue) override;
  [[nodiscard]] std::string_view Name() const override { return "AnalyticsManager"; }

  [[nodiscard]] const AnalyticsManagerState& State() const { return *state_; }
  [[nodiscard]] AnalyticsAdvertisement& Advertisement() { return analyticsAdvertisement_; }

  // The value of "account_level" and "date" now.
  [[nodiscard]] std::string AccountLevel() const;
  [[nodiscard]] std::string Date() const;
  // The price text as sent: "$" removed and trimmed, then "," made "." and trimmed.
  [[nodiscard]] static std::string CleanPrice(std::string price);
  // The analytics "date" form of a moment (UTC).
  [[nodiscard]] static std::string FormatDate(int64_t unixMilliseconds);

  // A catalogue row's bus handler: every row of E, in order.
  template <class E>
  void OnCatalogued(const E& e);

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;
  void OnStateBeforeSave() override;

 private:
  friend struct AnalyticsEventCatalogue;
  friend struct AnalyticsCatalogueTable;

  // The standard path: appends "account_level" and "date", hands the event on, then empties `params`.
  void SendStandard(const std::string& key, AnalyticsParams& params);
  // True when an event of this type was already reported in this run; otherwise remembers it.
  bool HasBeenSent(std::type_index type);
  void OnLevelUp(int32_t level);
  void OnLowMemory();
  void OnDayRestored();
  void SubscribeCatalogue();
  void UnSubscribeCatalogue();
  [[nodiscard]] bool IsTester() const;
  [[nodiscard]] int64_t Balance(int32_t currencyType) const;

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  std::shared_ptr<CoreLogic::TimeManagement::TimeManager> timeManager_;
  std::shared_ptr<CoreLogic::Currency::CurrencyManager> currencyManager_;
  std::shared_ptr<const CoreLogic::TimeManagement::TimeTool> timeTool_;
  std::shared_ptr<CoreLogic::BattleLogic::Mercenary::MercenaryManager> mercenaryManager_;
  std::shared_ptr<const CoreLogic::Configurations::MainConfig> config_;
  AnalyticsManagerEnvironment environment_;

  std::vector<std::type_index> usedEvents_;
  AnalyticsAdvertisement analyticsAdvertisement_;
  // Parameter lists of the standard path, reused.
  std::vector<AnalyticsParams> paramsPool_;
  std::vector<Connection> connections_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::ScenicLogic::Analytics
