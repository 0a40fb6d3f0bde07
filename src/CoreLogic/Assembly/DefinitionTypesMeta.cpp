/*
 * Supplies the opening nine entries of the joined list, with CommonData at the very front.
 * Definitions::Registry calls it before the other seven functions, so a type added here shifts the
 * position of every entry that they contribute.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/Analytics/Data/AnalyticsDataContainer.h"
#include "CoreLogic/AppOpen/Data/AppOpenDataContainer.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/Dungeons/Data/DungeonsDataContainer.h"
#include "CoreLogic/MergeOfferModule/Data/MergeOfferDataContainer.h"
#include "CoreLogic/Offer/Data/OfferDataContainer.h"
#include "CoreLogic/Shop/Data/IapDataContainer.h"
#include "CoreLogic/ShopSpawn/Data/SpecialPacksDataContainer.h"
#include "CoreLogic/TamberWorks/TutorialDefinition.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

// Builds a new list on each call and hands it over by value; the registry calls it once, inside
// the initialiser of its static.
Entries MetaTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<Defaults::Data::CommonData>(),
      Registry::EntryOf<CoreLogic::Data::IapDataContainer>(),
      Registry::EntryOf<CoreLogic::Data::DungeonsDataContainer>(),
      Registry::EntryOf<TamberWorks::TutorialDefinition>(),
      Registry::EntryOf<ShopSpawn::Data::SpecialPacksDataContainer>(),
      Registry::EntryOf<Analytics::Data::AnalyticsDataContainer>(),
      Registry::EntryOf<AppOpen::Data::AppOpenDataContainer>(),
      Registry::EntryOf<Offer::Data::OfferDataContainer>(),
      Registry::EntryOf<MergeOfferModule::Data::MergeOfferDataContainer>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
