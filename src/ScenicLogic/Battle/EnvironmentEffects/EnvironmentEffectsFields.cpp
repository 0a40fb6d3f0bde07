// The field lists of EnvironmentEffects's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsSettings.h"
#include "ScenicLogic/Battle/Shooting/AssetReferenceConverter.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects {

// Only moveType names its converter, EnumByName; the other fields are described by key and member
// alone.
const Json::Fields<EnvironmentEffectSettings>& EnvironmentEffectSettings::JsonFields() {
  using namespace Json;
  using S = EnvironmentEffectSettings;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The other lists here work the same way.
  static const auto fields =
      MakeFields<S>(Field("moveType", &S::moveType, EnumByName<EnvironmentEffectMoveType>()),
                    Field("spawnRadius", &S::spawnRadius), Field("perimeterOffset", &S::perimeterOffset),
                    Field("spawnEffect", &S::spawnEffect), Field("speed", &S::speed),
                    Field("delay", &S::delay), Field("shotSequence", &S::shotSequence));
  return fields;
}

const Json::Fields<EnvironmentEffect>& EnvironmentEffect::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<EnvironmentEffect>(
      Field("environmentEffectSettings", &EnvironmentEffect::environmentEffectSettings));
  return fields;
}

const Json::Fields<EnvironmentEffectsSettings>& EnvironmentEffectsSettings::JsonFields() {
  using namespace Json;
  using S = EnvironmentEffectsSettings;
  // The key "startdelay" is all lower case, unlike "fxDelay". The authored value is kept raw: a 0
  // stays 0 here, and StepDelay() turns it into 0.015 when the step is timed.
  static const auto fields =
      MakeFields<S>(Field("environmentEffect", &S::environmentEffect), Field("startdelay", &S::startdelay),
                    Field("fxDelay", &S::fxDelay));
  return fields;
}

// Step order matters, since DueTimes() adds up the gaps: delays of 0.5, 0 and 1 fall due at 0.5,
// 0.515 and 1.515.
const Json::Fields<EnvironmentEffectsSequence>& EnvironmentEffectsSequence::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<EnvironmentEffectsSequence>(Field("settings", &EnvironmentEffectsSequence::settings));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffects
