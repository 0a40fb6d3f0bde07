// The saved graphics quality: {"QualityLevel": <QualitySetting number>}.
#pragma once

#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"
#include "ScenicLogic/Quality/QualitySetting.h"

namespace TW::RH::ScenicLogic::Quality::State {

struct QualityState : CoreLogic::StateLoading::JsonState<QualityState> {
  static constexpr std::string_view kFullTypeName = "ScenicLogic.Quality.State.QualityState";

  QualitySetting QualityLevel = QualitySetting::Normal;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields =
        MakeFields<QualityState>(Field("QualityLevel", &QualityState::QualityLevel,
                                       EnumByNumber<QualitySetting>()));
    return fields;
  }
};

}  // namespace TW::RH::ScenicLogic::Quality::State
