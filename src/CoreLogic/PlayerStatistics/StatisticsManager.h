// The lifetime counters of what the player has done, keyed by a kind and an optional text parameter (a
// monster, a chest, an item); the counter without parameter is the kind's total. Counting is silent: it
// raises nothing and requests no save; readers ask GetCount or connect to the observer's OnChange, whose
// first handler is the manager's own, so later handlers see the counters already updated.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"
#include "CoreLogic/PlayerStatistics/StatisticsManagerState.h"
#include "CoreLogic/PlayerStatistics/StatisticsObserver.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

class StatisticsManager final : public StateManager<StatisticsManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::StatisticsManager;
  // Before every manager that may connect a counter handler.
  static constexpr int32_t kSetupOrder = 9955;

  static constexpr std::string_view IronChestId = "chest_1";
  static constexpr std::string_view SteelChestId = "chest_2";
  static constexpr std::string_view SteelChestX10Id = "chest_3";

  // `localClock` gives the device's local date-time the log-in counter reads; must not be null.
  StatisticsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                    std::shared_ptr<Events::EventManager> eventManager,
                    std::shared_ptr<const TimeManagement::LocalClock> localClock);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }

  // The counter of the key; a key never seen is first stored with 1 for Level and 0 for every other kind.
  int32_t GetCount(GameStatistics gameStatistics, std::optional<std::string_view> parameter = std::nullopt);
  // The kind's value plus the parameter's hash (the empty text's when absent), wrapping at 32 bits; an
  // empty parameter gives the total's key.
  [[nodiscard]] static int32_t GetHashKey(GameStatistics gameStatistics,
                                          std::optional<std::string_view> parameter = std::nullopt);
  [[nodiscard]] const std::optional<std::string>& GetLastKilledByEnemyId() const {
    return state_->LastKilledByEnemyId;
  }
  // Made when the state is loaded, during set-up.
  [[nodiscard]] StatisticsObserver& GetStatisticsObserver() const { return *observer_; }
  [[nodiscard]] const StatisticsManagerState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override;
  void OnStateLoaded() override;

 private:
  void OnChange(GameStatistics type, std::optional<std::string_view> parameter, int32_t delta);
  void TryUpdateLogInStatistic();
  // The counter of the key, stored first when absent.
  int32_t& Counter(GameStatistics type, int32_t key);

  std::shared_ptr<const TimeManagement::LocalClock> localClock_;
  std::unique_ptr<StatisticsObserver> observer_;
  Connection ownHandler_;
};

}  // namespace TW::RH::CoreLogic::PlayerStatistics
