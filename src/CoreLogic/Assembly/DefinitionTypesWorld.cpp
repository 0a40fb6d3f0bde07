/*
 * Supplies five entries for records about adverts, the map, breakable objects and local quests.
 * Definitions::Registry appends them second, right after the nine meta entries, so they take
 * positions 9 to 13 counted from zero and keep the order written here.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/AdaptiveRV/Data/AdaptiveRVDataContainer.h"
#include "CoreLogic/Advertisement/BannersData/BannersDataContainer.h"
#include "CoreLogic/BreakableObjects/Data/BreakableObjectsDataContainer.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/LocationMap/LocationMapDataContainer.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries WorldTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<AdaptiveRV::Data::AdaptiveRVDataContainer>(),
      Registry::EntryOf<Advertisement::BannersData::BannersDataContainer>(),
      Registry::EntryOf<LocationMap::LocationMapDataContainer>(),
      Registry::EntryOf<BreakableObjects::Data::BreakableObjectsDataContainer>(),
      Registry::EntryOf<LocalQuests::Data::LocalQuestsDataContainer>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
