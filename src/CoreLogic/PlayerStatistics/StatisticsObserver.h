// Turns the bus's game events into increments of the lifetime counters and passes every increment to
// the handlers of OnChange, in the order they connected. It subscribes when made and never before; events
// raised earlier are not counted.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "Common/Signal.h"
#include "CoreLogic/PlayerStatistics/GameStatistics.h"

namespace TW::RH::CoreLogic {
struct ItemUpgradedEvent;
struct ItemDismantledEvent;
struct RouletteRolledEvent;
struct LevelChangedEvent;
struct ArenaFightEndedEvent;
struct NpcSummonedEvent;
namespace BattleLogic::Events {
struct MonsterKilledEvent;
struct PlayerDeath;
}  // namespace BattleLogic::Events
namespace BattleLogic::Mercenary::Events {
struct MercenaryUpgradedEvent;
}
namespace BattleLogic::UpgradeStats::Events {
struct StatsUpgradedEvent;
}
namespace Heroes::Events {
struct HeroUpgradedEvent;
struct HeroBoughtEvent;
}  // namespace Heroes::Events
namespace Shop::Events {
struct ChestOpenedEvent;
}
namespace Advertisement::Events {
struct AdsWatchedEvent;
struct RewardedAdComplete;
}  // namespace Advertisement::Events
namespace Equipment::Events {
struct ItemMergedEvent;
}
namespace Currency::Events {
struct HardCurrencySpentEvent;
struct HardCurrencyBoughtEvent;
}  // namespace Currency::Events
namespace Dungeons::Events {
struct StartDungeonBattleEvent;
}
}  // namespace TW::RH::CoreLogic

namespace TW::RH::CoreLogic::PlayerStatistics {

class StatisticsObserver final : public Events::Receiver {
 public:
  // (kind, parameter or none, delta). The parameter's text lives only during the call.
  using ChangeSignal = Signal<GameStatistics, std::optional<std::string_view>, int32_t>;

  // Subscribes to every counted event. `eventManager` must not be null.
  explicit StatisticsObserver(std::shared_ptr<Events::EventManager> eventManager);

  ChangeSignal OnChange;

  void IncreaseStatistic(GameStatistics type, std::optional<std::string_view> parameter = std::nullopt,
                         int32_t delta = 1);
  void IncreaseStatistic(GameStatistics type, int32_t delta) { IncreaseStatistic(type, std::nullopt, delta); }
  // The number as decimal text, one text kept per number.
  void IncreaseStatisticNumber(GameStatistics type, int32_t parameter, int32_t delta = 1);
  // +1 of Level for each level from oldLevel to newLevel; nothing when newLevel is not higher.
  void IncreaseLevelStatistic(int32_t oldLevel, int32_t newLevel,
                              std::optional<std::string_view> parameter = std::nullopt);

  // The kept decimal text of a number.
  [[nodiscard]] const std::string& CachedNumber(int32_t value);

  void OnMonsterKilled(const BattleLogic::Events::MonsterKilledEvent& e);
  void OnItemUpgradedEquipment(const CoreLogic::ItemUpgradedEvent& e);
  void OnItemUpgraded(const CoreLogic::ItemUpgradedEvent& e);
  void OnHeroUpgraded(const Heroes::Events::HeroUpgradedEvent& e);
  void OnHeroBought(const Heroes::Events::HeroBoughtEvent& e);
  void OnArenaFightEnded(const CoreLogic::ArenaFightEndedEvent& e);
  void OnChestOpened(const Shop::Events::ChestOpenedEvent& e);
  void OnRouletteRolled(const CoreLogic::RouletteRolledEvent& e);
  void OnAdsWatched(const Advertisement::Events::AdsWatchedEvent& e);
  void OnLevelChanged(const CoreLogic::LevelChangedEvent& e);
  void OnMercenaryUpgraded(const BattleLogic::Mercenary::Events::MercenaryUpgradedEvent& e);
  void OnNpcSummoned(const CoreLogic::NpcSummonedEvent& e);
  void OnItemDismantled(const CoreLogic::ItemDismantledEvent& e);
  void OnStatsUpgraded(const BattleLogic::UpgradeStats::Events::StatsUpgradedEvent& e);
  void OnPlayerDeath(const BattleLogic::Events::PlayerDeath& e);
  void OnItemMerged(const Equipment::Events::ItemMergedEvent& e);
  void OnHardCurrencySpent(const Currency::Events::HardCurrencySpentEvent& e);
  void OnHardCurrencyBought(const Currency::Events::HardCurrencyBoughtEvent& e);
  void OnRewardedAdComplete(const Advertisement::Events::RewardedAdComplete& e);
  void OnStartDungeonBattle(const Dungeons::Events::StartDungeonBattleEvent& e);

 private:
  std::shared_ptr<Events::EventManager> eventManager_;
  std::unordered_map<int32_t, std::string> _cachedEnums;
};

}  // namespace TW::RH::CoreLogic::PlayerStatistics
