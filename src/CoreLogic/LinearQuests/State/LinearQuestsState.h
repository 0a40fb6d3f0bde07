// The saved place in the linear quest line: the current goal's index and its last progress.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::LinearQuests::State {

struct LinearQuestsState : StateLoading::JsonState<LinearQuestsState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.LinearQuests.State.LinearQuestsState";

  int32_t CurrentQuestIndex = 0;
  int32_t CurrentQuestProgress = 0;

  // Keys: CoreLogic/LinearQuests/LinearQuestsFields.cpp
  static const Json::Fields<LinearQuestsState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::LinearQuests::State
