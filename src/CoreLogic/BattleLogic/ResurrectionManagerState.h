// The saved record of the revive offers: rewarded-ad revivals left today and whether the next revive
// window is the very first one.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::BattleLogic {

struct ResurrectionManagerState : StateLoading::JsonState<ResurrectionManagerState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.BattleLogic.ResurrectionManagerState";

  // A new record starts at the definitions' daily number.
  int32_t AdViews = 0;
  // The next revive window is the first one, which is skipped.
  bool IsFirstResurrection = true;

  // Keys: CoreLogic/BattleLogic/BattleLogicFields.cpp
  static const Json::Fields<ResurrectionManagerState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::BattleLogic
