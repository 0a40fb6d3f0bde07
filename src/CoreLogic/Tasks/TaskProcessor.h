// Advances a set of tasks from the bus: each event kind advances every task of its kind whose parameter
// list holds the event's parameter (an event without one advances every task of its kind), then tells
// the one listener which tasks are complete and that something changed. Progress belongs to the tasks.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "Common/Events/EventManager.h"
#include "Common/Events/Receiver.h"
#include "CoreLogic/Tasks/Task.h"

namespace TW::RH::CoreLogic {
namespace Shop::Events {
struct ChestOpenedEvent;
struct BoughtHardInStoreEvent;
struct BoughtSoftInStoreEvent;
}  // namespace Shop::Events
namespace Currency::Events {
struct HardCurrencySpentEvent;
}
namespace Energy::Events {
struct EnergyGotEvent;
}
namespace BattleLogic::Events {
struct BattleStartedEvent;
struct MonsterKilledEvent;
}  // namespace BattleLogic::Events
namespace Equipment::Events {
struct ItemUpgradedEvent;
struct ItemDeconstructedEvent;
struct ItemMergedEvent;
}  // namespace Equipment::Events
namespace Meta::TimeReward::Events {
struct TimeRewardTakenEvent;
}
namespace Heroes::Events {
struct HeroUpgradedEvent;
}
namespace DailyRewards::Events {
struct DailyRewardReceivedEvent;
}
}  // namespace TW::RH::CoreLogic

namespace TW::RH::CoreLogic::Tasks {

class ITaskProcessorListener {
 public:
  virtual ~ITaskProcessorListener() = default;
  // Once, on the event that completes the task; a task already complete (also one loaded so) is not
  // reported again.
  virtual void OnTaskCompleted(Task& task) = 0;
  // Once per event that matched some task.
  virtual void OnTasksHasChanges() = 0;
};

class TaskProcessor final : public Events::Receiver {
 public:
  // Both must be given (std::invalid_argument naming "eventManager" or "listener"). The listener must
  // outlive the processor and must not add or remove tasks from inside its calls.
  TaskProcessor(std::shared_ptr<Events::EventManager> eventManager, ITaskProcessorListener* listener);
  ~TaskProcessor() override;
  TaskProcessor(const TaskProcessor&) = delete;
  TaskProcessor& operator=(const TaskProcessor&) = delete;

  // Appends the task unless it is null or already held; the caller keeps it alive while held.
  void AddTask(Task* task);
  void RemoveTask(Task* task);
  void ClearTasks() { tasks_.clear(); }
  [[nodiscard]] const std::vector<Task*>& Tasks() const { return tasks_; }

  void CheckOpenGame() { IncreaseAmount(TaskType::OpenGame, 1, std::nullopt); }
  void OnGameOpened() { IncreaseAmount(TaskType::OpenGame, 1, std::nullopt); }

  // Ends every bus subscription; also done when destroyed.
  void Dispose();

  void IncreaseAmount(TaskType type, int64_t amount, std::optional<std::string_view> parameter);

  void OnChestOpened(const Shop::Events::ChestOpenedEvent& e);
  void OnBoughtHardInStore(const Shop::Events::BoughtHardInStoreEvent& e);
  void OnHardCurrencySpent(const Currency::Events::HardCurrencySpentEvent& e);
  void OnEnergyGot(const Energy::Events::EnergyGotEvent& e);
  void OnBoughtSoftInStore(const Shop::Events::BoughtSoftInStoreEvent& e);
  void OnBattleStarted(const BattleLogic::Events::BattleStartedEvent& e);
  void OnItemUpgraded(const Equipment::Events::ItemUpgradedEvent& e);
  void OnItemDeconstructed(const Equipment::Events::ItemDeconstructedEvent& e);
  void OnItemMerged(const Equipment::Events::ItemMergedEvent& e);
  void OnTimeRewardTaken(const Meta::TimeReward::Events::TimeRewardTakenEvent& e);
  void OnHeroUpgraded(const Heroes::Events::HeroUpgradedEvent& e);
  void OnDailyRewardReceived(const DailyRewards::Events::DailyRewardReceivedEvent& e);
  void OnMonsterKilled(const BattleLogic::Events::MonsterKilledEvent& e);

 private:
  std::shared_ptr<Events::EventManager> eventManager_;
  ITaskProcessorListener* listener_;
  std::vector<Task*> tasks_;
  bool subscribed_ = false;
};

}  // namespace TW::RH::CoreLogic::Tasks
