// The field lists of Enemies's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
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

const TW::RH::Common::Json::Fields<AimEnemyBehavior>& AimEnemyBehavior::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<AimEnemyBehavior>(
      EnemyBehavior::JsonFields(), Field("attackRange", &AimEnemyBehavior::attackRange),
      Field("rotationSpeed", &AimEnemyBehavior::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<Aiming>& Aiming::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      Extend<Aiming>(AimEnemyBehavior::JsonFields(), Field("duration", &Aiming::duration));
  return fields;
}

const TW::RH::Common::Json::Fields<AimingJump>& AimingJump::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      Extend<AimingJump>(AimEnemyBehavior::JsonFields(), Field("jumpRadius", &AimingJump::jumpRadius));
  return fields;
}

const TW::RH::Common::Json::Fields<AimingWithLine>& AimingWithLine::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      Extend<AimingWithLine>(AimEnemyBehavior::JsonFields(), Field("duration", &AimingWithLine::duration),
                             Field("delayToDisable", &AimingWithLine::delayToDisable),
                             Field("updateTargetPosition", &AimingWithLine::updateTargetPosition),
                             Field("aimingLineSequence", &AimingWithLine::aimingLineSequencePath));
  return fields;
}

const TW::RH::Common::Json::Fields<ChargeBehavior>& ChargeBehavior::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      Extend<ChargeBehavior>(AttackEnemyBehavior::JsonFields(), Field("speed", &ChargeBehavior::speed),
                             Field("moveDuration", &ChargeBehavior::moveDuration));
  return fields;
}

const TW::RH::Common::Json::Fields<SpawnEffectAttack>& SpawnEffectAttack::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<SpawnEffectAttack>(
      AttackEnemyBehavior::JsonFields(), Field("playSoundOnStart", &SpawnEffectAttack::playSoundOnStart),
      Field("sequence", &SpawnEffectAttack::sequencePath));
  return fields;
}

const TW::RH::Common::Json::Fields<CollisionAttack>& CollisionAttack::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<CollisionAttack>(
      AttackEnemyBehavior::JsonFields(), Field("startDelay", &CollisionAttack::startDelay),
      Field("duration", &CollisionAttack::duration), Field("finishDelay", &CollisionAttack::finishDelay),
      Field("effect", &CollisionAttack::effect),
      // Older content writes the emitter under its first spelling; the newer key wins.
      Field("emmiterId", &CollisionAttack::emitterId), Field("emitterId", &CollisionAttack::emitterId));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyBehavior>& EnemyBehavior::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<EnemyBehavior>(Field("startAnimatorParameters", &EnemyBehavior::startAnimatorParameters,
                                      BehaviorFields::AnimatorParametersConverter{}),
                                Field("finishAnimatorParameters", &EnemyBehavior::finishAnimatorParameters,
                                      BehaviorFields::AnimatorParametersConverter{}));
  return fields;
}

const TW::RH::Common::Json::Fields<JumpingBase>& JumpingBase::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<JumpingBase>(
      MoveEnemyBehavior::JsonFields(),
      Field("midAnimatorParameters", &JumpingBase::midAnimatorParameters,
            BehaviorFields::AnimatorParametersConverter{}),
      Field("jumpPower", &JumpingBase::jumpPower), Field("jumpSpeed", &JumpingBase::jumpSpeed),
      Field("rotationSpeed", &JumpingBase::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<Jumping>& Jumping::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      Extend<Jumping>(JumpingBase::JsonFields(), Field("jumpRadius", &Jumping::jumpRadius));
  return fields;
}

const TW::RH::Common::Json::Fields<Idle>& Idle::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<Idle>(EnemyBehavior::JsonFields(), Field("Duration", &Idle::Duration));
  return fields;
}

const TW::RH::Common::Json::Fields<MoveEnemyBehavior>& MoveEnemyBehavior::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<MoveEnemyBehavior>(
      EnemyBehavior::JsonFields(),
      Field("EndOfMoveCondition", &MoveEnemyBehavior::endOfMoveCondition,
            EnumByName(kEndOfMoveConditionNames)),
      Field("duration", &MoveEnemyBehavior::duration), Field("radius", &MoveEnemyBehavior::radius));
  return fields;
}

const TW::RH::Common::Json::Fields<NavigationMovement>& NavigationMovement::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<NavigationMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &NavigationMovement::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<IgnoreObstacleMovement>& IgnoreObstacleMovement::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<IgnoreObstacleMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &IgnoreObstacleMovement::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<RandomMovement>& RandomMovement::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<RandomMovement>(MoveEnemyBehavior::JsonFields(),
                                                    Field("rotationSpeed", &RandomMovement::rotationSpeed),
                                                    Field("randomRadius", &RandomMovement::randomRadius));
  return fields;
}

