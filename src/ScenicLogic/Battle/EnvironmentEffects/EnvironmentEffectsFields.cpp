// The field lists of EnvironmentEffects's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsSettings.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {

const TW::RH::Common::Json::Fields<EnvironmentEffectSettings>& EnvironmentEffectSettings::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = EnvironmentEffectSettings;
  static const auto fields =
      MakeFields<S>(Field("moveType", &S::moveType, EnumByName<EnvironmentEffectMoveType>()),
                    Field("spawnRadius", &S::spawnRadius), Field("perimeterOffset", &S::perimeterOffset),
                    Field("spawnEffect", &S::spawnEffect), Field("speed", &S::speed),
                    Field("delay", &S::delay), Field("shotSequence", &S::shotSequence));
  return fields;
}

const TW::RH::Common::Json::Fields<EnvironmentEffect>& EnvironmentEffect::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<EnvironmentEffect>(
      Field("environmentEffectSettings", &EnvironmentEffect::environmentEffectSettings));
  return fields;
}

const TW::RH::Common::Json::Fields<EnvironmentEffectsSettings>& EnvironmentEffectsSettings::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = EnvironmentEffectsSettings;
  static const auto fields =
      MakeFields<S>(Field("environmentEffect", &S::environmentEffect), Field("startdelay", &S::startdelay),
                    Field("fxDelay", &S::fxDelay));
  return fields;
}

const TW::RH::Common::Json::Fields<EnvironmentEffectsSequence>& EnvironmentEffectsSequence::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<EnvironmentEffectsSequence>(Field("settings", &EnvironmentEffectsSequence::settings));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects
