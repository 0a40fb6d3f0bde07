/*
 * Supplies three entries, for stat upgrades, mercenaries and the level track.
 * Definitions::Registry appends them seventh, between the event and hero lists, at positions 23 to
 * 25 counted from zero.
 */
#include "CoreLogic/Assembly/DefinitionTypes.h"

#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsDataContainer.h"
#include "CoreLogic/Characters/Data/ProgressionData.h"
#include "CoreLogic/Mercenary/Data/MercenaryDataContainer.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

Entries ProgressionTypes() {
  using Registry = Json::TypeRegistry<Defaults::Data::IDefinition>;
  return {
      Registry::EntryOf<BattleLogic::UpgradeStats::UpgradeStatsDataContainer>(),
      Registry::EntryOf<Mercenary::Data::MercenaryDataContainer>(),
      Registry::EntryOf<Characters::Data::ProgressionData>(),
  };
}

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
