// The saved place in the linear quest line: the current goal's index and its last progress.
#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Json/JsonFields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::LinearQuests::State {

struct LinearQuestsState : StateLoading::JsonState<LinearQuestsState> {
  static constexpr std::string_view kFullTypeName = "CoreLogic.LinearQuests.State.LinearQuestsState";

  int32_t CurrentQuestIndex = 0;
  int32_t CurrentQuestProgress = 0;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    using S = LinearQuestsState;
    static const auto fields = MakeFields<S>(Field("CurrentQuestIndex", &S::CurrentQuestIndex),
                                             Field("CurrentQuestProgress", &S::CurrentQuestProgress));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::LinearQuests::State