const TW::RH::Common::Json::Fields<ToPlayerPositionMovement>& ToPlayerPositionMovement::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<ToPlayerPositionMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &ToPlayerPositionMovement::rotationSpeed),
      Field("speed", &ToPlayerPositionMovement::speed));
  return fields;
}

const TW::RH::Common::Json::Fields<BackwardMovement>& BackwardMovement::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      Extend<BackwardMovement>(MoveEnemyBehavior::JsonFields(), Field("speed", &BackwardMovement::speed));
  return fields;
}

const TW::RH::Common::Json::Fields<DiagonalMovement>& DiagonalMovement::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<DiagonalMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &DiagonalMovement::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<Teleporting>& Teleporting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<Teleporting>(
      MoveEnemyBehavior::JsonFields(), Field("teleportRadius", &Teleporting::teleportRadius),
      Field("startDelay", &Teleporting::startDelay), Field("finishDelay", &Teleporting::finishDelay),
      Field("fxStartDelay", &Teleporting::fxStartDelay), Field("fxFinishDelay", &Teleporting::fxFinishDelay));
  return fields;
}

const TW::RH::Common::Json::Fields<ShootingEnemyBehavior>& ShootingEnemyBehavior::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<ShootingEnemyBehavior>(
      AttackEnemyBehavior::JsonFields(), Field("shotSequence", &ShootingEnemyBehavior::shotSequence));
  return fields;
}

const TW::RH::Common::Json::Fields<AimingShooting>& AimingShooting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<AimingShooting>(ShootingEnemyBehavior::JsonFields(),
                                                    Field("rotationSpeed", &AimingShooting::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<MoveToPlayerShooting>& MoveToPlayerShooting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<MoveToPlayerShooting>(
      ShootingEnemyBehavior::JsonFields(), Field("rotationSpeed", &MoveToPlayerShooting::rotationSpeed),
      Field("speed", &MoveToPlayerShooting::speed));
  return fields;
}

const TW::RH::Common::Json::Fields<MoveToRandomShooting>& MoveToRandomShooting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<MoveToRandomShooting>(
      ShootingEnemyBehavior::JsonFields(), Field("radius", &MoveToRandomShooting::radius),
      Field("rotationSpeed", &MoveToRandomShooting::rotationSpeed),
      Field("speed", &MoveToRandomShooting::speed),
      Field("randomRadius", &MoveToRandomShooting::randomRadius));
  return fields;
}

const TW::RH::Common::Json::Fields<ComplexMoveToPlayerShooting>& ComplexMoveToPlayerShooting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<ComplexMoveToPlayerShooting>(
      ShootingEnemyBehavior::JsonFields(),
      Field("rotationSpeed", &ComplexMoveToPlayerShooting::rotationSpeed),
      Field("speed", &ComplexMoveToPlayerShooting::speed),
      Field("behaviorUpdateType", &ComplexMoveToPlayerShooting::behaviorUpdateType,
            EnumByName(kBehaviorUpdateTypeNames)),
      Field("nextBehaviourIfInSqrDistance", &ComplexMoveToPlayerShooting::nextBehaviourIfInSqrDistance),
      Field("behaviourDuration", &ComplexMoveToPlayerShooting::behaviourDuration),
      Field("sqrCloseDistance", &ComplexMoveToPlayerShooting::sqrCloseDistance),
      Field("sqrSuperCloseDistance", &ComplexMoveToPlayerShooting::sqrSuperCloseDistance),
      Field("minMaxTimeToOneDirectionSec", &ComplexMoveToPlayerShooting::minMaxTimeToOneDirectionSec,
            BehaviorFields::PairConverter{}),
      Field("isLeftDirection", &ComplexMoveToPlayerShooting::isLeftDirection),
      Field("minMaxTimeToChangeDirectionOffsetSec",
            &ComplexMoveToPlayerShooting::minMaxTimeToChangeDirectionOffsetSec,
            BehaviorFields::PairConverter{}),
      Field("offsetMultiplier", &ComplexMoveToPlayerShooting::offsetMultiplier,
            BehaviorFields::PairConverter{}));
  return fields;
}

const TW::RH::Common::Json::Fields<RotationMoveToPlayerShooting>& RotationMoveToPlayerShooting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<RotationMoveToPlayerShooting>(
      ShootingEnemyBehavior::JsonFields(), Field("duration", &RotationMoveToPlayerShooting::duration),
      Field("speed", &RotationMoveToPlayerShooting::speed),
      Field("rotationCount", &RotationMoveToPlayerShooting::rotationCount));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

