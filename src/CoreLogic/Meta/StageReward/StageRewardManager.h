// The stage rewards' saved record: the ids of the stage rewards collected and how many the player has
// seen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic::Meta::StageReward {

struct StageRewardState : StateLoading::JsonState<StageRewardState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Meta.StageReward.StageRewardState";
  std::vector<std::string> CollectedRewards;
  int32_t ViewedRewardsCount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<StageRewardState>(Field("CollectedRewards", &StageRewardState::CollectedRewards),
                                     Field("ViewedRewardsCount", &StageRewardState::ViewedRewardsCount));
    return fields;
  }
};

class StageRewardManager final : public StateManager<StageRewardState> {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::StageRewardManager;
  using StateManager::StateManager;

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  [[nodiscard]] const StageRewardState& State() const { return *state_; }

  void Dispose() override {}

 protected:
  void CreateNewState() override { state_ = std::make_shared<StageRewardState>(); }
};

}  // namespace TW::RH::CoreLogic::Meta::StageReward
