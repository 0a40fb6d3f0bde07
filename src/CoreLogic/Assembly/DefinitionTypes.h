// The definition record types, in eight lists compiled apart (each record's reads are heavy), which
// Definitions::Registry joins in this order.
#pragma once

#include <vector>

#include "Common/Json/TypeRegistry.h"
#include "CoreLogic/Defaults/Data/IDefinition.h"

namespace TW::RH::CoreLogic::Common::DefinitionTypes {

using Entries = std::vector<Json::TypeRegistry<Defaults::Data::IDefinition>::Entry>;

// The common data, purchases, dungeons and special packs.
[[nodiscard]] Entries MetaTypes();
// Rewarded adverts, banners, the location map, the breakable objects and the local quests.
[[nodiscard]] Entries WorldTypes();
// The chapters, their stages and what they share.
[[nodiscard]] Entries ChapterTypes();
// The side modes: the mob-wave arena and the arena duel's players.
[[nodiscard]] Entries SideModeTypes();
// The daily quests and rewards, and the battle pass.
[[nodiscard]] Entries GoalTypes();
// The recurring events and the festival.
[[nodiscard]] Entries EventTypes();
// Stat upgrades, mercenaries and the hero's level track.
[[nodiscard]] Entries ProgressionTypes();
// Heroes, skins and the battle HUD's rewarded offers.
[[nodiscard]] Entries HeroTypes();

}  // namespace TW::RH::CoreLogic::Common::DefinitionTypes
