// The saved graphics quality: {"QualityLevel": <QualitySetting number>}.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"
#include "ScenicLogic/Quality/QualitySetting.h"

namespace TW::RH::ScenicLogic::Quality::State {

// The level is saved as its number, so renumbering QualitySetting would change what existing saves
// mean.
struct QualityState : CoreLogic::StateLoading::JsonState<QualityState> {
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Quality.State.QualityState";

  // Applies until a load or QualityManager::CreateNewState sets the level.
  QualitySetting QualityLevel = QualitySetting::Normal;

  // Keys: ScenicLogic/Quality/QualityFields.cpp
  static const Json::Fields<QualityState>& JsonFields();
};

}  // namespace TW::RH::ScenicLogic::Quality::State
