/*
 * Turns the row lists read from the definitions document into lookup tables, and answers icon
 * lookups from them. AfterJsonRead needs the row lists filled; it builds the tables, joins effects
 * to abilities, then drops the rows, and a bad row or missing table throws JsonReadError.
 * TryGetItemIconKey reads the finished maps, so on a document being read it finds nothing before
 * that step.
 */
#include "CoreLogic/Defaults/Data/CommonData.h"

#include <memory>

namespace TW::RH::CoreLogic::Defaults::Data {

using TW::RH::Common::Json::JsonReadError;
using namespace BattleLogic::Abilities;

void CommonData::AfterJsonRead() {
  ShopSpawnsCommon = BuildOrderedById(shopSpawnRows_, "shopSpawnsData");
  Enemies = BuildById(enemyRows_, "enemies");
  ActiveEffects = BuildById(activeEffectRows_, "activeEffects");
  Equipment = BuildById(equipmentRows_, "equipment");
  Materials = BuildById(materialRows_, "materials");
  RandomItems = BuildById(randomItemRows_, "randomItems");
  AbTestingData = BuildById(abTestingRows_, "abTestingData");
  // The final false makes a repeated stat an error, whereas the id tables let the later row win.
  Stats = BuildByKey<Stats::Stat>(
      statRows_, "stats", [](const Stats::StatData& row) { return row.Stat; }, false);

  if (!abilityRows_) throw JsonReadError("the table is missing", "commonAbilities");
  CommonAbilitiesEffects.clear();
  if (effectRows_) {
    for (const auto& row : *effectRows_) {
      if (!row) throw JsonReadError("a row is null", "effects");
      CommonAbilitiesEffects.push_back(std::make_shared<const AbilityEffectData>(*row));
    }
  }
  Abilities.clear();
  for (const auto& row : *abilityRows_) {
    if (!row) throw JsonReadError("a row is null", "commonAbilities");
    // Checked per ability, so a document without effects still gets past this point when its
    // ability list is empty.
    if (!effectRows_) throw JsonReadError("the table is missing", "effects");
    std::vector<std::shared_ptr<const AbilityEffectData>> effects;
    for (const auto& effect : CommonAbilitiesEffects) {
      if (effect->AbilityId == row->ID()) effects.push_back(effect);
    }
    Abilities.emplace_back(std::make_shared<const AbilityCommonData>(*row), std::move(effects));
  }

  // The tables hold their own copies, so the rows can go; a second run would fail on the missing
  // shop spawns.
  abilityRows_.reset();
  effectRows_.reset();
  statRows_.reset();
  shopSpawnRows_.reset();
  enemyRows_.reset();
  activeEffectRows_.reset();
  equipmentRows_.reset();
  materialRows_.reset();
  randomItemRows_.reset();
  abTestingRows_.reset();
}

bool CommonData::TryGetItemIconKey(const std::string& itemId, std::string& iconKey) const {
  if (const auto it = Equipment.find(itemId); it != Equipment.end()) {
    iconKey = it->second.Icon();
    return true;
  }
  if (const auto it = Materials.find(itemId); it != Materials.end()) {
    iconKey = it->second.Icon();
    return true;
  }
  // Clears any earlier key, so a miss does not leave a stale icon with the caller.
  iconKey.clear();
  return false;
}

}  // namespace TW::RH::CoreLogic::Defaults::Data
