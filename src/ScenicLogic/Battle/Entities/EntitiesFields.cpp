// The field lists of Entities's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Entities/BehaviorFields.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/MovementBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/ShootingBehaviors.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyFxController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemySettings.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"
#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAI.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"
#include "ScenicLogic/Battle/Shooting/AssetReferenceConverter.h"

namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields {

// The list is a function-local static: the first call builds it and later calls return the same
// object by reference. The other lists here are built the same way. Because a list is reached
// through a function, one list can start from another, as the Extend calls below do, without
// depending on the order in which static objects of different source files are initialised.
const Json::Fields<BehaviorTypeRecord>& BehaviorTypeRecord::JsonFields() {
  using namespace Json;
  // The string is the key in the JSON and the member pointer is where the value goes. The two are
  // independent: renaming the member leaves existing content readable, while changing the string
  // breaks it.
  static const auto fields = MakeFields<BehaviorTypeRecord>(Field("type", &BehaviorTypeRecord::type));
  return fields;
}

// A pattern is written as an object with one key, so further settings can be added beside the
// behaviors without changing the shape of existing content.
const Json::Fields<PatternRecord>& PatternRecord::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<PatternRecord>(Field("allBehaviors", &PatternRecord::allBehaviors));
  return fields;
}

// The weight stands beside the pattern, not inside it: PatternRecord has no weight key, so the
// same pattern shape serves with a weight or without one.
const Json::Fields<WeightedPatternRecord>& WeightedPatternRecord::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<WeightedPatternRecord>(
      Field("weight", &WeightedPatternRecord::weight), Field("pattern", &WeightedPatternRecord::pattern));
  return fields;
}

// An enemy keeps its patterns together under one key, unlike the pet and patrolman records below,
// which give each pattern a key of its own.
const Json::Fields<EnemyAIRecord>& EnemyAIRecord::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<EnemyAIRecord>(Field("allPatterns", &EnemyAIRecord::allPatterns));
  return fields;
}

// The two patterns are told apart by key, so their order in the JSON carries no meaning and no
// weight is written at this level.
const Json::Fields<PetAIRecord>& PetAIRecord::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<PetAIRecord>(Field("idlePattern", &PetAIRecord::idlePattern),
                                                     Field("battlePattern", &PetAIRecord::battlePattern));
  return fields;
}

// The two keys match by name the two behaviours MercenaryPatrolController gives a patrolman,
// SetPatrolmanBehaviour and SetAltarBehaviour.
const Json::Fields<PatrolmanAIRecord>& PatrolmanAIRecord::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<PatrolmanAIRecord>(Field("patrolmanPattern", &PatrolmanAIRecord::patrolmanPattern),
                                    Field("altarPattern", &PatrolmanAIRecord::altarPattern));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields

namespace TW::RH::ScenicLogic::Battle::Entities {

// The list can point at private members because JsonFields belongs to the class. The manager, the
// state pointer, the label and the altar flag are left out on purpose of content:
// MercenaryController.cpp fills them while the game runs, so they must not be expected in the
// JSON.
const Json::Fields<MercenaryController>& MercenaryController::JsonFields() {
  using namespace Json;
  using M = MercenaryController;
  static const auto fields = MakeFields<M>(
      Field("mercenaryId", &M::mercenaryId),
      Field("mercenaryPatrolController", &M::mercenaryPatrolController_), Field("hudPoint", &M::hudPoint_),
      Field("headstoneModel", &M::headstoneModel_), Field("shopTriggerSceneNode", &M::shopTriggerSceneNode_));
  return fields;
}

// Points() keeps the order of both point lists, so their order in the JSON is the order handed to
// the patrolman. An empty patrolmanTemplate makes CreatePatrolman log an error and return null.
const Json::Fields<MercenaryPatrolController>& MercenaryPatrolController::JsonFields() {
  using namespace Json;
  using M = MercenaryPatrolController;
  static const auto fields =
      MakeFields<M>(Field("patrolPoints", &M::patrolPoints), Field("altarPathPoints", &M::altarPathPoints),
                    Field("patrolmanTemplate", &M::patrolmanTemplate));
  return fields;
}

// The key is the same as in MercenaryController, but the value is separate: nothing in either list
// ties the two, so content has to give the id in both places.
const Json::Fields<MercenaryShopTrigger>& MercenaryShopTrigger::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<MercenaryShopTrigger>(Field("mercenaryId", &MercenaryShopTrigger::mercenaryId));
  return fields;
}

