// The saved mini-games: when each was last started (device local time) and the hide-and-seek stages
// found in the current run.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "CoreLogic/Festivals/FestivalMiniGameType.h"
#include "CoreLogic/PlayerStatistics/StatisticsManagerState.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/LocalClock.h"

namespace TW::RH::CoreLogic::Festivals {

struct FestivalMiniGamesManagerState : StateLoading::JsonState<FestivalMiniGamesManagerState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.Festivals.FestivalMiniGamesManagerState";

  std::map<MiniGameType, TimeManagement::LocalDateTime> LastMiniGameStartDate;
  int32_t HideAndSeekCompleteCount = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = FestivalMiniGamesManagerState;
    static const auto fields = MakeFields<S>(
        Field("LastMiniGameStartDate", &S::LastMiniGameStartDate,
              MapOf(Converter<MiniGameType>{}, PlayerStatistics::LocalDateTimeConverter{})),
        Field("HideAndSeekCompleteCount", &S::HideAndSeekCompleteCount));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Festivals
