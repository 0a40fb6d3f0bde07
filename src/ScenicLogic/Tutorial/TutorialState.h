// The tutorial's saved record. For now it holds the names of the characters visited and the gates
// opened in the chapter world: {"VisitedNpc": ["GateRoot_1_1", ...]}.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::ScenicLogic::Tutorial {

struct TutorialState : CoreLogic::StateLoading::JsonState<TutorialState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.ScenicLogic.Tutorial.TutorialState";

  std::set<std::string> VisitedNpc;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<TutorialState>(Field("VisitedNpc", &TutorialState::VisitedNpc));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Tutorial
