// The permanent achievements: one goal per definition on the lifetime counters, climbing its rungs as
// their rewards are taken. The achievements window credits the reward ("achievements") and then calls
// CompleteAchievement, UpdateAchievement and OnCompleteAchievement, in this order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Signal.h"
#include "CoreLogic/Achievements/AchievementData.h"
#include "CoreLogic/Achievements/AchievementManagerBase.h"
#include "CoreLogic/Achievements/AchievementManagerState.h"
#include "CoreLogic/Defaults/Validation/DefinitionsValidator.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Defaults {
class DefsManager;
}

namespace TW::RH::CoreLogic::Achievements {

class AchievementManager final : public AchievementManagerBase<AchievementManagerState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::AchievementManager;
  static constexpr std::string_view kRewardSource = "achievements";

  // The definitions are taken from the common data (none: no achievements); a definition without rungs
  // is reported and left out.
  AchievementManager(std::shared_ptr<Defaults::DefsManager> defs,
                     std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] const std::vector<AchievementData>& Definitions() const { return data_; }
  [[nodiscard]] const std::vector<Defaults::Validation::DefinitionIssue>& Issues() const { return issues_; }

  // The description key of the kind's first definition; "" (and an error logged) without one.
  [[nodiscard]] std::string GetLocalizationKey(PlayerStatistics::GameStatistics kind) const;
  // Moves the kind's goal to its next rung; false when there is none (the goal stays).
  bool UpdateAchievement(PlayerStatistics::GameStatistics kind, AchievementHolder*& holder);
  // Whether a rung above `requiredAmount` exists for the kind.
  [[nodiscard]] bool HasNextAchievement(PlayerStatistics::GameStatistics kind, int64_t requiredAmount) const;
  void CompleteAchievement(PlayerStatistics::GameStatistics kind) override;
  using AchievementManagerBase::CompleteAchievement;
  void OnCompleteAchievement(PlayerStatistics::GameStatistics kind) { OnComplete.Emit(kind); }
  void Dispose() override {}

  // Listeners hold their connection; the badge of the achievements button is one.
  Signal<PlayerStatistics::GameStatistics> OnComplete;

 protected:
  void CreateNewState() override;
  void InitializeAchievements() override;

 private:
  // The first rung above `requiredAmount` in written order: (requirement, reward).
  [[nodiscard]] bool TryGetNextRung(PlayerStatistics::GameStatistics kind, int64_t requiredAmount,
                                    int64_t& requirement, int64_t& reward) const;

  std::vector<AchievementData> data_;
  std::vector<Defaults::Validation::DefinitionIssue> issues_;
};

}  // namespace TW::RH::CoreLogic::Achievements
