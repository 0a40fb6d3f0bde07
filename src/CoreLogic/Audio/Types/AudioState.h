// The player's saved sound switches: {"musicEnabled": bool, "soundFxEnabled": bool}.
#pragma once

#include <string_view>

#include "CoreLogic/StateLoading/JsonState.h"

namespace TW::RH::CoreLogic::Audio::Types {

struct AudioState : StateLoading::JsonState<AudioState> {
  static constexpr std::string_view kFullTypeName = "TW.RH.CoreLogic.Audio.Types.AudioState";

  bool musicEnabled = true;
  bool soundFxEnabled = true;

  static const auto& JsonFields() {
    using namespace TW::RH::Common::Json;
    static const auto fields = MakeFields<AudioState>(Field("musicEnabled", &AudioState::musicEnabled),
                                                      Field("soundFxEnabled", &AudioState::soundFxEnabled));
    return fields;
  }
};

}  // namespace TW::RH::CoreLogic::Audio::Types
