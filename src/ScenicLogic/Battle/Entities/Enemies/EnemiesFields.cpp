// The field lists of Enemies's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AimingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/AttackBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/JumpingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/MovementBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/ShootingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemiesManager.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAnimationController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyEquipmentController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemySettings.h"
#include "ScenicLogic/Battle/Entities/Enemies/SelectionController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// Every list in these functions is a function-local static: built on the first call, then returned
// by reference from then on. Extend's base list is fetched while the derived one is being built,
// so the base exists first whichever type is asked for first, and the start-up order of source
// files does not matter.
const Json::Fields<AimEnemyBehavior>& AimEnemyBehavior::JsonFields() {
  using namespace Json;
  // Each entry pairs a key with a member pointer. The key is what content spells: a member can be
  // renamed freely, while a renamed key no longer matches existing JSON.
  static const auto fields = Extend<AimEnemyBehavior>(
      EnemyBehavior::JsonFields(), Field("attackRange", &AimEnemyBehavior::attackRange),
      Field("rotationSpeed", &AimEnemyBehavior::rotationSpeed));
  return fields;
}

const Json::Fields<Aiming>& Aiming::JsonFields() {
  using namespace Json;
  // Three lists stack up here: EnemyBehavior gives the two animator parameter keys,
  // AimEnemyBehavior adds attackRange and rotationSpeed, and duration comes on top, five keys in
  // all.
  static const auto fields =
      Extend<Aiming>(AimEnemyBehavior::JsonFields(), Field("duration", &Aiming::duration));
  return fields;
}

const Json::Fields<AimingJump>& AimingJump::JsonFields() {
  using namespace Json;
  // Jumping uses the same key for a member of its own, so a change to one of the two entries does
  // not reach the other.
  static const auto fields =
      Extend<AimingJump>(AimEnemyBehavior::JsonFields(), Field("jumpRadius", &AimingJump::jumpRadius));
  return fields;
}

const Json::Fields<AimingWithLine>& AimingWithLine::JsonFields() {
  using namespace Json;
  // The key aimingLineSequence fills aimingLineSequencePath. Key and member differ, so search for
  // both when tracing a value from content.
  static const auto fields =
      Extend<AimingWithLine>(AimEnemyBehavior::JsonFields(), Field("duration", &AimingWithLine::duration),
                             Field("delayToDisable", &AimingWithLine::delayToDisable),
                             Field("updateTargetPosition", &AimingWithLine::updateTargetPosition),
                             Field("aimingLineSequence", &AimingWithLine::aimingLineSequencePath));
  return fields;
}

const Json::Fields<ChargeBehavior>& ChargeBehavior::JsonFields() {
  using namespace Json;
  // Builds on the attack list, so a key added to AttackEnemyBehavior reaches this type,
  // SpawnEffectAttack and CollisionAttack at once.
  static const auto fields =
      Extend<ChargeBehavior>(AttackEnemyBehavior::JsonFields(), Field("speed", &ChargeBehavior::speed),
                             Field("moveDuration", &ChargeBehavior::moveDuration));
  return fields;
}

const Json::Fields<SpawnEffectAttack>& SpawnEffectAttack::JsonFields() {
  using namespace Json;
  // As with the aiming line, the key sequence drops the Path ending of the member it fills.
  static const auto fields = Extend<SpawnEffectAttack>(
      AttackEnemyBehavior::JsonFields(), Field("playSoundOnStart", &SpawnEffectAttack::playSoundOnStart),
      Field("sequence", &SpawnEffectAttack::sequencePath));
  return fields;
}

const Json::Fields<CollisionAttack>& CollisionAttack::JsonFields() {
  using namespace Json;
  // Two keys share the member emitterId, and their order decides the result. With emmiterId "a"
  // and emitterId "b" in one object, "b" is stored last and stays; with just the older key, "a"
  // stays. Swapping the two entries would reverse the first case.
  static const auto fields = Extend<CollisionAttack>(
      AttackEnemyBehavior::JsonFields(), Field("startDelay", &CollisionAttack::startDelay),
      Field("duration", &CollisionAttack::duration), Field("finishDelay", &CollisionAttack::finishDelay),
      Field("effect", &CollisionAttack::effect),
      // Older content writes the emitter under its first spelling; the newer key wins.
      Field("emmiterId", &CollisionAttack::emitterId), Field("emitterId", &CollisionAttack::emitterId));
  return fields;
}

