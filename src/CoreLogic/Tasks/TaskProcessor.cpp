/*
 * Turns game events from the bus into progress on the tasks it is given. Each handler boils its
 * event down to a task type, an amount and sometimes a text parameter, and passes them to
 * IncreaseAmount, which walks the held tasks and calls the listener. The list holds bare pointers,
 * so the tasks' lifetime stays with whoever added them. Subscriptions last from construction to
 * Dispose, and the two handler lists must stay in step.
 */
#include "CoreLogic/Tasks/TaskProcessor.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Common/EnumNames.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/DailyRewards/Events/DailyRewardsEvents.h"
#include "CoreLogic/Energy/Events/EnergyEvents.h"
#include "CoreLogic/Equipment/Events/EquipmentEvents.h"
#include "CoreLogic/Heroes/Events/HeroesEvents.h"
#include "CoreLogic/Meta/TimeReward/Events/TimeRewardEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"

namespace TW::RH::CoreLogic::Tasks {

TaskProcessor::TaskProcessor(std::shared_ptr<Events::EventManager> eventManager,
                             ITaskProcessorListener* listener)
    : eventManager_(std::move(eventManager)), listener_(listener) {
  // Both checks come before the first subscription, so a constructor that throws leaves no handler
  // of a half-built object on the bus.
  if (!eventManager_) throw std::invalid_argument("eventManager");
  if (listener_ == nullptr) throw std::invalid_argument("listener");
  auto& bus = *eventManager_;
  bus.SubscribeTo<&TaskProcessor::OnChestOpened>(this);
  bus.SubscribeTo<&TaskProcessor::OnBoughtHardInStore>(this);
  bus.SubscribeTo<&TaskProcessor::OnHardCurrencySpent>(this);
  bus.SubscribeTo<&TaskProcessor::OnEnergyGot>(this);
  bus.SubscribeTo<&TaskProcessor::OnBoughtSoftInStore>(this);
  bus.SubscribeTo<&TaskProcessor::OnBattleStarted>(this);
  bus.SubscribeTo<&TaskProcessor::OnItemUpgraded>(this);
  bus.SubscribeTo<&TaskProcessor::OnItemDeconstructed>(this);
  bus.SubscribeTo<&TaskProcessor::OnItemMerged>(this);
  bus.SubscribeTo<&TaskProcessor::OnTimeRewardTaken>(this);
  bus.SubscribeTo<&TaskProcessor::OnHeroUpgraded>(this);
  bus.SubscribeTo<&TaskProcessor::OnDailyRewardReceived>(this);
  bus.SubscribeTo<&TaskProcessor::OnMonsterKilled>(this);
  subscribed_ = true;
}

TaskProcessor::~TaskProcessor() {
  Dispose();
}

void TaskProcessor::Dispose() {
  // The flag lets an explicit Dispose be followed by the destructor's without unsubscribing twice.
  // The task list is left as it is.
  if (!subscribed_) return;
  subscribed_ = false;
  auto& bus = *eventManager_;
  bus.UnSubscribeFrom<&TaskProcessor::OnChestOpened>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnBoughtHardInStore>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnHardCurrencySpent>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnEnergyGot>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnBoughtSoftInStore>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnBattleStarted>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnItemUpgraded>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnItemDeconstructed>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnItemMerged>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnTimeRewardTaken>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnHeroUpgraded>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnDailyRewardReceived>(this);
  bus.UnSubscribeFrom<&TaskProcessor::OnMonsterKilled>(this);
}

void TaskProcessor::AddTask(Task* task) {
  // A task held twice would advance twice on one event. The comparison is by address, so two tasks
  // with the same id both enter.
  if (task == nullptr || std::find(tasks_.begin(), tasks_.end(), task) != tasks_.end()) return;
  tasks_.push_back(task);
}

void TaskProcessor::RemoveTask(Task* task) {
  std::erase(tasks_, task);
}

void TaskProcessor::IncreaseAmount(TaskType type, int64_t amount, std::optional<std::string_view> parameter) {
  bool changed = false;
  // The loop walks the vector itself, so a listener that added or removed tasks during a call
  // could invalidate the iteration.
  for (Task* task : tasks_) {
    if (task->GetTaskType() != type) continue;
    if (parameter && !task->ContainsParameter(*parameter)) continue;
    // Taken before the step so that only the crossing is reported: at 2 of 3, an amount of 1 gives
    // 3 and OnTaskCompleted; the next event leaves it at 3 and reports no completion.
    const bool wasCompleted = task->IsCompleted();
    task->IncreaseAmount(amount);
    if (!wasCompleted && task->IsCompleted()) listener_->OnTaskCompleted(*task);
    // Set even when the task was already at its limit, so OnTasksHasChanges says that a task
    // matched, not that a number moved. It follows the event's completion calls.
    changed = true;
  }
  if (changed) listener_->OnTasksHasChanges();
}

void TaskProcessor::OnChestOpened(const Shop::Events::ChestOpenedEvent& e) {
  IncreaseAmount(TaskType::OpenChest, 1, std::string_view(e.ChestId));
}
void TaskProcessor::OnBoughtHardInStore(const Shop::Events::BoughtHardInStoreEvent& e) {
  IncreaseAmount(TaskType::BuyInStore, 1, TW::RH::Common::EnumToString(e.Kind));
}
void TaskProcessor::OnHardCurrencySpent(const Currency::Events::HardCurrencySpentEvent& e) {
  // The event's own amount is the progress here: spending 50 adds 50, where the other handlers add
  // 1 per event.
  IncreaseAmount(TaskType::SpendHard, e.Amount, std::nullopt);
}
void TaskProcessor::OnEnergyGot(const Energy::Events::EnergyGotEvent& e) {
  IncreaseAmount(TaskType::GetEnergy, 1, TW::RH::Common::EnumToString(e.Kind));
}
void TaskProcessor::OnBoughtSoftInStore(const Shop::Events::BoughtSoftInStoreEvent& e) {
  if (e.Kind == Shop::Events::PurchaseCurrencyKind::ads)
    IncreaseAmount(TaskType::GetSoftByAds, 1, std::nullopt);
}
void TaskProcessor::OnBattleStarted(const BattleLogic::Events::BattleStartedEvent& e) {
  // The two modes feed separate task types; a battle in another mode advances neither.
  if (e.Mode == Chapters::ChapterKind::Normal) IncreaseAmount(TaskType::StartBattle, 1, std::nullopt);
  if (e.Mode == Chapters::ChapterKind::Heroic) IncreaseAmount(TaskType::StartHeroicBattle, 1, std::nullopt);
}
void TaskProcessor::OnItemUpgraded(const Equipment::Events::ItemUpgradedEvent&) {
  IncreaseAmount(TaskType::UpgradeItem, 1, std::nullopt);
}
void TaskProcessor::OnItemDeconstructed(const Equipment::Events::ItemDeconstructedEvent&) {
  IncreaseAmount(TaskType::DeconstructItem, 1, std::nullopt);
}
void TaskProcessor::OnItemMerged(const Equipment::Events::ItemMergedEvent&) {
  IncreaseAmount(TaskType::MergeItem, 1, std::nullopt);
}
void TaskProcessor::OnTimeRewardTaken(const Meta::TimeReward::Events::TimeRewardTakenEvent&) {
  IncreaseAmount(TaskType::TakeTimeReward, 1, std::nullopt);
}
void TaskProcessor::OnHeroUpgraded(const Heroes::Events::HeroUpgradedEvent&) {
  IncreaseAmount(TaskType::UpgradeHero, 1, std::nullopt);
}
void TaskProcessor::OnDailyRewardReceived(const DailyRewards::Events::DailyRewardReceivedEvent&) {
  IncreaseAmount(TaskType::DailyRewards, 1, std::nullopt);
}
void TaskProcessor::OnMonsterKilled(const BattleLogic::Events::MonsterKilledEvent& e) {
  // A boss counts toward KillBoss only, so KillMonster tasks do not move on it.
  IncreaseAmount(e.IsBoss ? TaskType::KillBoss : TaskType::KillMonster, 1, std::nullopt);
}

}  // namespace TW::RH::CoreLogic::Tasks
