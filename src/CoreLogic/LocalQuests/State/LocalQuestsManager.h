// The rules of the quest givers of the chapter world. Each giver (named by the hash of its id) offers the
// quests of its line one at a time: the hero takes one by walking up to the giver, makes progress in the
// world (kills, pick-ups, kills of a defence wave) and hands it in at the giver, which pays the reward and
// rests for a while; a quest may also wait for a hero level. The manager knows nothing of the scene: the
// givers, the wave spawners and the enemies' marks call it and follow its callbacks and bus events.
//
// The manager only asks for saves; its record is written with every save of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "Common/OrderedMap.h"
#include "Common/Signal.h"
#include "CoreLogic/Container/LazyDependency.h"
#include "CoreLogic/ITickable.h"
#include "CoreLogic/LocalQuests/Data/LocalQuestsDataContainer.h"
#include "CoreLogic/LocalQuests/State/LocalQuests.h"
#include "CoreLogic/LocalQuests/State/LocalQuestsManagerState.h"
#include "CoreLogic/Loot/Loot.h"
#include "CoreLogic/StateManager.h"
#include "CoreLogic/TypeNames.h"

namespace TW::RH::CoreLogic {
struct LevelChangedEvent;
struct LootCollectedEvent;
}  // namespace TW::RH::CoreLogic
namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
namespace Events {
struct MonsterKilledEvent;
}
}  // namespace TW::RH::CoreLogic::BattleLogic
namespace TW::RH::CoreLogic::Equipment {
class EquipmentManager;
}
namespace TW::RH::CoreLogic::Inventory {
class InventoryManager;
}
namespace TW::RH::CoreLogic::Rewards {
class RewardsManager;
}
namespace TW::RH::CoreLogic::TimeManagement {
class TimeTool;
}
namespace TW::RH::CoreLogic::LocalQuests::Events {
struct EnemyOnWaveDieEvent;
}

namespace TW::RH::CoreLogic::LocalQuests::State {

class LocalQuestsManager final : public StateManager<LocalQuestsManagerState>, public ITickable {
 public:
  static constexpr std::string_view kFullTypeName = TypeNames::LocalQuestsManager;
  static constexpr std::string_view kLootSource = "quest_reward";
  static constexpr std::string_view kItemsSource = "local_quests";
  using Progress = OrderedMap<std::string, int32_t>;

  // `data` none: no giver has a quest.
  LocalQuestsManager(std::shared_ptr<StateLoading::IStateProvider> state, std::shared_ptr<ILog> log,
                     std::shared_ptr<CoreLogic::Events::EventManager> eventManager,
                     std::shared_ptr<const Data::LocalQuestsDataContainer> data,
                     std::shared_ptr<const TimeManagement::TimeTool> time,
                     Container::LazyDependency<BattleLogic::BattleManager> battle,
                     Container::LazyDependency<Inventory::InventoryManager> inventory,
                     Container::LazyDependency<Equipment::EquipmentManager> equipment,
                     Container::LazyDependency<Rewards::RewardsManager> rewards);

  [[nodiscard]] std::string_view FullTypeName() const override { return kFullTypeName; }
  void Dispose() override;

  // Prepares a giver's current quest (on taking it, and when a giver registers at a scene load): its
  // definition and progress, a take quest's progress set to the items held, its running object and its
  // targets. False without a current quest.
  bool TryInitQuest(int32_t senderHash, const Data::LocalQuestsData*& quest, const Progress*& progress);
  // The hero reached a giver: with both flags set, the current quest (or the next one, taken now); a
  // finished line raises CompleteQuestsLineEvent. Out values none when no quest is given.
  void TryStartQuest(int32_t senderHash, const Data::LocalQuestsData*& quest, const Progress*& progress);
  // The hero reached a giver: hands in a quest whose counts are met and pays it; the giver rests.
  void TryCompleteQuest(int32_t senderHash);
  // Every count of the current quest is met; `questId`, when given, receives its id.
  bool IsQuestCompleted(int32_t senderHash, std::string* questId = nullptr) const;

  [[nodiscard]] bool IsSenderQuestsLineCompleted(int32_t senderHash) const;
  [[nodiscard]] bool IsSenderHasCurrentQuest(int32_t senderHash) const;
  [[nodiscard]] bool IsSenderHasAwaitingQuest(int32_t senderHash) const;
  [[nodiscard]] bool IsSenderActiveForTimer(int32_t senderHash) const;
  // Recomputes the level flag from the next awaiting quest, then both flags.
  bool IsSenderActiveByTimerAndLevel(int32_t senderHash);
  // Milliseconds of rest left (negative once it is over); 0 without a record.
  [[nodiscard]] int64_t GetTimeUntilStartQuest(int32_t senderHash) const;
  // The current quest of the giver, none without one.
  [[nodiscard]] const Data::LocalQuestsData* GetCurrentQuest(int32_t senderHash) const;

