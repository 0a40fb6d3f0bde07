/*
 * Supplies the last three entries of the joined list, at positions 26 to 28 counted from zero, so
 * a type appended here lands at the very end of the registry's input.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/AdaptiveRV/Data/SimpleAdvertisingRewardSettingsData.h"
#include "CoreLogic/Heroes/Data/HeroesData.h"
#include "CoreLogic/Heroes/Data/SkinsCommonData.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries HeroTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<Heroes::Data::HeroesData>(),
      Registry::EntryOf<Heroes::Data::SkinsCommonData>(),
      Registry::EntryOf<AdaptiveRV::Data::SimpleAdvertisingRewardSettingsData>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
