// The field lists of Festivals's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "Engine/ObjectReference.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnter.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/FestivalMiniGameEnterAnimationController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekConfig.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/HideAndSeekRoomDependencies.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAnimationController.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectAsEnemy.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectBase.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/HideAndSeek/Hiders/HideObjectWithTrigger.h"
#include "ScenicLogic/Battle/Festivals/MiniGames/Pinata/FestivalPinataBossController.h"
#include "ScenicLogic/Battle/Festivals/RecurringEventController.h"

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames {

// The list is a static member, which is what lets it take pointers to the controller's private
// fields. The keys leave out the members' trailing underscore; a member can be renamed freely, but
// a changed key no longer matches the authored scene data.
const Json::Fields<FestivalMiniGameController>& FestivalMiniGameController::JsonFields() {
  using namespace Json;
  using C = FestivalMiniGameController;
  // The five handles before the hide-and-seek ones, like hideAndSeekEnter, point at scene objects,
  // and the controller tests each before use. hideAndSeekConfig and hideAndSeekSceneDependencies
  // are held by value, with their own field lists further down.
  static const auto fields = MakeFields<C>(
      Field("pinataEnter", &C::pinataEnter_), Field("pinataPlayerSpawnPoint", &C::pinataPlayerSpawnPoint_),
      Field("pinataExitSpawnPoint", &C::pinataExitSpawnPoint_), Field("bossPhrases", &C::bossPhrases_),
      Field("pinataBoss", &C::pinataBoss_), Field("hideAndSeekEnter", &C::hideAndSeekEnter_),
      Field("hideAndSeekConfig", &C::hideAndSeekConfig_),
      Field("hideAndSeekSceneDependencies", &C::hideAndSeekSceneDependencies_));
  return fields;
}

const Json::Fields<FestivalMiniGameEnter>& FestivalMiniGameEnter::JsonFields() {
  using namespace Json;
  using E = FestivalMiniGameEnter;
  // The last key is much longer than its member, animationController_, so the two must be matched
  // by hand when either changes. hasAnimationController is a separate authored value and is not
  // derived from that reference.
  static const auto fields = MakeFields<E>(
      Field("miniGameType", &E::miniGameType_), Field("npcVisualContainer", &E::npcVisualContainer_),
      Field("activityIcon", &E::activityIcon_), Field("hasAnimationController", &E::hasAnimationController_),
      Field("festivalMiniGameEnterAnimationController", &E::animationController_));
  return fields;
}

const Json::Fields<FestivalMiniGameEnterAnimationController>&
FestivalMiniGameEnterAnimationController::JsonFields() {
  using namespace Json;
  using A = FestivalMiniGameEnterAnimationController;
  // Both times are in milliseconds, as their keys say, and are stored without scaling. The hider's
  // animation controller further down takes its durations in seconds, so numbers can't be copied
  // from one to the other.
  static const auto fields = MakeFields<A>(
      Field("npcContainer", &A::npcContainer_), Field("animationPlayer", &A::animationPlayer_),
      Field("delayBeforeStartShowAnimationInMs", &A::delayBeforeStartShowAnimationInMs_),
      Field("animationDurationInMs", &A::animationDurationInMs_), Field("dialogText", &A::dialogText_),
      Field("dialogKey", &A::dialogKey_), Field("animationSet", &A::animationSet_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek {

const Json::Fields<HideObjectWithType>& HideObjectWithType::JsonFields() {
  using namespace Json;
  using H = HideObjectWithType;
  // This record's completeText is a field of its own, apart from the completeText that
  // HideObjectBase lists; setting one leaves the other unchanged.
  static const auto fields = MakeFields<H>(
      Field("hideObject", &H::hideObject), Field("hideAndSeekType", &H::hideAndSeekType),
      Field("festivalCurrencyReward", &H::festivalCurrencyReward), Field("completeText", &H::completeText));
  return fields;
}

const Json::Fields<HideAndSeekConfig>& HideAndSeekConfig::JsonFields() {
  using namespace Json;
  // The number of entries is the number of stages: the controller prints it after the slash in the
  // progress text and compares the saved count with it. Adding an entry therefore raises what a
  // player must find before the game counts as completed.
  static const auto fields =
      MakeFields<HideAndSeekConfig>(Field("hideObjects", &HideAndSeekConfig::hideObjects));
  return fields;
}

const Json::Fields<HideAndSeekSceneDependencies>& HideAndSeekSceneDependencies::JsonFields() {
  using namespace Json;
  // The controller hands this record to the hide-and-seek run together with the config when it
  // makes the run.
  static const auto fields =
      MakeFields<HideAndSeekSceneDependencies>(Field("rooms", &HideAndSeekSceneDependencies::rooms));
  return fields;
}

const Json::Fields<HideAndSeekRoomDependencies>& HideAndSeekRoomDependencies::JsonFields() {
  using namespace Json;
  using D = HideAndSeekRoomDependencies;
  // Default and special spawn points are two separate lists, so a point authored under one key
  // does not appear under the other.
  static const auto fields = MakeFields<D>(Field("defaultSpawnPoints", &D::defaultSpawnPoints),
                                           Field("specialSpawnPoints", &D::specialSpawnPoints));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders {

const Json::Fields<HideObjectAnimationController>& HideObjectAnimationController::JsonFields() {
  using namespace Json;
  using A = HideObjectAnimationController;
  // Durations are in seconds here, unlike the millisecond fields of the entrance's animation
  // controller.
  static const auto fields = MakeFields<A>(
      Field("animator", &A::animator_), Field("spawnDurationSec", &A::spawnDurationSec_),
      Field("destroyDurationSec", &A::destroyDurationSec_), Field("animationSet", &A::animationSet_));
  return fields;
}

const Json::Fields<HideObjectAsEnemy>& HideObjectAsEnemy::JsonFields() {
  using namespace Json;
  using H = HideObjectAsEnemy;
  // The base list is fetched by a call while this one is being built, so it is ready whichever is
  // asked for first, and the order of the definitions in the file doesn't matter. The key
  // "resultNpc" fills resultNpcTemplate_.
  static const auto fields = Extend<H>(HideObjectBase::JsonFields(), Field("id", &H::id_),
                                       Field("resultNpc", &H::resultNpcTemplate_));
  return fields;
}

const Json::Fields<HideObjectBase>& HideObjectBase::JsonFields() {
  using namespace Json;
  using H = HideObjectBase;
  // A key added, renamed or removed here changes the records of both derived hiders too, as they
  // extend this list. A derived class should therefore not reuse one of these four keys.
  static const auto fields = MakeFields<H>(
      Field("hasHideObjectAnimationController", &H::hasHideObjectAnimationController_),
      Field("hideObjectAnimationController", &H::hideObjectAnimationController_),
      Field("delayBtwAnimationHide", &H::delayBtwAnimationHide_), Field("completeText", &H::completeText_));
  return fields;
}

const Json::Fields<HideObjectWithTrigger>& HideObjectWithTrigger::JsonFields() {
  using namespace Json;
  // Adds no keys of its own, but is still needed: the return type is a list for
  // HideObjectWithTrigger, and the base's list has another type.
  static const auto fields = Extend<HideObjectWithTrigger>(HideObjectBase::JsonFields());
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::HideAndSeek::Hiders

namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::Pinata {

const Json::Fields<FestivalPinataBossController>& FestivalPinataBossController::JsonFields() {
  using namespace Json;
  using B = FestivalPinataBossController;
  // id and enemyId are independent values; neither is filled from the other.
  static const auto fields = MakeFields<B>(Field("id", &B::id_), Field("enemyId", &B::enemyId_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals::MiniGames::Pinata

namespace TW::RH::ScenicLogic::Battle::Festivals {

const Json::Fields<RecurringEventController>& RecurringEventController::JsonFields() {
  using namespace Json;
  using C = RecurringEventController;
  // The member behind "iconTimeRewardItems" is iconTimeRewardItemsPath_; the key leaves out the
  // "Path".
  static const auto fields = MakeFields<C>(Field("iconTimeRewardItems", &C::iconTimeRewardItemsPath_));
  return fields;
}

}  // namespace TW::RH::ScenicLogic::Battle::Festivals
