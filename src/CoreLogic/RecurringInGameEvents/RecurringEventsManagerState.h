// The saved recurring events: the running event, its challenges, the exchanges left per offer, the
// counters when it started and whether the player has opened it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/OrderedMap.h"
#include "CoreLogic/Achievements/AchievementHolder.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::RecurringInGameEvents {

struct ExchangeState {
  int32_t MaxCount = 0;
  int32_t AvailableCount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<ExchangeState>(Field("MaxCount", &ExchangeState::MaxCount),
                                                         Field("AvailableCount", &ExchangeState::AvailableCount));
    return fields;
  }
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = StartStatisticParams;
    static const auto fields = MakeFields<S>(
        Field("LogInCount", &S::LogInCount), Field("MobsKilled", &S::MobsKilled), Field("BossKilled", &S::BossKilled),
        Field("Upgraded", &S::Upgraded), Field("Merged", &S::Merged), Field("SteelChest", &S::SteelChest),
        Field("IronChest", &S::IronChest), Field("ItemDismantled", &S::ItemDismantled),
        Field("HardCurrencySpent", &S::HardCurrencySpent), Field("HardCurrencyBought", &S::HardCurrencyBought),
        Field("RvWatched", &S::RvWatched), Field("DungeonEntered", &S::DungeonEntered));
    return fields;
  }
};

struct RecurringEventsManagerState : StateLoading::JsonState<RecurringEventsManagerState> {
  static constexpr std::string_view kFullTypeName =
      "CoreLogic.RecurringInGameEvents.RecurringEventsManagerState";

  std::vector<std::shared_ptr<Achievements::AchievementHolder>> CurrentAchievementProgress;
  TW::RH::Common::OrderedMap<std::string, ExchangeState> ExchangeAvailableCount;
  std::optional<std::string> ActiveEventId;
  std::shared_ptr<StartStatisticParams> StartStatisticParamsData;
  bool IsEventWatched = false;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = RecurringEventsManagerState;
    static const auto fields = MakeFields<S>(
        Field("CurrentAchievementProgress", &S::CurrentAchievementProgress),
        Field("ExchangeAvailableCount", &S::ExchangeAvailableCount), Field("ActiveEventId", &S::ActiveEventId),
        Field("StartStatisticParamsData", &S::StartStatisticParamsData), Field("IsEventWatched", &S::IsEventWatched));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::RecurringInGameEvents
