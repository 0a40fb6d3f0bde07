// The saved recurring events: the running event, its challenges, the exchanges left per offer, the
// counters when it started and whether the player has opened it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "Common/OrderedMap.h"
#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents {

struct ExchangeState {
  int32_t MaxCount = 0;
  int32_t AvailableCount = 0;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<ExchangeState>& JsonFields();
};

// Counters when a dated event started; its challenges count from them.
struct StartStatisticParams {
  int32_t LogInCount = 0;
  int32_t MobsKilled = 0;
  int32_t BossKilled = 0;
  int32_t Upgraded = 0;
  int32_t Merged = 0;
  int32_t SteelChest = 0;
  int32_t IronChest = 0;
  int32_t ItemDismantled = 0;
  int32_t HardCurrencySpent = 0;
  int32_t HardCurrencyBought = 0;
  int32_t RvWatched = 0;
  int32_t DungeonEntered = 0;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<StartStatisticParams>& JsonFields();
};

struct RecurringEventsManagerState : StateLoading::JsonState<RecurringEventsManagerState> {
  static constexpr std::string_view kFullTypeName =
      "CoreLogic.RecurringInGameEvents.RecurringEventsManagerState";

  std::vector<std::shared_ptr<Achievements::AchievementHolder>> CurrentAchievementProgress;
  OrderedMap<std::string, ExchangeState> ExchangeAvailableCount;
  std::optional<std::string> ActiveEventId;
  std::shared_ptr<StartStatisticParams> StartStatisticParamsData;
  bool IsEventWatched = false;

  // Keys: CoreLogic/RecurringInGameEvents/RecurringInGameEventsFields.cpp
  static const Json::Fields<RecurringEventsManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents
