/*
 * Exercises a table of named item pools on a simulated clock. A Rig wires the table to a Factory
 * that remembers the items it makes, a log whose messages are collected, a switchable memory
 * reading and a cancellation source. Tests take items by name, give them back through the callback
 * set on them, step frames, and then check which item came back, the table's text form and the
 * logged messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Common/Pooling/IdentifiablePoolTable.h"

namespace TW::RH::ScenicLogic::Common::Pooling {
namespace {

using CoreLogic::Common::Pooling::IdentifiableReturnCallback;
using CoreLogic::Common::Pooling::IIdentifiablePoolItem;

// Must be owned by a shared_ptr, because ReturnToPool hands shared_from_this() to the callback.
class Item : public IIdentifiablePoolItem, public std::enable_shared_from_this<Item> {
 public:
  Item(std::string pool, int serial) : pool_(std::move(pool)), serial_(serial) {}
  void SetReturnCallback(IdentifiableReturnCallback callback) override { callback_ = std::move(callback); }
  void ReturnToPool() override {
    if (callback_) callback_(pool_, shared_from_this());
  }
  void SetActive(bool value) override { active = value; }
  void Destroy() override { destroyed = true; }
  [[nodiscard]] bool IsAlive() const override { return !destroyed; }
  [[nodiscard]] std::string ToString() const override { return pool_ + "#" + std::to_string(serial_); }

  // Empty until SetActive is first called, so a test can tell an untouched item from a hidden one.
  std::optional<bool> active;
  bool destroyed = false;

 private:
  std::string pool_;
  int serial_;
  IdentifiableReturnCallback callback_;
};

class Factory : public IIdentifiableSpawnFactory<Item> {
 public:
  std::shared_ptr<Item> Spawn(const std::string& name) override {
    if (failing) return nullptr;
    // The serial is the number of items made before, over all names: the first is a#0, and a b
    // made next is b#1.
    return made.emplace_back(std::make_shared<Item>(name, static_cast<int>(made.size())));
  }
  Engine::Tasks::Task<std::shared_ptr<Item>> SpawnAsync(const std::string& name) override {
    co_return Spawn(name);
  }

  std::vector<std::shared_ptr<Item>> made;
  bool failing = false;
};

// 64 frames a second, so that real and game time add up exactly.
constexpr double kFrame = 1.0 / 64.0;

// Members are built top to bottom and destroyed in reverse: the scheduler needs the loop's time,
// and the table, declared last, goes before everything it was given. The lambdas hold this, so a
// Rig must stay where it was built.
struct Rig {
  Engine::World world;
  Engine::TestLoop loop{world, kFrame};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  Engine::Log log;
  std::vector<std::string> messages;
  Connection logged =
      log.MessageLogged.Connect([this](const Engine::LogMessage& m) { messages.push_back(m.text); });
  std::shared_ptr<Factory> factory = std::make_shared<Factory>();
  std::optional<bool> enoughRam = true;
  Engine::Tasks::CancellationSource owner;
  std::unique_ptr<IdentifiablePoolTable<Item>> table;

  explicit Rig(int capacity = -1) {
    loop.AddService(scheduler);
    // The memory reading goes through the lambda on each call, so changing enoughRam later affects
    // a table already built.
    PoolServices services{scheduler.get(), &loop.GetTime(), &log, [this] { return enoughRam; }};
    table = std::make_unique<IdentifiablePoolTable<Item>>(factory, services, owner.Token(), capacity);
  }

  std::shared_ptr<Item> Get(const std::string& name) {
    auto task = table->GetItemAsync(name);
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
  void StepToFrame(int64_t frame) {
    while (loop.GetTime().FrameCount() < frame) loop.Step();
  }
  [[nodiscard]] int Count(const std::string& text) const {
    return static_cast<int>(std::count(messages.begin(), messages.end(), text));
  }
};

TEST(NamedPools, ReuseIsFirstReturnedFirstServedAndEveryItemComesBackShown) {
  Rig rig;
  auto a = rig.Get("enemy");
  auto b = rig.Get("enemy");
  ASSERT_NE(a, b);
  EXPECT_EQ(a->active, true);
  b->ReturnToPool();
  a->ReturnToPool();
  EXPECT_EQ(a->active, false);
  EXPECT_EQ(rig.table->ToString(), "enemy: 2\n");

  EXPECT_EQ(rig.Get("enemy"), b);
  EXPECT_EQ(rig.Get("enemy"), a);
  EXPECT_EQ(a->active, true);
  EXPECT_EQ(rig.factory->made.size(), 2u);
  EXPECT_EQ(rig.table->ToString(), "enemy: 0\n");
}

TEST(NamedPools, CapacityAndMemoryDecideWhetherAReturnedItemIsKept) {
  // Capacities -1 and 0 both keep all three items; with 2, the third return finds the pool full
  // and that item is destroyed, 3 - 2 = 1. A false or absent memory reading keeps none.
  const struct {
    int capacity;
    std::optional<bool> enoughRam;  // none: no memory watch (quitting)
    int kept;
  } cases[] = {
      {-1, true, 3}, {0, true, 3}, {2, true, 2}, {-1, false, 0}, {-1, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " ram "
                                    << (c.enoughRam ? *c.enoughRam : -1));
    Rig rig(c.capacity);
    rig.enoughRam = c.enoughRam;
    std::vector<std::shared_ptr<Item>> items;
    for (int i = 0; i < 3; ++i) items.push_back(rig.Get("a"));
    for (auto& item : items) item->ReturnToPool();
    int destroyed = 0;
    for (auto& item : items) {
      EXPECT_EQ(item->active, false);
      destroyed += item->destroyed ? 1 : 0;
    }
    EXPECT_EQ(rig.table->ToString(), "a: " + std::to_string(c.kept) + "\n");
    EXPECT_EQ(destroyed, 3 - c.kept);
  }
}

TEST(NamedPools, TheSweepClearsPoolsIdleForFifteenSecondsOfRealTime) {
  // The first sweep ends at 10 s (frame 640); the next starts a frame later and ends at frame 1281.
  constexpr int64_t kSecondSweep = 1281;
  // The limit is inclusive. A request at frame 1281 - 960 = 321 is 960 / 64 = 15 s old at the
  // second sweep and is cleared; one at 322 is 959 frames old, about 14.98 s, and stays unless
  // memory is short. At the first sweep both are only about 5 s old.
  const struct {
    const char* label;
    int64_t requestFrame;
    bool ramShortLater;
    bool cleared;
  } cases[] = {
      {"asked exactly 15 s before the sweep", kSecondSweep - 15 * 64, false, true},
      {"asked one frame later", kSecondSweep - 15 * 64 + 1, false, false},
      {"asked one frame later, RAM short", kSecondSweep - 15 * 64 + 1, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Rig rig;
    rig.StepToFrame(c.requestFrame);
    auto item = rig.Get("loot");
    item->ReturnToPool();
    rig.StepToFrame(700);  // past the first sweep
    // Switched only after the return, since returning an item while memory is short destroys it
    // straight away.
    if (c.ramShortLater) rig.enoughRam = false;
    rig.StepToFrame(kSecondSweep - 1);
    EXPECT_FALSE(item->destroyed);
    rig.StepToFrame(kSecondSweep);
    EXPECT_EQ(item->destroyed, c.cleared);
    EXPECT_EQ(rig.table->ToString(), c.cleared ? "loot: 0\n" : "loot: 1\n");
  }
}

TEST(NamedPools, WhilePausedNoSweepRunsButIdleAgeGrows) {
  Rig rig;
  auto item = rig.Get("fx");
  item->ReturnToPool();
  rig.loop.GetTime().SetTimeScale(0.0f);
  rig.loop.Advance(60.0);
  EXPECT_FALSE(item->destroyed);

  rig.loop.GetTime().SetTimeScale(1.0f);
  // The sweep's 10 s wait counts game time, so all 640 frames are still to run after the pause:
  // 639 pass here and the last in Step(). The idle age counts real time and is by then about 70 s,
  // so this first sweep already clears the item.
  rig.loop.Advance(10.0 - kFrame);
  EXPECT_FALSE(item->destroyed);
  rig.loop.Step();
  EXPECT_TRUE(item->destroyed);
}

TEST(NamedPools, TheSweepEndsWithTheOwnersTokenOrTheTable) {
  for (const bool dropTable : {false, true}) {
    SCOPED_TRACE(dropTable ? "table destroyed" : "token cancelled");
    Rig rig;
    auto item = rig.Get("fx");
    item->ReturnToPool();
    if (dropTable) {
      rig.table.reset();
      // Items outliving their table go nowhere.
      item->ReturnToPool();
    } else {
      rig.owner.Cancel();
    }
    // Long enough for a running sweep to have cleared the item, which would happen just after 20
    // s.
    rig.loop.Advance(40.0);
    EXPECT_FALSE(item->destroyed);
    EXPECT_EQ(rig.scheduler->WaitingCount(), 0u);
    EXPECT_EQ(rig.Count("The operation was canceled."), 0);
  }
}

TEST(NamedPools, FaultsAreLoggedAndNeverHandOutAWrongItem) {
  Rig rig;
  auto item = rig.Get("a");
  item->ReturnToPool();
  // The second return is logged and adds nothing, so one item can't be handed to two callers.
  item->ReturnToPool();
  EXPECT_EQ(rig.Count("Pool item a#0 has already been released"), 1);
  EXPECT_EQ(rig.table->ToString(), "a: 1\n");

  // Destroyed from outside while idle: dropped, and a new one made.
  item->destroyed = true;
  auto fresh = rig.Get("a");
  EXPECT_NE(fresh, item);
  EXPECT_EQ(rig.factory->made.size(), 2u);

  rig.factory->failing = true;
  EXPECT_EQ(rig.Get("b"), nullptr);
  EXPECT_EQ(rig.Count("Identifiable pool failed to create object"), 1);
  rig.factory->failing = false;
  EXPECT_NE(rig.Get("b"), nullptr);
}

TEST(NamedPools, ItemsGoingRoundStayFirstInFirstOutAndKnownWhileIdle) {
  Rig rig;
  std::deque<std::shared_ptr<Item>> idle;  // what the pool should hold, first out at the front
  for (int i = 0; i < 5; ++i) idle.push_back(rig.Get("a"));
  for (const auto& item : idle) item->ReturnToPool();
  // Rounds take 1, 2, 3, 4 items in turn. Five are idle at first and four from round 7 on, so the
  // pool never runs dry and the factory's count stays at 5.
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    std::vector<std::shared_ptr<Item>> taken;
    for (int i = 0; i < 1 + round % 4; ++i) {
      taken.push_back(rig.Get("a"));
      EXPECT_EQ(taken.back(), idle.front());
      idle.pop_front();
    }
    // Giving items back in reverse changes the order: taking A, B from A B C D E leaves C D E B A.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
      (*it)->ReturnToPool();
      idle.push_back(*it);
    }
    // Still known as idle however far the front has moved on.
    idle.back()->ReturnToPool();
    EXPECT_EQ(rig.table->ToString(), "a: " + std::to_string(idle.size()) + "\n");
    if (round == 6) {
      // Removing an idle item releases it first, which notes it as already released too.
      rig.table->RemoveItemFromPool("a", idle[1]);
      idle.erase(idle.begin() + 1);
    }
  }
  // One repeated return in each of the 12 rounds, plus one from the removal in round 6: 12 + 1 =
  // 13.
  EXPECT_EQ(std::count_if(rig.messages.begin(), rig.messages.end(),
                          [](const std::string& m) { return m.ends_with("has already been released"); }),
            13);
  EXPECT_EQ(rig.factory->made.size(), 5u);
}

TEST(NamedPools, RemovingAnItemLeavesItHiddenAndOutOfThePool) {
  Rig rig;
  auto inUse = rig.Get("a");
  auto idle = rig.Get("a");
  idle->ReturnToPool();
  // Removal hides an item whether it is in use or idle and leaves it out of the idle count; the
  // one in use is not destroyed.
  rig.table->RemoveItemFromPool("a", inUse);
  rig.table->RemoveItemFromPool("a", idle);
  EXPECT_EQ(inUse->active, false);
  EXPECT_EQ(idle->active, false);
  EXPECT_EQ(rig.table->ToString(), "a: 0\n");
  EXPECT_FALSE(inUse->destroyed);

  auto stranger = std::make_shared<Item>("zzz", 7);
  // No pool has this name, so the item isn't touched and active stays empty.
  rig.table->RemoveItemFromPool("zzz", stranger);
  EXPECT_FALSE(stranger->active.has_value());
}

TEST(NamedPools, TextFormListsPoolsInCreationOrder) {
  Rig rig;
  EXPECT_EQ(rig.table->ToString(), "Empty");
  auto a = rig.Get("a");
  auto b = rig.Get("b");
  a->ReturnToPool();
  // The request itself creates the pool, so b is listed with 0 though nothing was returned to it.
  EXPECT_EQ(rig.table->ToString(), "a: 1\nb: 0\n");
}

}  // namespace
}  // namespace TW::RH::ScenicLogic::Common::Pooling
