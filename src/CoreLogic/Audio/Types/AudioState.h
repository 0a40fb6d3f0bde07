// The player's saved sound switches: {"musicEnabled": bool, "soundFxEnabled": bool}.
#pragma once

#include <string_view>

#include "Common/Json/Fields.h"
#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Audio::Types {

struct AudioState : StateLoading::JsonState<AudioState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Audio.Types.AudioState";

  bool musicEnabled = true;
  bool soundFxEnabled = true;

  // Keys: CoreLogic/Audio/AudioFields.cpp
  static const Json::Fields<AudioState>& JsonFields();
};

}  // namespace TW::RH::CoreLogic::Audio::Types
