// The saved record of the mercenaries: every kind's state, the altar's traits and places, and the times
// of the gathering steps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Json/JsonFields.h"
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = AltarState;
    static const auto fields = MakeFields<S>(
        Field("OnlineLevel", &S::OnlineLevel), Field("OfflineLevel", &S::OfflineLevel),
        Field("RosterLevel", &S::RosterLevel), Field("PlacedMercenaries", &S::PlacedMercenaries),
        Field("AwaitingMercenaries", &S::AwaitingMercenaries),
        Field("LastBannerShowingTimestamp", &S::LastBannerShowingTimestamp));
    return fields;
  }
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

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = MercenariesState;
    static const auto fields =
        MakeFields<S>(Field("AltarState", &S::AltarState), Field("MercenaryList", &S::MercenaryList),
                      Field("NextCollectTime", &S::NextCollectTime),
                      Field("LastCollectTime", &S::LastCollectTime, RateUs::IsoDateTimeConverter{}));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Mercenary
