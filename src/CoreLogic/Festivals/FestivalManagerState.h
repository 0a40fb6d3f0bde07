// The saved festival: the running festival's challenges, exchanges left per offer, the milestone bar and
// its rewards, the counters when it started, and which festival (its Start) the record belongs to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManagerState.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Festivals {

enum class RewardStatus : uint8_t { Closed = 0, Opened = 1, Collected = 2 };

struct MilestoneRewardState {
  std::string Id;
  Rewards::RewardTable Reward;
  RewardStatus Status = RewardStatus::Closed;
  int32_t RequiredExperience = 0;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<MilestoneRewardState>& JsonFields();
};

struct FestivalManagerState : StateLoading::JsonState<FestivalManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Festivals.FestivalManagerState";

  std::vector<std::shared_ptr<Achievements::AchievementHolder>> CurrentAchievementProgress;
  OrderedMap<std::string, RecurringInGameEvents::ExchangeState> ExchangesMap;
  bool IsActive = false;
  int32_t MilestoneProgress = 0;
  OrderedMap<std::string, MilestoneRewardState> MilestoneRewardsMap;
  std::shared_ptr<RecurringInGameEvents::StartStatisticParams> StartStatisticParamsData;
  // The Start text of the festival the progress belongs to; absent in older saves (the current one).
  std::optional<std::string> FestivalStart;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Festivals
