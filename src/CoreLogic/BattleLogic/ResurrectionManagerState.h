// The saved record of the revive offers: rewarded-ad revivals left today and whether the next revive
// window is the very first one.
#pragma once

#include <cstdint>
#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct ResurrectionManagerState : StateLoading::JsonState<ResurrectionManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattleLogic.ResurrectionManagerState";

  // A new record starts at the definitions' daily number.
  int32_t AdViews = 0;
  // The next revive window is the first one, which is skipped.
  bool IsFirstResurrection = true;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = ResurrectionManagerState;
    static const auto fields =
        MakeFields<S>(Field("AdViews", &S::AdViews), Field("IsFirstResurrection", &S::IsFirstResurrection));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic
