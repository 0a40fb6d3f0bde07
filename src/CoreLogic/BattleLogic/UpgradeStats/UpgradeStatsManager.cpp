/*
 * Keeps the bought level of each stat and sells the next one from the data tables. A row's level
 * is the level the hero has before buying it: level 0 looks up row 0, and buying it makes the
 * level 1. UpgradeShopManager turns a shop name into a stat and hands it to UpgradeStatsLevel,
 * which makes the checks, takes the currency and ends in UpgradeStat, where the level rises and
 * the events go out. The value getters read the same levels, or the hero of the current battle
 * when there is one.
 */
#include "CoreLogic/BattleLogic/UpgradeStats/UpgradeStatsManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Characteristics/HealthCharacteristic.h"
#include "CoreLogic/Characteristics/ProjectileDamageCharacteristic.h"
#include "CoreLogic/Characters/CharactersEvents.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Debug.h"

namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats {

int32_t UpgradeStatsManager::GetCurrentLevel(UpgradeType type) const {
  const auto it = state_->StatsLevel.find(type);
  return it == state_->StatsLevel.end() ? 0 : it->second;
}

// The returned pointer leads into the tables held by data_, so it stays valid when the bought
// level changes, but not beyond the life of that container. For level 5 the scan starts at index 3
// and matches at index 5; for levels 0 to 2 it starts at index 0.
const UpgradeData* UpgradeStatsManager::GetStatsData(UpgradeType type, int32_t level) const {
  const auto rows = data_->UpgradesByType.find(type);
  if (rows == data_->UpgradesByType.end()) return nullptr;
  // The levels are numbered from 0 without gaps, so the row is found a step or two before its index.
  for (size_t i = static_cast<size_t>(std::max(0, level - 2)); i < rows->second.size(); ++i) {
    if (rows->second[i].Level == level) return &rows->second[i];
  }
  return nullptr;
}

const StatsData* UpgradeStatsManager::GetStatDataByType(UpgradeType upgradeType) const {
  const auto it = data_->StatsByType.find(upgradeType);
  return it == data_->StatsByType.end() ? nullptr : &it->second;
}

const StatsData* UpgradeStatsManager::GetStatDataByName(std::string_view upgradeStatId) const {
  for (const auto& row : data_->AllStatsData) {
    if (row.Name == upgradeStatId) return &row;
  }
  return nullptr;
}

// An unknown name looks the same as Attack here, so a caller that has to refuse unknown names
// needs GetStatDataByName, as the shop uses.
UpgradeType UpgradeStatsManager::GetStatTypeById(std::string_view id) const {
  const auto* row = GetStatDataByName(id);
  return row ? row->Type : UpgradeType::Attack;
}

bool UpgradeStatsManager::IsNeedHeroLevel(UpgradeType type) const {
  const auto* next = GetCurrentStatsData(type);
  if (next == nullptr) return false;
  return HeroLevelOf(battle_.Value().get()) < next->HeroLevel;
}

float UpgradeStatsManager::GetSumOfValueByType(UpgradeType type) const {
  const int32_t bought = GetCurrentLevel(type);
  const auto rows = data_->UpgradesByType.find(type);
  if (bought <= 0 || rows == data_->UpgradesByType.end()) return 0.0f;
  float sum = 0.0f;
  for (const auto& row : rows->second) {
    // Strictly below, because the row equal to the bought level is the next one for sale: with 3
    // levels bought, rows 0, 1 and 2 count.
    if (row.Level < bought) sum += row.Value;
  }
  return sum;
}

const Characters::PlayerCharacter* UpgradeStatsManager::Player() const {
  const auto battle = battle_.Value();
  return battle ? battle->Player().get() : nullptr;
}

float UpgradeStatsManager::GetCurrentStatValue(UpgradeType type) const {
  const auto* player = Player();
  return player ? player->GetCurrentStatValue(type) : 0.0f;
}

float UpgradeStatsManager::GetBonus(UpgradeType type) const {
  const auto* player = Player();
  if (player == nullptr) return 1.0f;
  // A hero without the matching characteristic falls through to 1, which leaves a multiplied value
  // unchanged.
  if (type == UpgradeType::Attack && player->ProjectileDamageCharacteristic())
    return player->ProjectileDamageCharacteristic()->DamageBonus();
  if (type == UpgradeType::Health && player->HealthCharacteristic())
    return player->HealthCharacteristic()->HealthBonus();
  return 1.0f;
}

// The payment is the last condition, so a missing row or a hero level that is too low leaves the
// wallet untouched. Only the missing row or stat is logged; a low hero level or a failed payment
// ends quietly.
void UpgradeStatsManager::UpgradeStatsLevel(UpgradeType type) {
  const auto* row = GetCurrentStatsData(type);
  const auto* stat = GetStatDataByType(type);
  if (row == nullptr || stat == nullptr) {
    Debug::LogError(fmt::format("UpgradeStatsManager: {} has no level {} to buy",
                                TW::RH::Common::EnumToString(type), GetCurrentLevel(type)));
    return;
  }
  if (IsNeedHeroLevel(type)) return;
  if (!currency_->TryToSpendCurrency(stat->Currency, row->Cost)) return;
  UpgradeStat(type, *row);
}

void UpgradeStatsManager::UpgradeStat(UpgradeType type, const UpgradeData& currentStatData) {
  // The first purchase stores 1 while the event below still reports the row's level, 0. This
  // method checks neither level nor payment, so callers must have done both.
  state_->StatsLevel[type] = GetCurrentLevel(type) + 1;
  PushEvent(Events::StatsUpgradedEvent{type, currentStatData.Value, currentStatData.Level});
  PushEvent<Characters::ReloadCharacterEvent>();
}

void UpgradeShopManager::UpgradeStat(std::string_view statId) {
  const auto* stat = upgradeStatsManager_->GetStatDataByName(statId);
  if (stat == nullptr) {
    Debug::LogError(fmt::format("UpgradeShopManager: no stat is named \"{}\"", statId));
    return;
  }
  upgradeStatsManager_->UpgradeStatsLevel(stat->Type);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::UpgradeStats

namespace TW::RH::CoreLogic::Container {

void RegisterUpgradeStatsManager(ServiceCollection& services) {
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeStatsManager,
                        BattleLogic::UpgradeStats::IUpgradeStatsManager>();
}

void RegisterUpgradeShopManager(ServiceCollection& services) {
  services.AddSingleton<BattleLogic::UpgradeStats::UpgradeShopManager>();
}

}  // namespace TW::RH::CoreLogic::Container
