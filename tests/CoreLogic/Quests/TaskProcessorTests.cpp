// Tasks advanced from the bus: which events move which tasks, clamping, and what the listener hears.
#include "CoreLogic/Tasks/TaskProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/Energy/Events/EnergyEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"

namespace TW::RH::Tests::Tasks {
namespace {

namespace CL = TW::RH::CoreLogic;
using CL::Tasks::Task;
using CL::Tasks::TaskType;

// Keeps plain pointers to tasks owned by the test, so tests compare them by address and must keep
// the tasks alive until then. Changes are merely counted, because that callback does not say which
// task moved.
struct RecordingListener final : CL::Tasks::ITaskProcessorListener {
  void OnTaskCompleted(Task& task) override { completed.push_back(&task); }
  void OnTasksHasChanges() override { ++changes; }
  std::vector<Task*> completed;
  int changes = 0;
};

// Builds a task with a state of its own, so two tasks of the same type do not share progress. All
// of them carry the id "task"; tests tell them apart by pointer. With no parameters given, the
// list stays empty, which matters for matching.
std::unique_ptr<Task> MakeTask(TaskType type, int64_t amount, std::vector<std::string> parameters = {}) {
  auto data = std::make_shared<CL::Tasks::TaskData>();
  data->id_ = "task";
  data->TaskType = type;
  data->Amount = amount;
  data->Parameters = std::move(parameters);
  return std::make_unique<Task>(data, std::make_shared<CL::Tasks::TaskState>());
}

class TaskProcessorTest : public ::testing::Test {
 protected:
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
  RecordingListener listener;
  // Declared last on purpose: members are built in order of declaration, and the processor takes
  // both the bus and the listener's address. Destruction runs the other way, so both are still
  // there when it goes.
  CL::Tasks::TaskProcessor processor{bus, &listener};
};

TEST_F(TaskProcessorTest, ChestTasksCountTheirListedChestsOncePerEventWhateverTheAmount) {
  // Any one of the listed parameters is enough for a match, so chest_2 and chest_3 each bring this
  // task one step closer to 3.
  auto listed = MakeTask(TaskType::OpenChest, 3, {"chest_2", "chest_3"});
  auto unlisted = MakeTask(TaskType::OpenChest, 3);
  processor.AddTask(listed.get());
  processor.AddTask(unlisted.get());
  bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_1", 1});
  EXPECT_EQ(listed->CurrentAmount(), 0);
  EXPECT_EQ(listener.changes, 0) << "an event that matches no task tells the listener nothing";
  // Ten chests in one event still count as one step, hence 2 and not 11 after the next push.
  bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_2", 10});
  bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_3", 1});
  EXPECT_EQ(listed->CurrentAmount(), 2);
  EXPECT_EQ(unlisted->CurrentAmount(), 0) << "a task without parameters never counts an event that has one";
  // The listener hears once per event that moved something: two matching pushes, two changes.
  EXPECT_EQ(listener.changes, 2);
  EXPECT_TRUE(listener.completed.empty());
}

TEST_F(TaskProcessorTest, SpendingClampsAtTheGoalAndReportsCompletionOnceAtTheSpendThatReachesIt) {
  auto spend = MakeTask(TaskType::SpendHard, 100);
  processor.AddTask(spend.get());
  bus->PushEvent(CL::Currency::Events::HardCurrencySpentEvent{60});
  EXPECT_TRUE(listener.completed.empty());
  // 60 + 70 is 130, which is cut to the goal of 100. This is the spend that crosses the goal and
  // so the one that reports completion.
  bus->PushEvent(CL::Currency::Events::HardCurrencySpentEvent{70});
  EXPECT_EQ(spend->CurrentAmount(), 100);
  EXPECT_TRUE(spend->IsCompleted());
  bus->PushEvent(CL::Currency::Events::HardCurrencySpentEvent{5});
  EXPECT_EQ(spend->CurrentAmount(), 100);
  EXPECT_EQ(listener.completed, (std::vector<Task*>{spend.get()})) << "a later spend reports nothing";
  // The third spend still matches the task and is announced as a change, although the amount stays
  // at 100. Completion and change are reported by different rules, so a listener must not take a
  // change to mean that the amount moved.
  EXPECT_EQ(listener.changes, 3);
}

// Each case puts one task of every listed kind before the processor and pushes a single event.
// Checking all five tasks shows both that the right one moved and that related ones did not, such
// as StartBattle on a heroic battle.
TEST_F(TaskProcessorTest, EachEventAdvancesOnlyItsOwnKind) {
  struct Case {
    const char* name;
    std::function<void(CL::Events::EventManager&)> push;
    // Undefined is not among the kinds below, so such a case expects 0 from all five tasks.
    TaskType advanced;  // Undefined: nothing moves
  };
  using Kind = CL::Shop::Events::PurchaseCurrencyKind;
  const std::vector<Case> cases = {
      {"heroic battle",
       [](auto& b) {
         b.PushEvent(CL::BattleLogic::Events::BattleStartedEvent{"c", CL::Chapters::ChapterKind::Heroic});
       },
       TaskType::StartHeroicBattle},
      {"normal battle",
       [](auto& b) {
         b.PushEvent(CL::BattleLogic::Events::BattleStartedEvent{"c", CL::Chapters::ChapterKind::Normal});
       },
       TaskType::StartBattle},
      {"another battle mode",
       [](auto& b) {
         // The cast makes a chapter kind that is neither Heroic nor Normal. It must not fall
         // through to the ordinary battle task.
         b.PushEvent(
             CL::BattleLogic::Events::BattleStartedEvent{"c", static_cast<CL::Chapters::ChapterKind>(7)});
       },
       TaskType::Undefined},
      {"soft bought with soft",
       [](auto& b) { b.PushEvent(CL::Shop::Events::BoughtSoftInStoreEvent{Kind::soft}); },
       TaskType::Undefined},
      {"soft bought for an advert",
       [](auto& b) { b.PushEvent(CL::Shop::Events::BoughtSoftInStoreEvent{Kind::ads}); },
       TaskType::GetSoftByAds},
      {"a boss",
       [](auto& b) { b.PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("ogre", true, false)); },
       TaskType::KillBoss},
      {"a monster",
       [](auto& b) { b.PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false)); },
       TaskType::KillMonster},
  };
  // An event type added to the cases needs its task type here too, or its expected step would go
  // unchecked.
  const std::vector<TaskType> kinds = {TaskType::StartHeroicBattle, TaskType::StartBattle,
                                       TaskType::GetSoftByAds, TaskType::KillBoss, TaskType::KillMonster};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::unique_ptr<Task>> tasks;
    // The processor was given plain pointers to the previous round's tasks, which were destroyed
    // with that round's vector. They have to be cleared before the next event is pushed.
    processor.ClearTasks();
    for (const TaskType kind : kinds) {
      // A goal of 5 leaves room above the single expected step, so clamping cannot hide a task
      // that was counted twice.
      tasks.push_back(MakeTask(kind, 5));
      processor.AddTask(tasks.back().get());
    }
    c.push(*bus);
    for (const auto& task : tasks)
      EXPECT_EQ(task->CurrentAmount(), task->GetTaskType() == c.advanced ? 1 : 0)
          << static_cast<int>(task->GetTaskType());
  }
}

