// The field lists of Pets's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Pets/AI/PetBehaviors.h"
#include "ScenicLogic/Battle/Entities/Pets/PetAbilitiesController.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"
#include "ScenicLogic/Battle/Shooting/AssetReferenceConverter.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI {

// IdlePetBehavior extends this list directly, so a key added or renamed here changes what that
// record reads and writes too.
const Json::Fields<PetBehavior>& PetBehavior::JsonFields() {
  using namespace Json;
  // Built at the first call and kept until the program ends, so the returned reference stays
  // valid. Being a local static, it is also ready when another list's initialiser calls this
  // function, whatever the order of the source files.
  static const auto fields =
      MakeFields<PetBehavior>(Field("startAnimatorParameters", &PetBehavior::startAnimatorParameters,
                                    BehaviorFields::AnimatorParametersConverter{}),
                              Field("finishAnimatorParameters", &PetBehavior::finishAnimatorParameters,
                                    BehaviorFields::AnimatorParametersConverter{}));
  return fields;
}

const Json::Fields<IdlePetBehavior>& IdlePetBehavior::JsonFields() {
  using namespace Json;
  // The key begins with a capital, unlike those of the base list. The string has to match the
  // content, while the member can be renamed freely.
  static const auto fields =
      Extend<IdlePetBehavior>(PetBehavior::JsonFields(), Field("Duration", &IdlePetBehavior::Duration));
  return fields;
}

const Json::Fields<AimingShooting>& AimingShooting::JsonFields() {
  using namespace Json;
  // CollisionAttack names its own distanceToPlayer key, so a change to the key here does not reach
  // that record.
  static const auto fields = Extend<AimingShooting>(
      AttackPetBehavior::JsonFields(), Field("distanceToPlayer", &AimingShooting::distanceToPlayer),
      Field("shotSequence", &AimingShooting::shotSequence),
      Field("rotationSpeed", &AimingShooting::rotationSpeed));
  return fields;
}

const Json::Fields<CollisionAttack>& CollisionAttack::JsonFields() {
  using namespace Json;
  // Two keys lead to the one member emitterId, so their order counts: content with "emmiterId" as
  // "a" and "emitterId" as "b" ends up with "b" because the newer entry comes last.
  static const auto fields = Extend<CollisionAttack>(
      AttackPetBehavior::JsonFields(), Field("distanceToPlayer", &CollisionAttack::distanceToPlayer),
      Field("startDelay", &CollisionAttack::startDelay), Field("duration", &CollisionAttack::duration),
      Field("finishDelay", &CollisionAttack::finishDelay), Field("effect", &CollisionAttack::effect),
      // Older content writes the emitter under its first spelling; the newer key wins.
      Field("emmiterId", &CollisionAttack::emitterId), Field("emitterId", &CollisionAttack::emitterId));
  return fields;
}

const Json::Fields<FollowingMovement>& FollowingMovement::JsonFields() {
  using namespace Json;
  // The list only ties keys to members; it does not compare durationMin with durationMax, nor the
  // walk radius with the run radius.
  static const auto fields = Extend<FollowingMovement>(
      MovePetBehavior::JsonFields(), Field("radiusToFollowWalk", &FollowingMovement::radiusToFollowWalk),
      Field("radiusToFollowRun", &FollowingMovement::radiusToFollowRun),
      Field("walkSpeed", &FollowingMovement::walkSpeed), Field("runSpeed", &FollowingMovement::runSpeed),
      Field("rotationSpeed", &FollowingMovement::rotationSpeed),
      Field("durationMin", &FollowingMovement::durationMin),
      Field("durationMax", &FollowingMovement::durationMax));
  return fields;
}

const Json::Fields<ToPlayerMovement>& ToPlayerMovement::JsonFields() {
  using namespace Json;
  // One radius and one speed here, where FollowingMovement has a walk and a run key for each, so
  // content of one movement does not fit the other.
  static const auto fields =
      Extend<ToPlayerMovement>(MovePetBehavior::JsonFields(), Field("delay", &ToPlayerMovement::delay),
                               Field("radiusToFollow", &ToPlayerMovement::radiusToFollow),
                               Field("moveSpeed", &ToPlayerMovement::moveSpeed),
                               Field("rotationSpeed", &ToPlayerMovement::rotationSpeed));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI

namespace TW::RH::ScenicLogic::Battle::Entities::Pets {

const Json::Fields<PetAbilitiesController>& PetAbilitiesController::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<PetAbilitiesController>(Field("containers", &PetAbilitiesController::containers_));
  return fields;
}

const Json::Fields<PetAnimationController>& PetAnimationController::JsonFields() {
  using namespace Json;
  // scenes_ and animator_ have no key, so they are not taken from JSON.
  static const auto fields = MakeFields<PetAnimationController>(
      Field("attackTriggerKey", &PetAnimationController::attackTriggerKey));
  return fields;
}

const Json::Fields<PetController>& PetController::JsonFields() {
  using namespace Json;
  using P = PetController;
  // Two keys carry a leading underscore and two do not, while all four members end in one. The
  // running state (currentPattern_, behaviorIndex_, run_) has no key, so reading these fields
  // leaves it alone.
  static const auto fields =
      Extend<P>(CharacterController::JsonFields(), Field("ai", &P::ai_),
                Field("animationController", &P::animationController_), Field("_assetItem", &P::assetItem_),
                Field("_rigidbody", &P::rigidbody_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting {

// Adds no key: a pet's sequencer uses those of AllyShotSequencer alone (knockBackDistance,
// emmiters, sound). The list is still needed, since the base one is typed for the base class.
const Json::Fields<PetAttackController>& PetAttackController::JsonFields() {
  static const auto fields = Json::Extend<PetAttackController>(AllyShotSequencer::JsonFields());
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::Shooting
