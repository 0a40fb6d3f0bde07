// Watches the lifetime counter of the linear quest line's current goal and reports its progress and
// its completion. Progress is the counter's increase since a baseline (or its lifetime value for a
// permanent goal), always re-read from the counter.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Common/Signal.h"
#include "CoreLogic/LinearQuests/Data/LinearQuestData.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"

namespace TW::RH::CoreLogic::PlayerStatistics {
class StatisticsManager;
}

namespace TW::RH::CoreLogic::LinearQuests::State {

class LinearQuestObserver {
 public:
  // Connects to the counters' OnChange; the statistics manager must outlive the observer.
  explicit LinearQuestObserver(PlayerStatistics::StatisticsManager& statistics);

  [[nodiscard]] int32_t Progress() const { return progress_; }
  [[nodiscard]] bool HasObservedQuest() const { return quest_ != nullptr; }

  // Watches `quest` (which must outlive the watch) from `startProgress`; none stops watching.
  void LookOn(const Data::LinearQuestData* quest, int32_t startProgress);
  // Reports the progress, and the completion while the requirement is met.
  void UpdateProgression();

  Signal<const Data::LinearQuestData&> OnChangeQuest;
  Signal<int32_t> OnChangeProgress;
  Signal<> OnComplete;

 private:
  void OnChange(PlayerStatistics::GameStatistics kind, std::optional<std::string_view> parameter,
                int32_t value);
  [[nodiscard]] int32_t Counter() const;

  PlayerStatistics::StatisticsManager& statistics_;
  const Data::LinearQuestData* quest_ = nullptr;
  int32_t initialStatisticsProgress_ = 0;
  int32_t progress_ = 0;
  bool finished_ = false;
  Connection changed_;
};

}  // namespace TW::RH::CoreLogic::LinearQuests::State