const TW::RH::Common::Json::Fields<EnemiesManager>& EnemiesManager::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<EnemiesManager>();
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyAnimationController>& EnemyAnimationController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using E = EnemyAnimationController;
  static const auto fields = MakeFields<E>(
      Field("hitTriggerKey", &E::hitTriggerKey_), Field("attackTriggerKey", &E::attackTriggerKey_),
      Field("dieFlagKey", &E::dieFlagKey_), Field("animationSet", &E::animationSet_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyAttackController>& EnemyAttackController::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<EnemyAttackController>(
      Field("_aimingController", &EnemyAttackController::aimingController_),
      Field("_shootingController", &EnemyAttackController::shootingController_),
      Field("_environmentEffectController", &EnemyAttackController::environmentEffectController_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyController>& EnemyController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using E = EnemyController;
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

const TW::RH::Common::Json::Fields<CollisionDamageDetector>& CollisionDamageDetector::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<CollisionDamageDetector>(Field("Enemy", &CollisionDamageDetector::enemy_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyEquipmentController>& EnemyEquipmentController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using E = EnemyEquipmentController;
  static const auto fields = MakeFields<E>(Field("objects", &E::objects_),
                                           Field("enemyAnimationController", &E::enemyAnimationController_));
  return fields;
}

const TW::RH::Common::Json::Fields<WeaponParticleSystem>& WeaponParticleSystem::JsonFields() {
  using namespace TW::RH::Common::Json;
  using W = WeaponParticleSystem;
  static const auto fields = MakeFields<W>(
      Field("weaponType", &W::weaponType,
            EnumByName(TW::RH::Common::EnumNameTable<CoreLogic::Equipment::WeaponType>::kNames)),
      Field("particleSystem", &W::particleSystem));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyUniqueFxController>& EnemyUniqueFxController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using U = EnemyUniqueFxController;
  static const auto fields = MakeFields<U>(
      Field("damageEffectDelay", &U::damageEffectDelay_), Field("damageEffect", &U::damageEffect_),
      Field("weaponEffectDelay", &U::weaponEffectDelay_), Field("weaponEffects", &U::weaponEffects_),
      Field("corpseDestroy", &U::corpseDestroy_), Field("dividing", &U::dividing_), Field("shot", &U::shot_),
      Field("teleportStart", &U::teleportStart_), Field("teleportFinish", &U::teleportFinish_),
      Field("teleportWait", &U::teleportWait_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyFxController>& EnemyFxController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using E = EnemyFxController;
  static const auto fields = MakeFields<E>(
      Field("damageEffectDelay", &E::damageEffectDelay_), Field("damageEffect", &E::damageEffect_),
      Field("auraParticles", &E::auraParticles_), Field("moveParticles", &E::moveParticles_),
      Field("attackAurasParticles", &E::attackAurasParticles_),
      Field("deathAurasParticles", &E::deathAurasParticles_),
      Field("isRandomDeathAura", &E::isRandomDeathAura_),
      Field("mainSkinnedRenderers", &E::mainSkinnedRenderers_),
      Field("mainMeshRenderers", &E::mainMeshRenderers_), Field("dieDelayTime", &E::dieDelayTime_),
      Field("disolveStartValue", &E::disolveStartValue_), Field("disolveValue", &E::disolveValue_),
      Field("disolveTime", &E::disolveTime_), Field("disolveTimeDelay", &E::disolveTimeDelay_),
      Field("rimeHitDuration", &E::rimeHitDuration_), Field("rimHitDelay", &E::rimHitDelay_),
      Field("unique", &E::unique_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyHeroicViewController>& EnemyHeroicViewController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using H = EnemyHeroicViewController;
  static const auto fields =
      MakeFields<H>(Field("materialRenderer", &H::materialRenderer_), Field("heroicVFX", &H::heroicVFX_),
                    Field("heroicTransformation", &H::heroicTransformation_));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemySettings>& EnemySettings::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = EnemySettings;
  static const auto fields = MakeFields<S>(
      Field("knockBackMultiplier", &S::knockBackMultiplier),
      Field("healthBarType", &S::healthBarType, EnumByName(kHealthBarTypeNames)), Field("isBoss", &S::isBoss),
      Field("isHeroic", &S::isHeroic), Field("isDividing", &S::isDividing),
      Field("isCallMinions", &S::isCallMinions), Field("isHideHpBar", &S::isHideHpBar),
      Field("dividingResultEnemiesId", &S::dividingResultEnemiesId));
  return fields;
}

const TW::RH::Common::Json::Fields<SelectionController>& SelectionController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using S = SelectionController;
  static const auto fields = MakeFields<S>(Field("selectionCircleExternal", &S::selectionCircleExternal_),
                                           Field("selectionPointer", &S::selectionPointer_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
