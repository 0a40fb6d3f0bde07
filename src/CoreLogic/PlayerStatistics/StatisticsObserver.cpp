/*
 * Maps each subscribed game event to a kind of counter, an optional text parameter and a delta,
 * and emits the three on OnChange. No totals are held here; the handlers connected to the signal
 * do the adding. Handlers that pass a parameter feed both the kind's total and a counter of their
 * own for that text, while the others feed the total alone. The only state kept besides the bus
 * and the signal is a cache of numbers as text.
 */
#include "CoreLogic/PlayerStatistics/StatisticsObserver.h"

#include <stdexcept>
#include <utility>

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/Mercenary/Events/MercenaryEvents.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/Dungeons/Events/DungeonsEvents.h"
#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/ProgressionEvents.h"
#include "CoreLogic/PurchaseEvents.h"
#include "CoreLogic/QuestEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/WorldEvents.h"

namespace TW::RH::CoreLogic::PlayerStatistics {

namespace {
// The low 32 bits, as the counters hold them.
int32_t Low32(int64_t amount) {
  // Goes through unsigned types to drop the high half: 4294967297 (2^32 + 1) becomes 1.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(amount)));
}
}  // namespace

StatisticsObserver::StatisticsObserver(std::shared_ptr<Events::EventManager> eventManager)
    : eventManager_(std::move(eventManager)) {
  // Must come before the bus is dereferenced on the next line.
  if (!eventManager_) throw std::invalid_argument("eventManager");
  auto& bus = *eventManager_;
  bus.SubscribeTo<&StatisticsObserver::OnMonsterKilled>(this);
  // The same event type is subscribed twice, here and on the next line, so one item upgrade raises
  // both UpgradeEquipment and ItemUpgraded.
  bus.SubscribeTo<&StatisticsObserver::OnItemUpgradedEquipment>(this);
  bus.SubscribeTo<&StatisticsObserver::OnItemUpgraded>(this);
  bus.SubscribeTo<&StatisticsObserver::OnHeroUpgraded>(this);
  bus.SubscribeTo<&StatisticsObserver::OnHeroBought>(this);
  bus.SubscribeTo<&StatisticsObserver::OnArenaFightEnded>(this);
  bus.SubscribeTo<&StatisticsObserver::OnChestOpened>(this);
  bus.SubscribeTo<&StatisticsObserver::OnRouletteRolled>(this);
  bus.SubscribeTo<&StatisticsObserver::OnAdsWatched>(this);
  bus.SubscribeTo<&StatisticsObserver::OnLevelChanged>(this);
  bus.SubscribeTo<&StatisticsObserver::OnMercenaryUpgraded>(this);
  bus.SubscribeTo<&StatisticsObserver::OnNpcSummoned>(this);
  bus.SubscribeTo<&StatisticsObserver::OnItemDismantled>(this);
  bus.SubscribeTo<&StatisticsObserver::OnStatsUpgraded>(this);
  bus.SubscribeTo<&StatisticsObserver::OnPlayerDeath>(this);
  bus.SubscribeTo<&StatisticsObserver::OnItemMerged>(this);
  bus.SubscribeTo<&StatisticsObserver::OnHardCurrencySpent>(this);
  bus.SubscribeTo<&StatisticsObserver::OnHardCurrencyBought>(this);
  bus.SubscribeTo<&StatisticsObserver::OnRewardedAdComplete>(this);
  bus.SubscribeTo<&StatisticsObserver::OnStartDungeonBattle>(this);
}

// Every handler below ends up here, directly or through a helper. The parameter is passed on as a
// view, so a handler that wants to keep the text must copy it.
void StatisticsObserver::IncreaseStatistic(GameStatistics type, std::optional<std::string_view> parameter,
                                           int32_t delta) {
  OnChange.Emit(type, parameter, delta);
}

// The reference stays good while the observer lives: entries are never erased, and an
// unordered_map does not move its elements when it grows.
const std::string& StatisticsObserver::CachedNumber(int32_t value) {
  auto it = _cachedEnums.find(value);
  if (it == _cachedEnums.end()) it = _cachedEnums.emplace(value, std::to_string(value)).first;
  return it->second;
}

void StatisticsObserver::IncreaseStatisticNumber(GameStatistics type, int32_t parameter, int32_t delta) {
  IncreaseStatistic(type, std::string_view(CachedNumber(parameter)), delta);
}

// Emits once per level gained instead of once with the difference, so handlers see each step:
// going from 3 to 6 gives three calls with delta 1. As the Level counter starts at 1, a first rise
// from 1 to 4 leaves it at 4.
void StatisticsObserver::IncreaseLevelStatistic(int32_t oldLevel, int32_t newLevel,
                                                std::optional<std::string_view> parameter) {
  for (int64_t level = oldLevel; level < newLevel; ++level)
    IncreaseStatistic(GameStatistics::Level, parameter, 1);
}

// A boss counts only as KillBoss and is not added to KillMonster, so the number of all kills is
// the sum of the two totals.
void StatisticsObserver::OnMonsterKilled(const BattleLogic::Events::MonsterKilledEvent& e) {
  IncreaseStatistic(e.IsBoss ? GameStatistics::KillBoss : GameStatistics::KillMonster,
                    std::string_view(e.Name));
}
// Passes no parameter, so this kind has only a total; the count per item comes from
// OnItemUpgraded.
void StatisticsObserver::OnItemUpgradedEquipment(const CoreLogic::ItemUpgradedEvent&) {
  IncreaseStatistic(GameStatistics::UpgradeEquipment);
}
void StatisticsObserver::OnItemUpgraded(const CoreLogic::ItemUpgradedEvent& e) {
  IncreaseStatistic(GameStatistics::ItemUpgraded, std::string_view(e.ItemID));
}
void StatisticsObserver::OnHeroUpgraded(const Heroes::Events::HeroUpgradedEvent&) {
  IncreaseStatistic(GameStatistics::UpgradeHero);
}
void StatisticsObserver::OnHeroBought(const Heroes::Events::HeroBoughtEvent&) {
  IncreaseStatistic(GameStatistics::UnlockHero);
}
void StatisticsObserver::OnArenaFightEnded(const CoreLogic::ArenaFightEndedEvent&) {
  IncreaseStatistic(GameStatistics::ArenaGames);
}
// The amount is the delta of a single call: an event with Amount 10 adds 10 to the total and 10 to
// that chest's counter.
void StatisticsObserver::OnChestOpened(const Shop::Events::ChestOpenedEvent& e) {
  IncreaseStatistic(GameStatistics::ChestOpened, std::string_view(e.ChestId), e.Amount);
}
void StatisticsObserver::OnRouletteRolled(const CoreLogic::RouletteRolledEvent&) {
  IncreaseStatistic(GameStatistics::RouletteSpins);
}
void StatisticsObserver::OnAdsWatched(const Advertisement::Events::AdsWatchedEvent&) {
  IncreaseStatistic(GameStatistics::WatchAds);
}
// A drop in level emits nothing, so the counter does not follow it down.
void StatisticsObserver::OnLevelChanged(const CoreLogic::LevelChangedEvent& e) {
  IncreaseLevelStatistic(e.OldLevel, e.NewLevel);
}
// Adds one per event and ignores any level reached, so a mercenary's counter is its number of
// upgrades. Unlike Level, this kind starts at 0.
void StatisticsObserver::OnMercenaryUpgraded(
    const BattleLogic::Mercenary::Events::MercenaryUpgradedEvent& e) {
  IncreaseStatistic(GameStatistics::MercenaryLevel, std::string_view(e.Id));
}
void StatisticsObserver::OnNpcSummoned(const CoreLogic::NpcSummonedEvent& e) {
  IncreaseStatistic(GameStatistics::NpcSummoned, std::string_view(e.NpcID));
}
void StatisticsObserver::OnItemDismantled(const CoreLogic::ItemDismantledEvent& e) {
  IncreaseStatistic(GameStatistics::ItemDismantled, std::string_view(e.ItemID));
}
// The stat's numeric value becomes the parameter, so a type with value 2 is counted under the text
// "2". Renumbering that enum would detach the saved counters from their stats.
void StatisticsObserver::OnStatsUpgraded(const BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& e) {
  IncreaseStatisticNumber(GameStatistics::StatsUpgraded, static_cast<int32_t>(e.Type));
}
// Always passes a parameter, so each death replaces the last killer's id in the manager's state as
// well as raising the counters.
void StatisticsObserver::OnPlayerDeath(const BattleLogic::Events::PlayerDeath& e) {
  IncreaseStatistic(GameStatistics::KilledBy, std::string_view(e.EnemyId));
}
void StatisticsObserver::OnItemMerged(const Equipment::Events::ItemMergedEvent&) {
  IncreaseStatistic(GameStatistics::ItemMerged);
}
// The int32_t argument selects the overload that takes a delta and no parameter, so the amount
// spent goes to the total alone. Amounts are summed, not the number of purchases.
void StatisticsObserver::OnHardCurrencySpent(const Currency::Events::HardCurrencySpentEvent& e) {
  IncreaseStatistic(GameStatistics::HardCurrencySpent, Low32(e.Amount));
}
void StatisticsObserver::OnHardCurrencyBought(const Currency::Events::HardCurrencyBoughtEvent& e) {
  IncreaseStatistic(GameStatistics::HardCurrencyBought, Low32(e.Amount));
}
// Kept apart from WatchAds, which is raised by a different event; neither handler touches the
// other's counter.
void StatisticsObserver::OnRewardedAdComplete(const Advertisement::Events::RewardedAdComplete&) {
  IncreaseStatistic(GameStatistics::WatchRV);
}
// The event's contents are not read, so entries into all dungeons share one total.
void StatisticsObserver::OnStartDungeonBattle(const Dungeons::Events::StartDungeonBattleEvent&) {
  IncreaseStatistic(GameStatistics::EnterDungeon);
}

}  // namespace TW::RH::CoreLogic::PlayerStatistics
