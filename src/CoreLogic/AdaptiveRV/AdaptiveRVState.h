// The saved pacing of the rewarded-video offers: the two stages with their refusals, the stage in force
// (the simple one again at every load) and how many offers of each reward kind were refused.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "CoreLogic/Advertisement/TypeReward.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::AdaptiveRV {

struct AdaptiveRVState : StateLoading::JsonState<AdaptiveRVState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.AdaptiveRV.AdaptiveRVState";

  struct RvStageState {
    // No member is 0: a record built with no payload carries no valid stage.
    enum class RvType : int32_t { Simple = 1, SpecialRv = 2 };

    RvType TypeOfRv = RvType::Simple;
    // Refusals since the stage was entered.
    int32_t NumberOfRefusing = 0;
    // The wait in milliseconds; written, and set again from the definitions at every load.
    int64_t Cooldown = 0;
    // The no-ads wait; kept in memory only, read by no rule.
    int64_t cooldownNoAds_ = 0;

    void EnterState() { NumberOfRefusing = 0; }
    // True when the refusals reached the number that leaves the stage.
    bool RefuseRv(int32_t numberToExit) { return ++NumberOfRefusing >= numberToExit; }

    // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
    static const Json::Fields<RvStageState>& JsonFields();
  };

  RvStageState SimpleStage{RvStageState::RvType::Simple};
  RvStageState AdaptiveStage{RvStageState::RvType::SpecialRv};
  RvStageState CurrentStageState{RvStageState::RvType::Simple};
  // By the reward kind's name.
  std::map<std::string, int32_t> NumberOfPasses;

  [[nodiscard]] RvStageState& Current() {
    return CurrentStageState.TypeOfRv == RvStageState::RvType::SpecialRv ? AdaptiveStage : SimpleStage;
  }
  void AddPassForType(Advertisement::TypeReward type) {
    ++NumberOfPasses[std::string(TW::RH::Common::EnumToString(type))];
  }
  void ResetPassForType(Advertisement::TypeReward type) {
    const auto found = NumberOfPasses.find(std::string(TW::RH::Common::EnumToString(type)));
    if (found != NumberOfPasses.end()) found->second = 0;
  }
  [[nodiscard]] int32_t GetCountOfPasses(Advertisement::TypeReward type) const {
    const auto found = NumberOfPasses.find(std::string(TW::RH::Common::EnumToString(type)));
    return found != NumberOfPasses.end() ? found->second : 0;
  }

  // Keys: CoreLogic/AdaptiveRV/AdaptiveRVFields.cpp
  static const Json::Fields<AdaptiveRVState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::AdaptiveRV