// The text in a task's parameter has to spell the enumerator's name. For each task a "hard" event
// comes first and must miss, then the matching kind arrives, so a total of 1 proves that the
// parameter was compared.
TEST_F(TaskProcessorTest, PurchaseAndEnergyKindsAreMatchedByTheirNames) {
  auto bought = MakeTask(TaskType::BuyInStore, 5, {"inapp"});
  auto energy = MakeTask(TaskType::GetEnergy, 5, {"ads"});
  processor.AddTask(bought.get());
  processor.AddTask(energy.get());
  bus->PushEvent(CL::Shop::Events::BoughtHardInStoreEvent{CL::Shop::Events::PurchaseCurrencyKind::hard});
  bus->PushEvent(CL::Shop::Events::BoughtHardInStoreEvent{CL::Shop::Events::PurchaseCurrencyKind::inapp});
  bus->PushEvent(CL::Energy::Events::EnergyGotEvent{CL::Energy::Events::EnergyGetKind::hard});
  bus->PushEvent(CL::Energy::Events::EnergyGotEvent{CL::Energy::Events::EnergyGetKind::ads});
  EXPECT_EQ(bought->CurrentAmount(), 1);
  EXPECT_EQ(energy->CurrentAmount(), 1);
}

TEST_F(TaskProcessorTest, ATaskAddedTwiceCountsOnceAndARemovedOneNotAtAll) {
  auto kill = MakeTask(TaskType::KillMonster, 5);
  auto other = MakeTask(TaskType::KillMonster, 5);
  processor.AddTask(kill.get());
  processor.AddTask(kill.get());
  // A null task is ignored: neither this call nor the event that follows may fail because of it.
  processor.AddTask(nullptr);
  processor.AddTask(other.get());
  processor.RemoveTask(other.get());
  bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  EXPECT_EQ(kill->CurrentAmount(), 1);
  EXPECT_EQ(other->CurrentAmount(), 0);
  // Opening the game is reported by a direct call and not through the bus. With no task of that
  // type the count of changes stays at the 1 left by the kill.
  processor.OnGameOpened();
  EXPECT_EQ(listener.changes, 1) << "no OpenGame task";
}

TEST_F(TaskProcessorTest, ADisposedProcessorHearsNothingAndAmountsNeverLeaveTheirRange) {
  auto kill = MakeTask(TaskType::KillMonster, 2);
  processor.AddTask(kill.get());
  // Called on the task directly, with no event involved, which shows that the range from 0 to the
  // goal is kept by the task itself.
  kill->IncreaseAmount(-5);
  EXPECT_EQ(kill->CurrentAmount(), 0);
  kill->IncreaseAmount(INT64_MAX);
  // The amount is already 2 here, so a plain 2 + INT64_MAX would overflow a signed 64-bit integer.
  // The result must still be the goal.
  kill->IncreaseAmount(INT64_MAX);
  EXPECT_EQ(kill->CurrentAmount(), 2);
  processor.Dispose();
  // Stepping back from 2 to 1 makes room below the goal. Otherwise a kill that was still heard
  // would be clamped away, and the check for 1 could not tell the difference.
  kill->IncreaseAmount(-1);
  bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  EXPECT_EQ(kill->CurrentAmount(), 1);
  // Null collaborators are refused at construction, in contrast to AddTask, which accepts a null
  // quietly.
  EXPECT_THROW(CL::Tasks::TaskProcessor(nullptr, &listener), std::invalid_argument);
  EXPECT_THROW(CL::Tasks::TaskProcessor(bus, nullptr), std::invalid_argument);
  EXPECT_THROW(Task(nullptr, std::make_shared<CL::Tasks::TaskState>()), std::invalid_argument);
}

}  // namespace
}  // namespace TW::RH::Tests::Tasks
