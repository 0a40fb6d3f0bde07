/*
 * Checks how TimeManager counts play and arena time, fires the daily restore and keeps the clock
 * from running backwards. A test locks the shared time source, ticks the manager by hand, and
 * reads the outcome from the bus listener, the DayRestored counter and State(). Save followed by a
 * second Start over the same TextStore plays a restart. The source and clock are kept between
 * starts, so a test that needs a new process has to replace both.
 */
#include "CoreLogic/TimeManagement/TimeManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/TimeManagement/Events/TimeManagementEvents.h"
#include "CoreLogic/TimeManagement/TimeManagerState.h"

namespace {

using namespace TW::RH::CoreLogic;
using TimeManagement::TimeManager;
using TimeManagement::Timestamp;

// Keeps each record's text as the files would: a new manager over the same texts is the next start.
class TextStore final : public StateLoading::IStateProvider {
 public:
  // Writes the registered states at once and ignores the flag. The callback, if there is one, runs
  // before the call returns. Texts whose key has no registered state are left as they are.
  StateLoading::SaveStatus Save(bool, StateLoading::SaveCompletion done) override {
    for (const auto& [key, state] : registered) {
      std::string text;
      state->WriteJson(text);
      texts[key] = text;
    }
    if (done) done(StateLoading::SaveStatus::Written);
    return StateLoading::SaveStatus::Written;
  }
  // On a miss it returns false and leaves state untouched. On a hit it fills a newly created
  // object from the text, so the loaded state is separate from one registered earlier, as it would
  // be after a real restart.
  bool TryGetStateRecord(std::string_view keyType, const StateLoading::StateType& type,
                         std::shared_ptr<StateLoading::IState>& state) override {
    const auto it = texts.find(std::string(keyType));
    if (it == texts.end()) return false;
    state = type.Create();
    state->ReadJson(nlohmann::json::parse(it->second));
    return true;
  }
  void RegisterStateRecord(std::string_view keyType, std::shared_ptr<StateLoading::IState> state) override {
    // A later registration under the same key replaces the earlier one, and Save then writes the
    // newer state.
    registered[std::string(keyType)] = std::move(state);
  }
  // Tests also write here directly to play a save made earlier.
  std::map<std::string, std::string> texts;
  // Shared ownership keeps a state alive, and able to be saved, after its manager is gone.
  std::map<std::string, std::shared_ptr<StateLoading::IState>> registered;
};

// What the bus saw.
struct Listener : TW::RH::CoreLogic::Events::Receiver {
  void OnLifetime(const TimeManagement::Events::LifetimeEvent& e) { lifetimes.push_back(e); }
  void OnArena(const TimeManagement::Events::ArenaLifetimeEvent& e) { arenas.push_back(e); }
  std::vector<TimeManagement::Events::LifetimeEvent> lifetimes;
  std::vector<TimeManagement::Events::ArenaLifetimeEvent> arenas;
};

// 2026-12-27T13:45:10.250Z
constexpr int64_t kFirstLaunch = 1798379110250;
constexpr int64_t kHour = 3600000;
constexpr int64_t kDay = 86400000;

class TimeManagerTest : public ::testing::Test {
 protected:
  // Subscribes once per test. NewDevice does not replace the bus, so the listener stays connected
  // across the cases of a loop and its lists have to be cleared by hand.
  void SetUp() override {
    bus->SubscribeTo<&Listener::OnLifetime>(&listener);
    bus->SubscribeTo<&Listener::OnArena>(&listener);
  }
  // A start of the game at `now` over the stored texts.
  std::shared_ptr<TimeManager> Start(int64_t now) {
    // Comes before the manager is built, because on a first launch the next restore time is worked
    // out from this instant.
    source->LockTime(now);
    auto manager = std::make_shared<TimeManager>(
        store, nullptr, bus, clock, Container::LazyDependency<TimeManagement::IShaderGlobals>({}));
    manager->Setup();
    // Reset and connected after Setup, so restores counts what later ticks raise, not a signal
    // sent during Setup.
    restores = 0;
    connection = manager->DayRestored.Connect([this] { ++restores; });
    return manager;
  }
  // Moves the source and hands the same instant to Tick, so both agree. The time in between is not
  // played through: one call is one frame, however long.
  void TickAt(TimeManager& manager, int64_t now) {
    source->LockTime(now);
    manager.Tick(Timestamp(now));
  }
  // A new device: empty saves and a clock that has seen nothing yet.
  void NewDevice() {
    // The clock is built on the source, so the source has to be replaced first.
    store = std::make_shared<TextStore>();
    source = std::make_shared<TimeManagement::SharedLogicTime>();
    clock = std::make_shared<TimeManagement::TimeTool>(source, std::make_shared<Configurations::MainConfig>(),
                                                       nullptr);
  }

