// The field lists of Dungeons's records: the keys their JSON reads and writes use, in order.
#include "Common/Json/JsonFields.h"
#include "CoreLogic/Dungeons/Data/DungeonsData.h"
#include "CoreLogic/Dungeons/Data/DungeonsDataContainer.h"
#include "CoreLogic/Dungeons/DungeonsManagerState.h"

namespace TW::RH::CoreLogic::Dungeons::Data {

// The list is built on the first call and the same object is answered from then on, so the
// returned reference stays valid. The key texts must match the definitions document: renaming a
// member is free, renaming a key is not.
const Json::Fields<DungeonsCommonData>& DungeonsCommonData::JsonFields() {
  using namespace Json;
  static const auto fields =
      MakeFields<DungeonsCommonData>(Field("IncreasePercent", &DungeonsCommonData::IncreasePercent),
                                     Field("DecreasePercent", &DungeonsCommonData::DecreasePercent),
                                     Field("MinPercent", &DungeonsCommonData::MinPercent));
  return fields;
}

const Json::Fields<DungeonsData>& DungeonsData::JsonFields() {
  using namespace Json;
  // The fields of Entity come first and the two of the dungeon are added to them, so a key added
  // to Entity reaches the dungeon rows without a change here.
  static const auto fields =
      Extend<DungeonsData>(Common::Data::Entity::JsonFields(), Field("Cooldown", &DungeonsData::Cooldown),
                           Field("DecreaseStatsOnFail", &DungeonsData::DecreaseStatsOnFail));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Dungeons::Data

namespace TW::RH::CoreLogic::Dungeons {

// These keys are written into players' saves; a renamed key no longer matches the saves that
// exist.
const Json::Fields<DungeonState>& DungeonState::JsonFields() {
  using namespace Json;
  using S = DungeonState;
  static const auto fields =
      MakeFields<S>(Field("Id", &S::Id), Field("LastActivationTime", &S::LastActivationTime),
                    Field("Multiplier", &S::Multiplier), Field("CompletingCount", &S::CompletingCount),
                    Field("ShowedTeaserNextDifficulty", &S::ShowedTeaserNextDifficulty),
                    Field("EverPassed", &S::EverPassed));
  return fields;
}

const Json::Fields<DungeonsManagerState>& DungeonsManagerState::JsonFields() {
  using namespace Json;
  using S = DungeonsManagerState;
  // The entries are a list, not a map: each carries its own Id, which TryGetDungeonState searches
  // for.
  static const auto fields = MakeFields<S>(Field("CurrentDungeonId", &S::CurrentDungeonId),
                                           Field("DungeonsStates", &S::DungeonsStates));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Dungeons

namespace TW::RH::CoreLogic::Data {

const Json::Fields<DungeonsDataContainer>& DungeonsDataContainer::JsonFields() {
  using namespace Json;
  using C = DungeonsDataContainer;
  // "dungeonsData" is read into the private row list, not into Dungeons; AfterJsonRead builds the
  // map from it.
  static const auto fields =
      MakeFields<C>(FieldApart("commonData", &C::CommonData), FieldApart("dungeonsData", &C::dungeonRows_));
  return fields;
}

}  // namespace TW::RH::CoreLogic::Data