// This is the base list for the two patrolman behaviours below. Both fields name
// AnimatorParametersConverter explicitly; the converter is chosen per field, so another field of
// this kind has to name it as well.
const Json::Fields<PatrolmanBehavior>& PatrolmanBehavior::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<PatrolmanBehavior>(
      Field("startAnimatorParameters", &PatrolmanBehavior::startAnimatorParameters,
            BehaviorFields::AnimatorParametersConverter{}),
      Field("finishAnimatorParameters", &PatrolmanBehavior::finishAnimatorParameters,
            BehaviorFields::AnimatorParametersConverter{}));
  return fields;
}

// Extend starts from the PatrolmanBehavior list and adds to it, giving four keys here: the two
// animator keys, shotSequence and rotationSpeed. A key added to the base list reaches this one
// with no edit here.
const Json::Fields<BehaviorAimingShooting>& BehaviorAimingShooting::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<BehaviorAimingShooting>(
      PatrolmanBehavior::JsonFields(), Field("shotSequence", &BehaviorAimingShooting::shotSequence),
      Field("rotationSpeed", &BehaviorAimingShooting::rotationSpeed));
  return fields;
}

// rotationSpeed is this class's own member, as it is in BehaviorAimingShooting; it does not come
// from the shared base, so a change to one of the two leaves the other as it was.
const Json::Fields<BehaviorMoveToPoints>& BehaviorMoveToPoints::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<BehaviorMoveToPoints>(
      PatrolmanBehavior::JsonFields(), Field("delay", &BehaviorMoveToPoints::delay),
      Field("moveSpeed", &BehaviorMoveToPoints::moveSpeed),
      Field("rotationSpeed", &BehaviorMoveToPoints::rotationSpeed),
      Field("moveAllPathBeforeCallback", &BehaviorMoveToPoints::moveAllPathBeforeCallback));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities

namespace TW::RH {

// The class sits in TW::RH, outside ScenicLogic, so the Json names are spelled out in full instead
// of coming from a using directive.
const TW::RH::Common::Json::Fields<PatrolmanAttackController>& PatrolmanAttackController::JsonFields() {
  // Extend is given no fields of its own: the keys are those of AllyShotSequencer, but the list is
  // typed for PatrolmanAttackController. A field added to this class stays out of the JSON until
  // it is listed here.
  static const auto fields =
      TW::RH::Common::Json::Extend<PatrolmanAttackController>(AllyShotSequencer::JsonFields());
  return fields;
}

}  // namespace TW::RH

namespace TW::RH::ScenicLogic::Battle::Entities {

// Two key styles meet here: ai and animationController are plain, while the other seven start with
// an underscore. The members carry theirs at the end, so attackRange_ is read from _attackRange.
// Keep the strings as they are, or existing content no longer matches.
const Json::Fields<PatrolmanController>& PatrolmanController::JsonFields() {
  using namespace Json;
  using P = PatrolmanController;
  static const auto fields = Extend<P>(
      CharacterController::JsonFields(), Field("ai", &P::ai_),
      Field("animationController", &P::animationController_), Field("_attackRange", &P::attackRange_),
      Field("_ghostSkin", &P::ghostSkin_), Field("_slaveSkin", &P::slaveSkin_),
      Field("_ghostEffect", &P::ghostEffect_), Field("_reincarnationEffect", &P::reincarnationEffect_),
      Field("_assetItem", &P::assetItem_), Field("_rigidbody", &P::rigidbody_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {

// The key has a capital D, unlike the duration key of MoveEnemyBehavior below; keep each spelling
// as it stands.
const Json::Fields<Idle>& Idle::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<Idle>(EnemyBehavior::JsonFields(), Field("Duration", &Idle::Duration));
  return fields;
}

// This is the shared base of the movement lists below. The end condition is converted by
// enumerator name, so reordering the enumerators leaves content valid while renaming one does not.
// Its key starts with a capital although the member does not.
const Json::Fields<MoveEnemyBehavior>& MoveEnemyBehavior::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<MoveEnemyBehavior>(
      EnemyBehavior::JsonFields(),
      Field("EndOfMoveCondition", &MoveEnemyBehavior::endOfMoveCondition, EnumByName<EndOfMoveCondition>()),
      Field("duration", &MoveEnemyBehavior::duration), Field("radius", &MoveEnemyBehavior::radius));
  return fields;
}

// rotationSpeed is listed by each movement that has it, not by MoveEnemyBehavior, so
// BackwardMovement and Teleporting add no such key.
const Json::Fields<NavigationMovement>& NavigationMovement::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<NavigationMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &NavigationMovement::rotationSpeed));
  return fields;
}

