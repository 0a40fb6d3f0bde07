// The stage rewards: each chapter stage's prize, credited once when the stage is completed, and the
// saved record of the ids collected and of how many the player has seen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Chapters {
class ChaptersManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardItems;
class RewardsManager;
}  // namespace TW::RH::CoreLogic::Rewards

namespace TW::RH::CoreLogic::Meta::StageReward {

struct StageRewardState : StateLoading::JsonState<StageRewardState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Meta.StageReward.StageRewardState";
  std::vector<std::string> CollectedRewards;
  int32_t ViewedRewardsCount = 0;

  // Keys: CoreLogic/Meta/MetaFields.cpp
  static const Json::Fields<StageRewardState>& JsonFields();
};

class StageRewardManager final : public StateManager<StageRewardState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::StageRewardManager;
  // The chapters' table and the reward crediting are looked up on first use; without either nothing
  // is collected.
  StageRewardManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                     Container::LazyDependency<Chapters::ChaptersManager> chapters,
                     Container::LazyDependency<Rewards::RewardsManager> rewards)
      : StateManager(std::move(state), std::move(log), std::move(eventManager)),
        chapters_(std::move(chapters)),
        rewards_(std::move(rewards)) {}

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] const StageRewardState& State() const { return *state_; }

  // The prize of `stage` of `chapterId`, credited under "stage_rewards" and recorded as collected, the
  // first time only; none when the stage has no prize or it was collected before. The record reaches
  // its file with the wallet's at the next save point, so a prize is never paid twice or lost alone.
  std::shared_ptr<Rewards::RewardItems> TryToCollectReward(const std::string& chapterId, int32_t stage);
  [[nodiscard]] bool IsCollected(std::string_view rewardId) const;

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<StageRewardState>(); }

 private:
  Container::LazyDependency<Chapters::ChaptersManager> chapters_;
  Container::LazyDependency<Rewards::RewardsManager> rewards_;
};

}  // namespace TW::RH::CoreLogic::Meta::StageReward