  std::shared_ptr<TextStore> store = std::make_shared<TextStore>();
  std::shared_ptr<TW::RH::CoreLogic::Events::EventManager> bus =
      std::make_shared<TW::RH::CoreLogic::Events::EventManager>();
  std::shared_ptr<TimeManagement::SharedLogicTime> source =
      std::make_shared<TimeManagement::SharedLogicTime>();
  std::shared_ptr<TimeManagement::TimeTool> clock = std::make_shared<TimeManagement::TimeTool>(
      source, std::make_shared<Configurations::MainConfig>(), nullptr);
  Listener listener;
  int restores = 0;
  TW::RH::Common::Connection connection;
};

// An event holds total minutes and then minutes of this start; the two are equal here because each
// case begins with empty saves.
TEST_F(TimeManagerTest, EveryFullMinuteOfPlayIsReportedOnce) {
  struct Case {
    const char* name;
    std::vector<int64_t> ticks;  // milliseconds after the start
    std::vector<TimeManagement::Events::LifetimeEvent> expected;
    int64_t lastSent;
  };
  // A report moves the mark to the time played, not to the full minute: after 90000 the next one
  // is due at 150000, not 120000. A long frame of 150000 gives one event of 2 minutes, not two
  // events. With the clock set back, 30 s count, the jump counts nothing, and the next 30 s
  // complete the minute.
  const Case cases[] = {
      {"the minute is reached exactly", {59999, 60000}, {{1, 1}}, 60000},
      {"one long frame", {150000}, {{2, 2}}, 150000},
      {"the rest of a minute is not carried", {90000, 150000}, {{1, 1}, {2, 2}}, 150000},
      {"a clock set back counts nothing", {30000, -600000, -570000, -540000}, {{1, 1}}, 60000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewDevice();
    listener.lifetimes.clear();
    auto manager = Start(kFirstLaunch);
    for (const int64_t t : c.ticks) TickAt(*manager, kFirstLaunch + t);
    EXPECT_EQ(listener.lifetimes, c.expected);
    EXPECT_EQ(manager->State().LastSendedLifetime.value, c.lastSent);
    EXPECT_GE(manager->State().TotalGameTime.value, 0) << "play time never goes below zero";
    EXPECT_TRUE(listener.arenas.empty()) << "nothing is counted outside the arena";
  }
}

// Ten minutes are saved and the game stays closed for two hours. One more minute then gives 11 in
// total but 1 for the new start.
TEST_F(TimeManagerTest, AReturningPlayerCountsOnFromTheSavedTotals) {
  auto first = Start(kFirstLaunch);
  TickAt(*first, kFirstLaunch + 600000);
  ASSERT_EQ(listener.lifetimes.back(), (TimeManagement::Events::LifetimeEvent{10, 10}));
  store->Save(false, {});
  first->Dispose();

  const int64_t later = kFirstLaunch + 2 * kHour;
  auto second = Start(later);
  TickAt(*second, later + 60000);
  EXPECT_EQ(listener.lifetimes.back(), (TimeManagement::Events::LifetimeEvent{11, 1}))
      << "the time the game was closed is not play time";
}

// 45 s in the first fight and 15 s in the second make one minute; the 75 s between them are left
// out.
TEST_F(TimeManagerTest, ArenaTimeGrowsOnlyDuringArenaFights) {
  auto manager = Start(kFirstLaunch);
  bus->PushEvent(FakeMultiplayer::StartArenaBattle{});
  TickAt(*manager, kFirstLaunch + 45000);
  bus->PushEvent(FakeMultiplayer::FinishArenaBattle{});
  TickAt(*manager, kFirstLaunch + 120000);
  bus->PushEvent(FakeMultiplayer::StartArenaBattle{});
  TickAt(*manager, kFirstLaunch + 135000);
  EXPECT_EQ(manager->State().TotalArenaGameTime.value, 60000);
  ASSERT_EQ(listener.arenas.size(), 1u);
  EXPECT_EQ(listener.arenas[0].Minutes, 1);
}

TEST_F(TimeManagerTest, ThePausedApplicationCountsNothing) {
  auto manager = Start(kFirstLaunch);
  bus->PushEvent(GameCorePauseEvent{true});
  TickAt(*manager, kFirstLaunch + 5 * 60000);
  EXPECT_EQ(manager->State().TotalGameTime.value, 0);
  // The pause event carries just a flag, so the source must already stand at ten minutes when it
  // is pushed, for counting to go on from there.
  source->LockTime(kFirstLaunch + 10 * 60000);
  bus->PushEvent(GameCorePauseEvent{false});
  TickAt(*manager, kFirstLaunch + 10 * 60000 + 1000);
  EXPECT_EQ(manager->State().TotalGameTime.value, 1000) << "the background time is not counted";
}

// Restores fall on whole days after the first launch at 13:45:10.250, and being away for several
// days gives one restore, not one per day. Three days on, 09:00 is before that time of day, so the
// next restore is later the same day; 14:00 is past it, so it moves to the fourth day.
TEST_F(TimeManagerTest, TheDailyRestoreKeepsTheTimeOfDayOfTheFirstLaunch) {
  struct Case {
    const char* name;
    int64_t reopenedAt;
    int restores;
    int64_t nextRestore;
  };
  // 2026-12-30T09:00:00Z and 14:00:00Z, three days after the first launch.
  const int64_t threeDaysLater0900 = 1798621200000;
  const int64_t threeDaysLater1400 = threeDaysLater0900 + 5 * kHour;
  // The first two cases fix the comparison as strict: the restore time itself does not trigger,
  // one millisecond more does.
  const Case cases[] = {
      {"exactly at the restore time nothing happens", kFirstLaunch + kDay, 0, kFirstLaunch + kDay},
      {"a millisecond later it restores", kFirstLaunch + kDay + 1, 1, kFirstLaunch + 2 * kDay},
      {"three days on, before the time of day", threeDaysLater0900, 1, kFirstLaunch + 3 * kDay},
      {"three days on, after the time of day", threeDaysLater1400, 1, kFirstLaunch + 4 * kDay},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewDevice();
    auto first = Start(kFirstLaunch);
    EXPECT_EQ(first->State()._nextRestoreTime, kFirstLaunch + kDay);
    store->Save(false, {});
    first->Dispose();
    auto reopened = Start(c.reopenedAt);
    TickAt(*reopened, c.reopenedAt);
    EXPECT_EQ(restores, c.restores);
    EXPECT_EQ(reopened->State()._nextRestoreTime, c.nextRestore);
    reopened->Dispose();
  }
}

// The mark rises to one hour, and the step back to ten minutes must change neither the clock nor
// the record.
TEST_F(TimeManagerTest, TheClockNeverReadsBelowTheHighestTimeSeenInThisOrAnEarlierStart) {
  auto first = Start(kFirstLaunch);
  TickAt(*first, kFirstLaunch + kHour);
  TickAt(*first, kFirstLaunch + 10 * 60000);
  EXPECT_EQ(clock->GetTimestamp().value, kFirstLaunch + kHour) << "set back while playing";
  EXPECT_EQ(first->State().ClockHighWater.value, kFirstLaunch + kHour);
  store->Save(false, {});
  first->Dispose();

  // A new process on the same saves: the device forgets the mark, the record keeps it.
  source = std::make_shared<TimeManagement::SharedLogicTime>();
  clock = std::make_shared<TimeManagement::TimeTool>(source, std::make_shared<Configurations::MainConfig>(),
                                                     nullptr);
  // The clock is checked before any tick, so the saved mark must already be in force when Start
  // returns.
  auto second = Start(kFirstLaunch - 365 * kDay);
  EXPECT_EQ(clock->GetTimestamp().value, kFirstLaunch + kHour) << "a year back reads as the mark";
  TickAt(*second, kFirstLaunch + 2 * kHour);
  EXPECT_EQ(clock->GetTimestamp().value, kFirstLaunch + 2 * kHour) << "a later clock reads as itself";
  EXPECT_EQ(second->State().ClockHighWater.value, kFirstLaunch + 2 * kHour);
  second->Dispose();
}

TEST_F(TimeManagerTest, ASaveWrittenBeforeTheMarkLoadsAndStartsItAtTheClock) {
  // The record has no ClockHighWater. Its restore time is one day after kFirstLaunch, and the 5000
  // ms of play show that the rest of it is still read.
  store->texts[std::string(TimeManager::kFullTypeName)] =
      R"({"_nextRestoreTime":1798465510250,"TotalGameTime":{"value":5000},"TotalArenaGameTime":{"value":0},)"
      R"("LastSendedLifetime":{"value":0},"LastSentArenaLifetime":{"value":0}})";
  auto manager = Start(kFirstLaunch);
  EXPECT_EQ(manager->State().TotalGameTime.value, 5000);
  EXPECT_EQ(manager->State().ClockHighWater.value, kFirstLaunch);
  manager->Dispose();
}

}  // namespace
