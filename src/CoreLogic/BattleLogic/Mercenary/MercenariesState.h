// The saved record of the mercenaries: every kind's state, the altar's traits and places, and the times
// of the gathering steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/Mercenary/MercenaryState.h"
#include "CoreLogic/RateUs/RateUsState.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "CoreLogic/TimeManagement/Timestamp.h"

namespace TW::RH::CoreLogic::BattleLogic::Mercenary {

struct AltarState {
  int32_t OnlineLevel = 0;
  int32_t OfflineLevel = 0;
  int32_t RosterLevel = 0;
  // Kinds placed at the altar, in place order.
  std::vector<std::string> PlacedMercenaries;
  // Kinds at their last level waiting for a place, in arrival order.
  std::vector<std::string> AwaitingMercenaries;
  TimeManagement::Timestamp LastBannerShowingTimestamp;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<AltarState>& JsonFields();
};

struct MercenariesState : StateLoading::JsonState<MercenariesState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattleLogic.Mercenary.MercenariesState";
  // The earliest date-time, that of a state never gathered offline.
  static constexpr TimeManagement::DateTime kMinDate = RateUs::RateUsState::kEmptyDate;

  Mercenary::AltarState AltarState;
  std::vector<MercenaryState> MercenaryList;
  // Game-clock time of the next online step, milliseconds since 1970 UTC.
  int64_t NextCollectTime = 0;
  // UTC time of the last gathering step.
  TimeManagement::DateTime LastCollectTime = kMinDate;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<MercenariesState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