const Json::Fields<EnemyBehavior>& EnemyBehavior::JsonFields() {
  using namespace Json;
  // The root of the behavior lists, hence MakeFields without a base. Both members go through
  // AnimatorParametersConverter, and a key added here appears in each list that extends this one,
  // so it must not clash with theirs.
  static const auto fields =
      MakeFields<EnemyBehavior>(Field("startAnimatorParameters", &EnemyBehavior::startAnimatorParameters,
                                      BehaviorFields::AnimatorParametersConverter{}),
                                Field("finishAnimatorParameters", &EnemyBehavior::finishAnimatorParameters,
                                      BehaviorFields::AnimatorParametersConverter{}));
  return fields;
}

const Json::Fields<JumpingBase>& JumpingBase::JsonFields() {
  using namespace Json;
  // The middle parameters use the same converter as the start and finish ones of EnemyBehavior, so
  // all three take the same form in JSON.
  static const auto fields = Extend<JumpingBase>(
      MoveEnemyBehavior::JsonFields(),
      Field("midAnimatorParameters", &JumpingBase::midAnimatorParameters,
            BehaviorFields::AnimatorParametersConverter{}),
      Field("jumpPower", &JumpingBase::jumpPower), Field("jumpSpeed", &JumpingBase::jumpSpeed),
      Field("rotationSpeed", &JumpingBase::rotationSpeed));
  return fields;
}

const Json::Fields<Jumping>& Jumping::JsonFields() {
  using namespace Json;
  // Power, speed and rotation already come with JumpingBase; listing them again here would put the
  // same key in twice.
  static const auto fields =
      Extend<Jumping>(JumpingBase::JsonFields(), Field("jumpRadius", &Jumping::jumpRadius));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

const Json::Fields<EnemiesManager>& EnemiesManager::JsonFields() {
  using namespace Json;
  // Empty because the manager takes no values from content: its services come through
  // InjectServices and the hero through Initialize.
  static const auto fields = MakeFields<EnemiesManager>();
  return fields;
}

const Json::Fields<EnemyAnimationController>& EnemyAnimationController::JsonFields() {
  using namespace Json;
  using E = EnemyAnimationController;
  // The alias only shortens the member pointers. These keys are the member names without the
  // trailing underscore.
  static const auto fields = MakeFields<E>(
      Field("hitTriggerKey", &E::hitTriggerKey_), Field("attackTriggerKey", &E::attackTriggerKey_),
      Field("dieFlagKey", &E::dieFlagKey_), Field("animationSet", &E::animationSet_));
  return fields;
}

const Json::Fields<EnemyAttackController>& EnemyAttackController::JsonFields() {
  using namespace Json;
  // The leading underscore belongs to these keys and has to appear in the content as well.
  static const auto fields = MakeFields<EnemyAttackController>(
      Field("_aimingController", &EnemyAttackController::aimingController_),
      Field("_shootingController", &EnemyAttackController::shootingController_),
      Field("_environmentEffectController", &EnemyAttackController::environmentEffectController_));
  return fields;
}

const Json::Fields<EnemyController>& EnemyController::JsonFields() {
  using namespace Json;
  using E = EnemyController;
  // Spellings are mixed: _rigidbody has a leading underscore and moveCollider has none. They have
  // to match the content letter for letter, so don't even them out.
  static const auto fields = Extend<E>(
      CharacterController::JsonFields(), Field("_infoPanel", &E::infoPanel_),
      Field("_rigidbody", &E::rigidbody_), Field("moveCollider", &E::moveCollider_),
      Field("collisionCollider", &E::collisionCollider_), Field("ai", &E::ai_),
      Field("animationController", &E::animationController_), Field("enemySettings", &E::enemySettings_),
      Field("_collisionDamageDetector", &E::collisionDamageDetector_),
      Field("heroicViewController", &E::heroicViewController_), Field("_assetItem", &E::assetItem_),
      Field("_selectionController", &E::selectionController_), Field("_shadow", &E::shadow_));
  return fields;
}

const Json::Fields<CollisionDamageDetector>& CollisionDamageDetector::JsonFields() {
  using namespace Json;
  // The key starts with a capital, unlike the others. While enemy_ resolves to nothing, the
  // detector still starts its timer on contact but deals no damage.
  static const auto fields =
      MakeFields<CollisionDamageDetector>(Field("Enemy", &CollisionDamageDetector::enemy_));
  return fields;
}

const Json::Fields<EnemyEquipmentController>& EnemyEquipmentController::JsonFields() {
  using namespace Json;
  using E = EnemyEquipmentController;
  static const auto fields = MakeFields<E>(Field("objects", &E::objects_),
                                           Field("enemyAnimationController", &E::enemyAnimationController_));
  return fields;
}

const Json::Fields<SelectionController>& SelectionController::JsonFields() {
  using namespace Json;
  using S = SelectionController;
  // No base list is merged, so these two keys are all that this type reads.
  static const auto fields = MakeFields<S>(Field("selectionCircleExternal", &S::selectionCircleExternal_),
                                           Field("selectionPointer", &S::selectionPointer_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