  // The subject of the defence quest that the spawner serves; none when no such quest runs.
  [[nodiscard]] const Progress* GetEnemiesForLocalQuestToProtect(const std::string& spawnerId) const;
  [[nodiscard]] std::optional<std::string> GetCurrentWaveSpawnerQuestId(const std::string& spawnerId) const;
  // The enemies the spawner's running defence quest still needs killed (count minus progress, only the
  // positive ones); empty when no such quest runs or its counts are met.
  [[nodiscard]] Progress GetEnemiesStillOwedForLocalQuestToProtect(const std::string& spawnerId) const;
  // Normal for a spawner without a row.
  [[nodiscard]] Data::WaveSpawnerData::WaveSpawnerType GetWaveSpawnerType(const std::string& spawnerId) const;

  [[nodiscard]] bool IsQuestTarget(const std::string& id) const { return _currentQuestTargets.contains(id); }
  [[nodiscard]] float TimeToAutoCompletingTakeQuest() const {
    return data_->CommonData.timeToAutoCompletingTakeQuest;
  }
  [[nodiscard]] const Data::LocalQuestsDataContainer& DataContainer() const { return *data_; }
  [[nodiscard]] const LocalQuestsManagerState& State() const { return *state_; }

  // (sender hash, quest, progress) after every progress step.
  Signal<int32_t, const Data::LocalQuestsData&, const Progress&> OnSendersQuestProgressAdded;
  // The live set of targets, after it changed.
  Signal<const std::set<std::string>&> OnLocalQuestTargetsChanged;
  // (sender hash) a running quest meets all its counts.
  Signal<int32_t> OnSendersQuestConditionsMet;
  // (sender hash, the loot credited) a quest was paid.
  Signal<int32_t, const Loot::Loot&> OnLootSpawned;

  void Tick(TimeManagement::Timestamp now) override;

 protected:
  void CreateNewState() override { state_ = std::make_shared<LocalQuestsManagerState>(); }
  void OnStateLoaded() override;

 private:
  void OnLevelChanged(const LevelChangedEvent& e);
  void OnMonsterKilled(const BattleLogic::Events::MonsterKilledEvent& e);
  void OnLootCollected(const LootCollectedEvent& e);
  void OnWaveEnemyDied(const Events::EnemyOnWaveDieEvent& e);

  // Every count of `quest` is met in the record's progress (an empty subject is met at once).
  [[nodiscard]] static bool CountsMet(const SenderQuestsData& sender, const Data::LocalQuestsData& quest);
  void DropUndefinedQuests();
  void MergeDefinitions();
  void TryAddProgress(Data::LocalQuestType kind, const std::string& id);
  // Sets each item of the giver's running take quest to the number the inventory holds now, so that an
  // item dismantled, fused or spent after its pick-up no longer counts. True when a count changed (the
  // progress callback was raised).
  bool RefreshTakeProgress(int32_t senderHash);
  void OnItemsRemoved();
  void UpdateCurrentQuest(int32_t senderHash, const Data::LocalQuestsData& quest);
  void AddQuestTargets(const Data::LocalQuestsData& quest);
  void RemoveQuestTargets(const Data::LocalQuestsData& quest);
  void GetReward(int32_t senderHash, const Data::LocalQuestsReward& reward);
  [[nodiscard]] int32_t HeroLevel() const;
  [[nodiscard]] bool LevelReached(const SenderQuestsData& sender) const;
  [[nodiscard]] SenderQuestsData* Sender(int32_t senderHash);
  [[nodiscard]] const SenderQuestsData* Sender(int32_t senderHash) const;
  // The sender record whose current quest is a defence quest served by the spawner, and that quest.
  [[nodiscard]] std::pair<const SenderQuestsData*, const Data::LocalQuestsData*> FindProtectQuest(
      const std::string& spawnerId) const;

  std::shared_ptr<const Data::LocalQuestsDataContainer> data_;
  std::shared_ptr<const TimeManagement::TimeTool> time_;
  Container::LazyDependency<BattleLogic::BattleManager> battle_;
  Container::LazyDependency<Inventory::InventoryManager> inventory_;
  Container::LazyDependency<Equipment::EquipmentManager> equipment_;
  Container::LazyDependency<Rewards::RewardsManager> rewards_;
  // Sender hash -> its running quest; null after a hand-in.
  OrderedMap<int32_t, std::shared_ptr<ILocalQuest>> _currentQuests;
  std::set<std::string> _currentQuestTargets;
  TimeManagement::Timestamp _delayBtwQuests;
  Connection itemsRemoved_;
};

}  // namespace TW::RH::CoreLogic::LocalQuests::State