// The keys equal those of NavigationMovement, yet the list cannot be shared: it is typed by class
// and points at this class's own member.
const Json::Fields<IgnoreObstacleMovement>& IgnoreObstacleMovement::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<IgnoreObstacleMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &IgnoreObstacleMovement::rotationSpeed));
  return fields;
}

// randomRadius is separate from the radius that comes from MoveEnemyBehavior. Both keys can stand
// in one record, and each fills its own member.
const Json::Fields<RandomMovement>& RandomMovement::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<RandomMovement>(MoveEnemyBehavior::JsonFields(),
                                                    Field("rotationSpeed", &RandomMovement::rotationSpeed),
                                                    Field("randomRadius", &RandomMovement::randomRadius));
  return fields;
}

// speed is added here because the base list has none; NavigationMovement, for one, adds only its
// rotation speed.
const Json::Fields<ToPlayerPositionMovement>& ToPlayerPositionMovement::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<ToPlayerPositionMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &ToPlayerPositionMovement::rotationSpeed),
      Field("speed", &ToPlayerPositionMovement::speed));
  return fields;
}

const Json::Fields<BackwardMovement>& BackwardMovement::JsonFields() {
  using namespace Json;
  static const auto fields =
      Extend<BackwardMovement>(MoveEnemyBehavior::JsonFields(), Field("speed", &BackwardMovement::speed));
  return fields;
}

// Like the other movements, this one extends MoveEnemyBehavior directly, so keys added to
// NavigationMovement do not appear here.
const Json::Fields<DiagonalMovement>& DiagonalMovement::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<DiagonalMovement>(
      MoveEnemyBehavior::JsonFields(), Field("rotationSpeed", &DiagonalMovement::rotationSpeed));
  return fields;
}

// The two fx delays have keys of their own beside startDelay and finishDelay, so changing one pair
// in content does not move the other. teleportRadius is likewise distinct from the inherited
// radius.
const Json::Fields<Teleporting>& Teleporting::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<Teleporting>(
      MoveEnemyBehavior::JsonFields(), Field("teleportRadius", &Teleporting::teleportRadius),
      Field("startDelay", &Teleporting::startDelay), Field("finishDelay", &Teleporting::finishDelay),
      Field("fxStartDelay", &Teleporting::fxStartDelay), Field("fxFinishDelay", &Teleporting::fxFinishDelay));
  return fields;
}

// The shooting lists build on AttackEnemyBehavior, not on MoveEnemyBehavior. That is why
// MoveToRandomShooting lists a radius and RotationMoveToPlayerShooting a duration of their own,
// even though the movement base has keys of the same names.
const Json::Fields<ShootingEnemyBehavior>& ShootingEnemyBehavior::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<ShootingEnemyBehavior>(
      AttackEnemyBehavior::JsonFields(), Field("shotSequence", &ShootingEnemyBehavior::shotSequence));
  return fields;
}

// The first call here runs down the chain: it asks for the ShootingEnemyBehavior list, which in
// turn asks for that of AttackEnemyBehavior, so the base lists are complete before this one is
// made.
const Json::Fields<AimingShooting>& AimingShooting::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<AimingShooting>(ShootingEnemyBehavior::JsonFields(),
                                                    Field("rotationSpeed", &AimingShooting::rotationSpeed));
  return fields;
}

// These are the two keys ToPlayerPositionMovement adds, but on the shooting base, so the record
// also carries shotSequence.
const Json::Fields<MoveToPlayerShooting>& MoveToPlayerShooting::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<MoveToPlayerShooting>(
      ShootingEnemyBehavior::JsonFields(), Field("rotationSpeed", &MoveToPlayerShooting::rotationSpeed),
      Field("speed", &MoveToPlayerShooting::speed));
  return fields;
}

// radius and randomRadius are two different members here as well; in RandomMovement the first of
// them is inherited, here both are listed.
const Json::Fields<MoveToRandomShooting>& MoveToRandomShooting::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<MoveToRandomShooting>(
      ShootingEnemyBehavior::JsonFields(), Field("radius", &MoveToRandomShooting::radius),
      Field("rotationSpeed", &MoveToRandomShooting::rotationSpeed),
      Field("speed", &MoveToRandomShooting::speed),
      Field("randomRadius", &MoveToRandomShooting::randomRadius));
  return fields;
}

