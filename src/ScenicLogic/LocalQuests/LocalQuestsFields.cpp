// The field lists of LocalQuests's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestUI.h"
#include "ScenicLogic/LocalQuests/Entities/QuestSenderAnimationController.h"
#include "ScenicLogic/LocalQuests/Entities/WaveSpawnerForLocalQuestToProtect.h"
#include "ScenicLogic/LocalQuests/LocalQuestTarget/LocalQuestTarget.h"

namespace TW::RH::ScenicLogic::LocalQuests::Entities {

// The list is a function-local static: it is built on the first call, once even with several
// threads, and later calls return the same object. The other JsonFields here work the same way.
const Json::Fields<LocalQuestSender>& LocalQuestSender::JsonFields() {
  using namespace Json;
  using S = LocalQuestSender;
  // The quoted keys are what content is written with, so a member can be renamed freely but a key
  // cannot: "_senderAnimationController" stands for senderAnimationController_.
  static const auto fields =
      MakeFields<S>(Field("id", &S::id), Field("localQuestUI", &S::localQuestUI),
                    Field("senderModel", &S::senderModel), Field("senderOutline", &S::senderOutline),
                    Field("_senderAnimationController", &S::senderAnimationController_));
  return fields;
}

const Json::Fields<LocalQuestUI>& LocalQuestUI::JsonFields() {
  using namespace Json;
  using U = LocalQuestUI;
  // Key and member are paired by hand, so a new member of the widget stays out of its JSON until
  // it gets an entry here.
  static const auto fields = MakeFields<U>(
      Field("questImage", &U::questImage), Field("activeQuest", &U::activeQuest),
      Field("passiveQuest", &U::passiveQuest), Field("awaitingQuest", &U::awaitingQuest),
      Field("taskImage", &U::taskImage), Field("taskText", &U::taskText),
      Field("questDescription", &U::questDescription), Field("timeUntilNextQuest", &U::timeUntilNextQuest));
  return fields;
}

const Json::Fields<QuestSenderAnimationController>& QuestSenderAnimationController::JsonFields() {
  using namespace Json;
  using Q = QuestSenderAnimationController;
  // Being a static member, this function may take the address of the non-public animationSet_,
  // which a free function could not.
  static const auto fields =
      MakeFields<Q>(Field("animationSet", &Q::animationSet_), Field("CompleteQuest", &Q::CompleteQuest));
  return fields;
}

const Json::Fields<ExtraQuestSenderAnimationController>& ExtraQuestSenderAnimationController::JsonFields() {
  using namespace Json;
  using E = ExtraQuestSenderAnimationController;
  // Starts from the base type's list and adds two keys, so a key added to the base reaches this
  // type too. Calling the base function, and not a static of its own, ensures that list is built
  // before it is extended.
  static const auto fields =
      Extend<E>(QuestSenderAnimationController::JsonFields(), Field("takenQuest", &E::takenQuest),
                Field("completedQuest", &E::completedQuest));
  return fields;
}

const Json::Fields<WaveSpawnerForLocalQuestToProtect>& WaveSpawnerForLocalQuestToProtect::JsonFields() {
  using namespace Json;
  using W = WaveSpawnerForLocalQuestToProtect;
  // Just the two authored values are listed. The spawned enemies, the spawning flag and the
  // injected services are run-time state and are left out.
  static const auto fields =
      MakeFields<W>(Field("id", &W::id), Field("enemySpawnPoints", &W::enemySpawnPoints));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::Entities

namespace TW::RH::ScenicLogic::LocalQuests::LocalQuestTarget {

const Json::Fields<LocalQuestTarget>& LocalQuestTarget::JsonFields() {
  using namespace Json;
  using T = LocalQuestTarget;
  // The manager and the two signal connections are absent because OnEnable sets them up anew. The
  // two switches have defaults in the class: ring on, heroic view off.
  static const auto fields = MakeFields<T>(
      Field("_enemy", &T::enemy_), Field("asset", &T::asset_), Field("heroicViewController", &T::heroicView_),
      Field("groundSelectorSceneNode", &T::groundSelector_), Field("_useGroundTarget", &T::useGroundTarget_),
      Field("_useHeroicView", &T::useHeroicView_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::LocalQuests::LocalQuestTarget
