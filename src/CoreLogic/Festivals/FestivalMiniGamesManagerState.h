// The saved mini-games: when each was last started (device local time) and the hide-and-seek stages
// found in the current run.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "CoreLogic/PlayerStatistics/StatisticsManagerState.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/LocalClock.h"

namespace TW::RH::CoreLogic::Festivals {

struct FestivalMiniGamesManagerState : StateLoading::JsonState<FestivalMiniGamesManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Festivals.FestivalMiniGamesManagerState";

  std::map<MiniGameType, TimeManagement::LocalDateTime> LastMiniGameStartDate;
  int32_t HideAndSeekCompleteCount = 0;

  // Keys: CoreLogic/Festivals/FestivalsFields.cpp
  static const Json::Fields<FestivalMiniGamesManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Festivals