// Eleven keys are added to the shooting base. The spelling varies between behaviorUpdateType and
// behaviourDuration or nextBehaviourIfInSqrDistance; each string must stay as it is for content to
// match.
const Json::Fields<ComplexMoveToPlayerShooting>& ComplexMoveToPlayerShooting::JsonFields() {
  using namespace Json;
  // Three fields go through PairConverter: the two minMax times and offsetMultiplier.
  // behaviorUpdateType is converted by enumerator name, and the remaining fields use the default
  // conversion for their type.
  static const auto fields = Extend<ComplexMoveToPlayerShooting>(
      ShootingEnemyBehavior::JsonFields(),
      Field("rotationSpeed", &ComplexMoveToPlayerShooting::rotationSpeed),
      Field("speed", &ComplexMoveToPlayerShooting::speed),
      Field("behaviorUpdateType", &ComplexMoveToPlayerShooting::behaviorUpdateType,
            EnumByName<BehaviorUpdateType>()),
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

// Unlike the other moving shooters above, this one adds no rotationSpeed; it lists a duration and
// a rotationCount instead.
const Json::Fields<RotationMoveToPlayerShooting>& RotationMoveToPlayerShooting::JsonFields() {
  using namespace Json;
  static const auto fields = Extend<RotationMoveToPlayerShooting>(
      ShootingEnemyBehavior::JsonFields(), Field("duration", &RotationMoveToPlayerShooting::duration),
      Field("speed", &RotationMoveToPlayerShooting::speed),
      Field("rotationCount", &RotationMoveToPlayerShooting::rotationCount));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {

// The weapon type is converted by enumerator name. The enum belongs to CoreLogic, so renaming a
// weapon type there also changes what this key accepts.
const Json::Fields<WeaponParticleSystem>& WeaponParticleSystem::JsonFields() {
  using namespace Json;
  using W = WeaponParticleSystem;
  static const auto fields =
      MakeFields<W>(Field("weaponType", &W::weaponType, EnumByName<CoreLogic::Equipment::WeaponType>()),
                    Field("particleSystem", &W::particleSystem));
  return fields;
}

// damageEffectDelay and damageEffect also appear in EnemyFxController. The two lists are separate
// and fill separate members, so a value given in one is not copied to the other by these lists.
const Json::Fields<EnemyUniqueFxController>& EnemyUniqueFxController::JsonFields() {
  using namespace Json;
  using U = EnemyUniqueFxController;
  static const auto fields = MakeFields<U>(
      Field("damageEffectDelay", &U::damageEffectDelay_), Field("damageEffect", &U::damageEffect_),
      Field("weaponEffectDelay", &U::weaponEffectDelay_), Field("weaponEffects", &U::weaponEffects_),
      Field("corpseDestroy", &U::corpseDestroy_), Field("dividing", &U::dividing_), Field("shot", &U::shot_),
      Field("teleportStart", &U::teleportStart_), Field("teleportFinish", &U::teleportFinish_),
      Field("teleportWait", &U::teleportWait_));
  return fields;
}

// Some spellings are uneven, such as the disolve keys and rimeHitDuration beside rimHitDelay. They
// match the member names, but it is the strings that content depends on, so a tidy-up of the
// members must leave them alone.
const Json::Fields<EnemyFxController>& EnemyFxController::JsonFields() {
  using namespace Json;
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

// heroicVFX keeps its capitals in the key; the other two keys differ from their members only by
// the trailing underscore.
const Json::Fields<EnemyHeroicViewController>& EnemyHeroicViewController::JsonFields() {
  using namespace Json;
  using H = EnemyHeroicViewController;
  static const auto fields =
      MakeFields<H>(Field("materialRenderer", &H::materialRenderer_), Field("heroicVFX", &H::heroicVFX_),
                    Field("heroicTransformation", &H::heroicTransformation_));
  return fields;
}

// healthBarType is converted by enumerator name, the rest by the default for their type.
// isDividing and dividingResultEnemiesId are independent keys: this list does not check that one
// is given with the other.
const Json::Fields<EnemySettings>& EnemySettings::JsonFields() {
  using namespace Json;
  using S = EnemySettings;
  static const auto fields = MakeFields<S>(
      Field("knockBackMultiplier", &S::knockBackMultiplier),
      Field("healthBarType", &S::healthBarType, EnumByName<HealthBarType>()), Field("isBoss", &S::isBoss),
      Field("isHeroic", &S::isHeroic), Field("isDividing", &S::isDividing),
      Field("isCallMinions", &S::isCallMinions), Field("isHideHpBar", &S::isHideHpBar),
      Field("dividingResultEnemiesId", &S::dividingResultEnemiesId));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies
