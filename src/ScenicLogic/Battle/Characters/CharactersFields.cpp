// The field lists of Characters's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Characters/CharacterController.h"
#include "ScenicLogic/Battle/Characters/CharacterFxController.h"

namespace TW::RH::ScenicLogic::Battle::Characters {

// The effect controller and the model have no key: OnAwake finds the first in the object tree, and
// Init supplies the second.
const Json::Fields<CharacterController>& CharacterController::JsonFields() {
  using namespace Json;
  using C = CharacterController;
  static const auto fields = MakeFields<C>(Field("characterFxController", &C::characterFxController_),
                                           Field("audioController", &C::audioController_));
  return fields;
}

const Json::Fields<CharacterFxController>& CharacterFxController::JsonFields() {
  using namespace Json;
  using C = CharacterFxController;
  // The delay is in seconds of game time; at 0 or below, RunDamageEffect plays the effect at once.
  static const auto fields = MakeFields<C>(Field("damageEffectDelay", &C::damageEffectDelay_),
                                           Field("damageEffect", &C::damageEffect_));
  return fields;
}

const Json::Fields<FxController>& FxController::JsonFields() {
  using namespace Json;
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid. The callback, cancellation source and scheduler are run-time state and are not listed.
  static const auto fields = MakeFields<FxController>(Field("particles", &FxController::particles_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Characters
