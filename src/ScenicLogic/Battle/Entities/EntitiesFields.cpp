// The field lists of Entities's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "ScenicLogic/Battle/Entities/BehaviorFields.h"
#include "ScenicLogic/Battle/Entities/MercenaryController.h"
#include "ScenicLogic/Battle/Entities/MercenaryPatrolController.h"
#include "ScenicLogic/Battle/Entities/MercenaryShopTrigger.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAI.h"
#include "ScenicLogic/Battle/Entities/PatrolmanAttackController.h"
#include "ScenicLogic/Battle/Entities/PatrolmanController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields {

const TW::RH::Common::Json::Fields<BehaviorTypeRecord>& BehaviorTypeRecord::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<BehaviorTypeRecord>(Field("type", &BehaviorTypeRecord::type));
  return fields;
}

const TW::RH::Common::Json::Fields<PatternRecord>& PatternRecord::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<PatternRecord>(Field("allBehaviors", &PatternRecord::allBehaviors));
  return fields;
}

const TW::RH::Common::Json::Fields<WeightedPatternRecord>& WeightedPatternRecord::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<WeightedPatternRecord>(
      Field("weight", &WeightedPatternRecord::weight), Field("pattern", &WeightedPatternRecord::pattern));
  return fields;
}

const TW::RH::Common::Json::Fields<EnemyAIRecord>& EnemyAIRecord::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<EnemyAIRecord>(Field("allPatterns", &EnemyAIRecord::allPatterns));
  return fields;
}

const TW::RH::Common::Json::Fields<PetAIRecord>& PetAIRecord::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<PetAIRecord>(Field("idlePattern", &PetAIRecord::idlePattern),
                                                     Field("battlePattern", &PetAIRecord::battlePattern));
  return fields;
}

const TW::RH::Common::Json::Fields<PatrolmanAIRecord>& PatrolmanAIRecord::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<PatrolmanAIRecord>(Field("patrolmanPattern", &PatrolmanAIRecord::patrolmanPattern),
                                    Field("altarPattern", &PatrolmanAIRecord::altarPattern));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::BehaviorFields

namespace TW::RH::ScenicLogic::Battle::Entities {

const TW::RH::Common::Json::Fields<MercenaryController>& MercenaryController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using M = MercenaryController;
  static const auto fields = MakeFields<M>(
      Field("mercenaryId", &M::mercenaryId),
      Field("mercenaryPatrolController", &M::mercenaryPatrolController_), Field("hudPoint", &M::hudPoint_),
      Field("headstoneModel", &M::headstoneModel_), Field("shopTriggerSceneNode", &M::shopTriggerSceneNode_));
  return fields;
}

const TW::RH::Common::Json::Fields<MercenaryPatrolController>& MercenaryPatrolController::JsonFields() {
  using namespace TW::RH::Common::Json;
  using M = MercenaryPatrolController;
  static const auto fields =
      MakeFields<M>(Field("patrolPoints", &M::patrolPoints), Field("altarPathPoints", &M::altarPathPoints),
                    Field("patrolmanTemplate", &M::patrolmanTemplate));
  return fields;
}

const TW::RH::Common::Json::Fields<MercenaryShopTrigger>& MercenaryShopTrigger::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields =
      MakeFields<MercenaryShopTrigger>(Field("mercenaryId", &MercenaryShopTrigger::mercenaryId));
  return fields;
}

const TW::RH::Common::Json::Fields<PatrolmanBehavior>& PatrolmanBehavior::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = MakeFields<PatrolmanBehavior>(
      Field("startAnimatorParameters", &PatrolmanBehavior::startAnimatorParameters,
            BehaviorFields::AnimatorParametersConverter{}),
      Field("finishAnimatorParameters", &PatrolmanBehavior::finishAnimatorParameters,
            BehaviorFields::AnimatorParametersConverter{}));
  return fields;
}

const TW::RH::Common::Json::Fields<BehaviorAimingShooting>& BehaviorAimingShooting::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<BehaviorAimingShooting>(
      PatrolmanBehavior::JsonFields(), Field("shotSequence", &BehaviorAimingShooting::shotSequence),
      Field("rotationSpeed", &BehaviorAimingShooting::rotationSpeed));
  return fields;
}

const TW::RH::Common::Json::Fields<BehaviorMoveToPoints>& BehaviorMoveToPoints::JsonFields() {
  using namespace TW::RH::Common::Json;
  static const auto fields = Extend<BehaviorMoveToPoints>(
      PatrolmanBehavior::JsonFields(), Field("delay", &BehaviorMoveToPoints::delay),
      Field("moveSpeed", &BehaviorMoveToPoints::moveSpeed),
      Field("rotationSpeed", &BehaviorMoveToPoints::rotationSpeed),
      Field("moveAllPathBeforeCallback", &BehaviorMoveToPoints::moveAllPathBeforeCallback));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities

namespace TW::RH {

const TW::RH::Common::Json::Fields<PatrolmanAttackController>& PatrolmanAttackController::JsonFields() {
  static const auto fields =
      TW::RH::Common::Json::Extend<PatrolmanAttackController>(AllyShotSequencer::JsonFields());
  return fields;
}

}  // namespace TW::RH

namespace TW::RH::ScenicLogic::Battle::Entities {

const TW::RH::Common::Json::Fields<PatrolmanController>& PatrolmanController::JsonFields() {
  using namespace TW::RH::Common::Json;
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
