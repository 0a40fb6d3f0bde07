/*
 * Sells merchant spots by joining two lists on the spot type: the definition rows and the saved
 * bought flags. OnStateLoaded gives each defined type a saved entry, which TryToBuy relies on. A
 * purchase passes the bought flag, the hero level and the wallet in that order, then is marked,
 * saved and announced.
 */
#include "CoreLogic/ShopSpawn/ShopSpawnsManager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "CoreLogic/BattleLogic/HeroLevel.h"
#include "CoreLogic/Container/ManagerRegistrations.h"
#include "CoreLogic/Container/ServiceCollection.h"
#include "CoreLogic/Defaults/Data/CommonData.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/ShopSpawn/Events/ShopSpawnEvents.h"

namespace TW::RH::CoreLogic::ShopSpawn {

// Without definitions this is a static empty table, so callers can loop over the result without a
// null check.
const OrderedMap<std::string, Data::ShopSpawnCommonData>& ShopSpawnsManager::Table() const {
  static const OrderedMap<std::string, Data::ShopSpawnCommonData> kNone;
  const auto& common = defs_ ? defs_->CommonData() : nullptr;
  return common ? common->ShopSpawnsCommon() : kNone;
}

const Data::ShopSpawnCommonData& ShopSpawnsManager::GetShopSpawnCommonData(
    std::string_view shopSpawnType) const {
  // The table is keyed by row id, not by spot type, hence the scan.
  for (const auto& [id, row] : Table()) {
    if (row._shopSpawnType == shopSpawnType) return row;
  }
  throw std::out_of_range(fmt::format("No shop spawn data of type {}", shopSpawnType));
}

namespace {
// The entry of a spot type in a saved list, const or not; none without one.
template <class List>
auto* FindEntry(List& list, std::string_view shopSpawnType) {
  const auto it = std::find_if(list.begin(), list.end(), [shopSpawnType](const ShopSpawnState& s) {
    return s.ShopSpawnType == shopSpawnType;
  });
  return it == list.end() ? nullptr : &*it;
}
}  // namespace

const ShopSpawnState& ShopSpawnsManager::GetShopSpawnStateByType(std::string_view shopSpawnType) const {
  if (const auto* entry = FindEntry(state_->ShopSpawnList, shopSpawnType)) return *entry;
  throw std::out_of_range(fmt::format("No shop spawn state of type {}", shopSpawnType));
}

bool ShopSpawnsManager::IsVisible(const Data::ShopSpawnCommonData& data) const {
  // The level itself is enough: with a visibility level of 5 the spot is hidden at 4 and shown at
  // 5.
  return BattleLogic::HeroLevelOf(battle_.Value().get()) >= data._visibilityLevel;
}

bool ShopSpawnsManager::IsNeedHeroLevel(const Data::ShopSpawnCommonData& data) const {
  // True means the hero is still too low: for a level of 10, true at 9 and false at 10.
  return BattleLogic::HeroLevelOf(battle_.Value().get()) < data._heroLevel;
}

bool ShopSpawnsManager::TryToBuy(std::string_view shopSpawnType) {
  const auto& data = GetShopSpawnCommonData(shopSpawnType);
  // Bought once for good: a second purchase would only take the price again.
  if (GetShopSpawnStateByType(shopSpawnType).IsBought) return false;
  if (IsNeedHeroLevel(data)) return false;
  // The last check, because it is the one that takes something; a refusal above costs nothing.
  if (!currency_->TryToSpendCurrency(data.CurrencyCost)) return false;
  // Not null here: the lookup of the bought flag above would have thrown for a type without an
  // entry.
  FindEntry(state_->ShopSpawnList, shopSpawnType)->IsBought = true;
  // Marked and saved before the events, so a listener that asks for the spot's state finds it
  // bought.
  Save();
  PushEvent(Events::ShopBoughtEvent{std::string(shopSpawnType)});
  PushEvent(NpcSummonedEvent{std::string(shopSpawnType)});
  return true;
}

// The loading step that follows lists every spot, not bought.
void ShopSpawnsManager::CreateNewState() {
  state_ = std::make_shared<ShopSpawnsState>();
}

void ShopSpawnsManager::OnStateLoaded() {
  auto& list = state_->ShopSpawnList;
  for (const auto& [id, row] : Table()) {
    // Entries already saved keep their flag. Two rows of one type yield one entry, since the
    // second search finds the one just added.
    if (FindEntry(list, row._shopSpawnType) == nullptr) list.push_back({row._shopSpawnType, false});
  }
}

}  // namespace TW::RH::CoreLogic::ShopSpawn

namespace TW::RH::CoreLogic::Container {

void RegisterShopSpawnsManager(ServiceCollection& services) {
  services.AddSingleton<ShopSpawn::ShopSpawnsManager>();
}

}  // namespace TW::RH::CoreLogic::Container
