// The field lists of Audio's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Audio/Types/AudioState.h"

namespace TW::RH::CoreLogic::Audio::Types {

const Json::Fields<AudioState>& AudioState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<AudioState>(Field("musicEnabled", &AudioState::musicEnabled),
                                                    Field("soundFxEnabled", &AudioState::soundFxEnabled));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Audio::Types
