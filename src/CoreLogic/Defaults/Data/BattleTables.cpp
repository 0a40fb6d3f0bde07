// The JSON converters of the battle tables of the definitions (abilities, effects, stats, enemies, talents,
// loot, dungeons), compiled here once instead of in every file that reads the definitions (FieldApart in the
// containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/Data/DungeonsDataContainer.h"
#include "CoreLogic/Defaults/Data/CommonData.h"

namespace TW::RH::Common::Json {

template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::abilityRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::effectRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::statRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::enemyRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::activeEffectRows_)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::EngineerData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::ResurrectionData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::BattleRewardsData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::MobsTagsData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::Talents)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::TalentsProgression)>;
template struct CompiledApartConverter<decltype(CoreLogic::Defaults::Data::CommonData::LootData)>;

template struct CompiledApartConverter<decltype(CoreLogic::Data::DungeonsDataContainer::CommonData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::DungeonsDataContainer::dungeonRows_)>;

}  // namespace TW::RH::Common::Json
