// The base of the managers that keep a saved list of goals (permanent achievements, event challenges):
// lookups by counter kind or id, and completion (the reward counts as taken). The list lives in the
// state's `CurrentAchievementProgress`; a new record is filled by InitializeAchievements.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/StateManager.h"

namespace TW::RH::CoreLogic::Achievements {

// A lookup of a kind or id with no goal.
class AchievementNotFound : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

template <StateLoading::StateRecord TState>
class AchievementManagerBase : public StateManager<TState> {
 public:
  using StateManager<TState>::StateManager;

  [[nodiscard]] const std::vector<std::shared_ptr<AchievementHolder>>& GetAchievementsProgress() const {
    return this->state_->CurrentAchievementProgress;
  }
  // The first goal of the kind; throws AchievementNotFound "Can not find achievement for {kind}".
  [[nodiscard]] AchievementHolder& GetCurrentAchievement(PlayerStatistics::GameStatistics kind) const {
    for (const auto& holder : GetAchievementsProgress())
      if (holder && holder->Achievement == kind) return *holder;
    throw AchievementNotFound(
        fmt::format("Can not find achievement for {}", PlayerStatistics::GameStatisticsName(kind)));
  }
  // The first goal with the id; throws AchievementNotFound "Can not find achievement with id {id}".
  [[nodiscard]] AchievementHolder& GetCurrentAchievement(const std::string& id) const {
    for (const auto& holder : GetAchievementsProgress())
      if (holder && holder->Id == id) return *holder;
    throw AchievementNotFound("Can not find achievement with id " + id);
  }
  virtual void CompleteAchievement(PlayerStatistics::GameStatistics kind) {
    GetCurrentAchievement(kind).IsRewardTaken = true;
    this->Save(false);
  }
  void CompleteAchievement(const std::string& id) {
    GetCurrentAchievement(id).IsRewardTaken = true;
    this->Save(false);
  }

 protected:
  virtual void InitializeAchievements() = 0;
};

}  // namespace TW::RH::CoreLogic::Achievements
