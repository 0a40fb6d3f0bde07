// The field lists of EnvironmentEffect's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/CollisionEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EEShooting.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnemyShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/ParticleController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetCollisiongEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/PetShootingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/SpawnEEController.h"
#include "ScenicLogic/Battle/Shooting/AssetReferenceConverter.h"

namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect {

// Like the other lists here, this one is a local static: it is built on the first call and later
// calls return the same object. Being a member function, it can name the class's non-public
// fields.
const Json::Fields<AimingEEController>& AimingEEController::JsonFields() {
  using namespace Json;
  using A = AimingEEController;
  static const auto fields = MakeFields<A>(Field("duration", &A::duration_), Field("attackFX", &A::attackFX_),
                                           Field("environmentEffect", &A::environmentEffect_));
  return fields;
}

// Two keys, _transform and _raycastDistance, carry a leading underscore, and _transform fills
// rayTransform_. The strings are what the JSON has to match, so renaming a member must leave its
// key alone.
const Json::Fields<CollisionEEController>& CollisionEEController::JsonFields() {
  using namespace Json;
  using C = CollisionEEController;
  static const auto fields = MakeFields<C>(
      Field("_transform", &C::rayTransform_), Field("startDelay", &C::startDelay_),
      Field("startDuration", &C::startDuration_), Field("resizeDuration", &C::resizeDuration_),
      Field("damageDelay", &C::damageDelay_), Field("finishDelay", &C::finishDelay_),
      Field("fxController", &C::fxController_), Field("_raycastDistance", &C::raycastDistance_));
  return fields;
}

// Only the two handles are authored. The layer, tags, sequence, shooter and target come from Init,
// and the step index is state of the run. The key is spelled emmiter, and content has to use that
// spelling.
const Json::Fields<EEShooting>& EEShooting::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<EEShooting>(Field("emmiter", &EEShooting::emmiter_), Field("sound", &EEShooting::sound_));
  return fields;
}

const Json::Fields<EnemyShootingEEController>& EnemyShootingEEController::JsonFields() {
  using namespace Json;
  using E = EnemyShootingEEController;
  // The sequence is read as a reference; InjectServices later resolves it to the asset that Init
  // uses.
  static const auto fields = MakeFields<E>(Field("eeShooting", &E::eeShooting_),
                                           Field("defaultShotSequence", &E::defaultShotSequence_));
  return fields;
}

// The saved authored copies are left out because OnAwake fills them from duration_ and
// damageDuration_. These keys therefore have to be read before OnAwake, or the next reset would
// undo them.
const Json::Fields<EnvironmentEffectController>& EnvironmentEffectController::JsonFields() {
  using namespace Json;
  using E = EnvironmentEffectController;
  static const auto fields =
      MakeFields<E>(Field("duration", &E::duration_), Field("damageDuration", &E::damageDuration_),
                    Field("particleController", &E::particleController_),
                    Field("waitAudioFinish", &E::waitAudioFinish_), Field("audioSource", &E::audioSource_));
  return fields;
}

const Json::Fields<LastingEEController>& LastingEEController::JsonFields() {
  using namespace Json;
  // Extend puts the base class's keys in this list too, so a key added to
  // EnvironmentEffectController reaches both subclasses without a change here. Calling the base
  // function also makes sure that its list is built first.
  static const auto fields =
      Extend<LastingEEController>(EnvironmentEffectController::JsonFields(),
                                  Field("damageDeltaTime", &LastingEEController::damageDeltaTime_));
  return fields;
}

const Json::Fields<SingleEEController>& SingleEEController::JsonFields() {
  using namespace Json;
  // Adds no key of its own, since triggered_ is state of one use, but the class still needs a list
  // of its own type.
  static const auto fields = Extend<SingleEEController>(EnvironmentEffectController::JsonFields());
  return fields;
}

const Json::Fields<ParticleController>& ParticleController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<ParticleController>(Field("particleSystem", &ParticleController::particleSystem_));
  return fields;
}

const Json::Fields<PetCollisiongEEController>& PetCollisiongEEController::JsonFields() {
  using namespace Json;
  using P = PetCollisiongEEController;
  static const auto fields =
      MakeFields<P>(Field("rotationSpeed", &P::rotationSpeed_), Field("effect", &P::effect_),
                    Field("emmiter", &P::emmiter_), Field("animator", &P::animator_));
  return fields;
}

// The sequence key here is shotSequence, while EnemyShootingEEController uses defaultShotSequence,
// so the two are not interchangeable in content.
const Json::Fields<PetShootingEEController>& PetShootingEEController::JsonFields() {
  using namespace Json;
  using P = PetShootingEEController;
  static const auto fields =
      MakeFields<P>(Field("rotationSpeed", &P::rotationSpeed_), Field("eeShooting", &P::eeShooting_),
                    Field("shotSequence", &P::shotSequence_));
  return fields;
}

// The key attackFX also appears in the list of AimingEEController; each list belongs to its own
// type, so the two do not clash.
const Json::Fields<SpawnEEController>& SpawnEEController::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<SpawnEEController>(Field("movingFX", &SpawnEEController::movingFX_),
                                                           Field("attackFX", &SpawnEEController::attackFX_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::EnvironmentEffect
