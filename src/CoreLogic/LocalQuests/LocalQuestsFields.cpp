// The field lists of LocalQuests's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManagerState.h"

namespace TW::RH::CoreLogic::LocalQuests::Data {

// Extend is given the field list of Entity, so the keys declared there are not repeated here.
const Json::Fields<LocalQuestsData>& LocalQuestsData::JsonFields() {
  using namespace Json;
  using D = LocalQuestsData;
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("sender", &D::sender),
                Field("type", &D::type), Field("subject", &D::subject), Field("icon", &D::icon),
                Field("neededLevel", &D::neededLevel), Field("description", &D::description));
  return fields;
}

// The keys must match the JSON letter for letter, "expierence" included; a key changed on one side
// alone no longer meets its value.
const Json::Fields<LocalQuestsReward>& LocalQuestsReward::JsonFields() {
  using namespace Json;
  using D = LocalQuestsReward;
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("expierence", &D::expierence),
                Field("gold", &D::gold), Field("crystals", &D::crystals), Field("souls", &D::souls),
                Field("amethysts", &D::amethysts), Field("dropLoot", &D::dropLoot));
  return fields;
}

const Json::Fields<LocalQuestsToProtectPlaces>& LocalQuestsToProtectPlaces::JsonFields() {
  using namespace Json;
  using D = LocalQuestsToProtectPlaces;
  // Key and member differ here: "placeToProtectId" fills PlaceId.
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("placeToProtectId", &D::PlaceId));
  return fields;
}

const Json::Fields<WaveSpawnerData>& WaveSpawnerData::JsonFields() {
  using namespace Json;
  using D = WaveSpawnerData;
  static const auto fields =
      Extend<D>(CoreLogic::Common::Data::Entity::JsonFields(), Field("type", &D::type));
  return fields;
}

// Uses MakeFields rather than Extend, since this record is no Entity and has no id of its own.
const Json::Fields<LocalQuestsCommonData>& LocalQuestsCommonData::JsonFields() {
  using namespace Json;
  using D = LocalQuestsCommonData;
  static const auto fields =
      MakeFields<D>(Field("timeToAutoCompletingTakeQuest", &D::timeToAutoCompletingTakeQuest),
                    Field("delayBtwQuestsInSec", &D::delayBtwQuestsInSec));
  return fields;
}

const Json::Fields<LocalQuestsDataContainer>& LocalQuestsDataContainer::JsonFields() {
  using namespace Json;
  using C = LocalQuestsDataContainer;
  // The four tables are bound to the private row lists, not to the public maps, which
  // AfterJsonRead builds from them; "commonData" goes straight into its public member.
  // AfterJsonRead also resets the lists, so this field list finds no rows in them afterwards.
  static const auto fields = MakeFields<C>(
      Field("questsData", &C::questsData_), Field("questsToProtectPlaces", &C::questsToProtectPlaces_),
      Field("questsRewards", &C::questsRewards_), Field("commonData", &C::CommonData),
      Field("waveSpawnerData", &C::waveSpawnerData_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::LocalQuests::Data

namespace TW::RH::CoreLogic::LocalQuests::State {

// These keys are the save format of a giver. LastQuestCompleteTime is among them, so a rest period
// goes on across sessions, and CurrentQuestProgress keeps the counts of an unfinished quest.
const Json::Fields<SenderQuestsData>& SenderQuestsData::JsonFields() {
  using namespace Json;
  using S = SenderQuestsData;
  static const auto fields = MakeFields<S>(
      Field("AwaitingQuests", &S::AwaitingQuests), Field("CompletedQuests", &S::CompletedQuests),
      Field("CurrentQuestProgress", &S::CurrentQuestProgress), Field("SenderHash", &S::SenderHash),
      Field("LastQuestCompleteTime", &S::LastQuestCompleteTime), Field("CurrentQuestId", &S::CurrentQuestId),
      Field("IsActiveForTimer", &S::IsActiveForTimer), Field("IsActiveForLevel", &S::IsActiveForLevel));
  return fields;
}

// The map is the whole saved record. The running quest objects are not part of it; the manager
// makes them again from CurrentQuestId after a load.
const Json::Fields<LocalQuestsManagerState>& LocalQuestsManagerState::JsonFields() {
  using namespace Json;
  static const auto fields = MakeFields<LocalQuestsManagerState>(
      Field("SendersStateMap", &LocalQuestsManagerState::SendersStateMap));
  return fields;
}

}  // namespace TW::RH::CoreLogic::LocalQuests::State
