// The JSON converters of the battle tables of the definitions (abilities, effects, stats, enemies, talents,
// loot, dungeons), compiled here once instead of in every file that reads the definitions (FieldApart in the
// containers' field lists).
#include "Common/Json/CompiledApart.h"
#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectData.h"
#include "CoreLogic/BattleLogic/BattleRewardsData.h"
#include "CoreLogic/BattleLogic/Enemies/EnemyCommonData.h"
#include "CoreLogic/BattleLogic/EngineerData.h"
#include "CoreLogic/BattleLogic/MobsTagsData.h"
#include "CoreLogic/BattleLogic/ResurrectionData.h"
#include "CoreLogic/Defaults/Data/TableBuilding.h"
#include "CoreLogic/Dungeons/Data/DungeonsDataContainer.h"
#include "CoreLogic/Loot/LootCommonData.h"
#include "CoreLogic/Stats/StatData.h"
#include "CoreLogic/Talents/TalentCommonData.h"
#include "CoreLogic/Talents/TalentProgressionData.h"

namespace TW::RH::Common::Json {

// An explicit instantiation makes the compiler emit the converter's members in this file. The
// argument must be exactly the type the field has, since another wrapper around the same row type
// is a different converter.
template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::BattleLogic::Abilities::AbilityCommonData>>;
// Effects are a table of their own, not nested in the abilities;
// `CommonData::Tables::AfterJsonRead` joins the two by ability id.
template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::BattleLogic::Abilities::AbilityEffectData>>;
template struct CompiledApartConverter<CoreLogic::Defaults::Data::RowList<CoreLogic::Stats::StatData>>;
template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::BattleLogic::Enemies::EnemyCommonData>>;
template struct CompiledApartConverter<
    CoreLogic::Defaults::Data::RowList<CoreLogic::BattleLogic::ActiveEffects::ActiveEffectData>>;
// A single optional record, not a list: the whole block is either there or absent.
template struct CompiledApartConverter<std::optional<CoreLogic::BattleLogic::EngineerData>>;
template struct CompiledApartConverter<std::optional<CoreLogic::BattleLogic::ResurrectionData>>;
template struct CompiledApartConverter<std::optional<CoreLogic::BattleLogic::BattleRewardsData>>;
// Here the list may be absent but its rows are plain values, whereas a row list can also hold null
// rows, which the code that builds the tables has to check.
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::BattleLogic::MobsTagsData>>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::Talents::TalentCommonData>>>;
template struct CompiledApartConverter<std::optional<std::vector<CoreLogic::Talents::TalentProgressionData>>>;
template struct CompiledApartConverter<std::optional<CoreLogic::Loot::LootCommonData>>;

// Taking the type from the member keeps this line in step when the member's type changes; the
// lines above spell theirs out and must be edited by hand.
template struct CompiledApartConverter<decltype(CoreLogic::Data::DungeonsDataContainer::CommonData)>;
template struct CompiledApartConverter<decltype(CoreLogic::Data::DungeonsDataContainer::dungeonRows_)>;

}  // namespace TW::RH::Common::Json
