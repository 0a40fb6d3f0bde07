// The lifetime counters: their keys, what each event adds, silent counting and the log-in days.
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattleLogic/UpgradeStats/Events/UpgradeStatsEvents.h"
#include "CoreLogic/Currency/Events/CurrencyEvents.h"
#include "CoreLogic/HashHelper.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/WorldEvents.h"
#include "TextStateProvider.h"

namespace TW::RH::Tests::Statistics {
namespace {

namespace CL = TW::RH::CoreLogic;
using CL::PlayerStatistics::GameStatistics;
using CL::PlayerStatistics::StatisticsManager;

// 2024-05-10 15:00 UTC.
constexpr int64_t kMay10At15 = 1'715'353'200'000;
// Times in these tests are in milliseconds, so an hour is 3,600 seconds times 1,000.
constexpr int64_t kHour = 3'600'000;

// The store, time source and bus belong to the fixture, so they outlive the managers built on them
// within one test. A restart is therefore played as Quit(), dropping the old manager, then another
// Start() over the same store. GoogleTest builds a fresh fixture for each test, so no counter
// leaks from one test to the next.
class StatisticsCounters : public ::testing::Test {
 protected:
  // One start of the game over the stored texts, the device in UTC+`offsetMinutes`.
  std::shared_ptr<StatisticsManager> Start(int64_t now, int offsetMinutes = 0) {
    // The time is fixed before the manager exists because the log-in day is already counted by the
    // time Start() returns; locking it afterwards would be too late for that.
    source->LockTime(now);
    auto clock =
        std::make_shared<CL::TimeManagement::LocalClock>(source, std::chrono::minutes(offsetMinutes));
    auto manager = std::make_shared<StatisticsManager>(store, nullptr, bus, clock);
    manager->Setup();
    return manager;
  }
  // Writes the current state to the store's texts, which is where the next Start() picks the
  // counters up.
  void Quit() { store->Save(false, nullptr); }

  std::shared_ptr<CL::TimeManagement::SharedLogicTime> source =
      std::make_shared<CL::TimeManagement::SharedLogicTime>();
  std::shared_ptr<TextStateProvider> store = std::make_shared<TextStateProvider>();
  std::shared_ptr<CL::Events::EventManager> bus = std::make_shared<CL::Events::EventManager>();
};

TEST_F(StatisticsCounters, KeysAreTheKindPlusTheParameterHashWrappedAt32Bits) {
  EXPECT_EQ(CL::HashHelper::ComputeHash(""), -1494218850);
  // The kind's number is added to the hash: -1494218850 + 6 = -1494218844. These keys are what
  // saved counters are filed under, so renumbering a kind or changing the hash would orphan
  // existing counts.
  EXPECT_EQ(StatisticsManager::GetHashKey(GameStatistics::ChestOpened), -1494218844);
  EXPECT_EQ(StatisticsManager::GetHashKey(GameStatistics::ChestOpened, ""), -1494218844)
      << "empty is the total";
  const int32_t hash = CL::HashHelper::ComputeHash("chest_2");
  // The expected value is added up as uint32_t because unsigned arithmetic wraps modulo 2^32,
  // while overflow of a signed int is undefined in C++.
  EXPECT_EQ(StatisticsManager::GetHashKey(GameStatistics::ChestOpened, "chest_2"),
            static_cast<int32_t>(static_cast<uint32_t>(hash) + 6u));
  // A parameter whose hash is near the top wraps rather than overflowing.
  EXPECT_EQ(StatisticsManager::GetHashKey(GameStatistics::EnterDungeon, "x"),
            static_cast<int32_t>(static_cast<uint32_t>(CL::HashHelper::ComputeHash("x")) + 21u));
}

// Reading is not free of side effects here: GetCount stores the starting value for a key it has
// not met. The check that the key is absent must therefore come before the first GetCount for it.
TEST_F(StatisticsCounters, AnUnseenKeyReadsZeroOrOneForLevelAndIsSavedFromThenOn) {
  auto manager = Start(kMay10At15);
  const std::string key = std::to_string(StatisticsManager::GetHashKey(GameStatistics::KillMonster, "ogre"));
  EXPECT_FALSE(
      nlohmann::json::parse(store->CurrentText(StatisticsManager::kFullTypeName))["StatisticsData"].contains(
          key));
  EXPECT_EQ(manager->GetCount(GameStatistics::KillMonster, "ogre"), 0);
  // The starting value depends on the kind and not on the parameter, so even a meaningless pair
  // such as Level with "ogre" reads 1.
  EXPECT_EQ(manager->GetCount(GameStatistics::Level, "ogre"), 1);
  EXPECT_EQ(manager->GetCount(GameStatistics::Level), 1) << "a new record starts the level total at 1";
  // The text is read while the manager is still running and without Quit(), so it reflects the
  // live counters.
  const auto saved =
      nlohmann::json::parse(store->CurrentText(StatisticsManager::kFullTypeName))["StatisticsData"];
  EXPECT_EQ(saved[key], 0);
}

// (what is pushed, kind, parameter, expected total, expected parameter counter)
TEST_F(StatisticsCounters, EventsAddToTheTotalAndToTheirParameter) {
  auto manager = Start(kMay10At15);
  // The amount of 10 goes in full to both the total and the chest's own counter. Chest tasks
  // differ: they advance by one per event whatever the amount.
  bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_2", 10});
  EXPECT_EQ(manager->GetCount(GameStatistics::ChestOpened), 10);
  EXPECT_EQ(manager->GetCount(GameStatistics::ChestOpened, "chest_2"), 10);
  EXPECT_EQ(manager->GetCount(GameStatistics::ChestOpened, "chest_3"), 0);

  // The parameter for this kind is the text "50", not the name of the enumerator. The event adds
  // one, whatever the 1.0f and 2 it carries.
  bus->PushEvent(CL::BattleLogic::UpgradeStats::Events::StatsUpgradedEvent{
      CL::BattleLogic::UpgradeStats::UpgradeType::HealthBonus, 1.0f, 2});
  EXPECT_EQ(manager->GetCount(GameStatistics::StatsUpgraded), 1);
  EXPECT_EQ(manager->GetCount(GameStatistics::StatsUpgraded, "50"), 1);

  // The amount is 64-bit but counters are 32-bit, and the low 32 bits are kept: 4294967296 + 5
  // adds 5. Clamping would give INT32_MAX instead.
  bus->PushEvent(CL::Currency::Events::HardCurrencySpentEvent{(int64_t{1} << 32) + 5});
  EXPECT_EQ(manager->GetCount(GameStatistics::HardCurrencySpent), 5);

  // Besides both counters, a death records who caused it, as an id that can be read back.
  bus->PushEvent(CL::BattleLogic::Events::PlayerDeath{"ogre"});
  EXPECT_EQ(manager->GetCount(GameStatistics::KilledBy), 1);
  EXPECT_EQ(manager->GetCount(GameStatistics::KilledBy, "ogre"), 1);
  EXPECT_EQ(manager->GetLastKilledByEnemyId(), "ogre");

  // A kill goes to one kind or the other. After one boss and one ordinary monster the KillMonster
  // total is 1, and the boss's id has no count under KillMonster.
  bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("boss_ogre", true, false));
  bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  EXPECT_EQ(manager->GetCount(GameStatistics::KillBoss, "boss_ogre"), 1);
  EXPECT_EQ(manager->GetCount(GameStatistics::KillMonster), 1);
  EXPECT_EQ(manager->GetCount(GameStatistics::KillMonster, "boss_ogre"), 0);
}

TEST_F(StatisticsCounters, LevelChangesCountEachLevelGainedAndNothingElse) {
  auto manager = Start(kMay10At15);
  std::vector<std::tuple<GameStatistics, bool, int32_t>> heard;
  auto connection = manager->GetStatisticsObserver().OnChange.Connect(
      [&](GameStatistics type, std::optional<std::string_view> parameter, int32_t delta) {
        heard.emplace_back(type, parameter.has_value(), delta);
      });
  // Going from 3 to 6 is announced as three separate steps of 1, not one step of 3, so a handler
  // that counts calls and one that sums deltas both arrive at 3.
  bus->PushEvent(CL::LevelChangedEvent{3, 6});
  EXPECT_EQ(heard.size(), 3u);
  for (const auto& [type, hasParameter, delta] : heard) {
    EXPECT_EQ(type, GameStatistics::Level);
    EXPECT_FALSE(hasParameter);
    EXPECT_EQ(delta, 1);
  }
  // Emptied so that the next check sees just the two events that must stay silent: an unchanged
  // level and a drop from 6 to 2.
  heard.clear();
  bus->PushEvent(CL::LevelChangedEvent{6, 6});
  bus->PushEvent(CL::LevelChangedEvent{6, 2});
  EXPECT_TRUE(heard.empty());
  // The total starts at 1 and gains 3, giving 4. It does not follow the level itself, which last
  // stood at 2, because a drop takes nothing off.
  EXPECT_EQ(manager->GetCount(GameStatistics::Level), 4);
}

TEST_F(StatisticsCounters, LaterHandlersSeeTheCountersAlreadyUpdated) {
  auto manager = Start(kMay10At15);
  std::vector<int32_t> seen;
  auto connection = manager->GetStatisticsObserver().OnChange.Connect(
      [&](GameStatistics type, std::optional<std::string_view> parameter, int32_t) {
        // The handler calls back into the manager while the event is still being delivered, so
        // GetCount has to work at that moment and show the new value. Counting after notifying
        // would make the result {0, 1}. Two entries for two kills also show that total and
        // parameter share one notification.
        seen.push_back(manager->GetCount(type, parameter));
      });
  bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  bus->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 2}));
}

TEST_F(StatisticsCounters, AnEmptyParameterAddsItsDeltaToTheTotalTwice) {
  auto manager = Start(kMay10At15);
  // An empty parameter hashes to the same key as no parameter. The step for the total and the step
  // for the parameter thus land on one counter: 3 + 3 = 6. The call below passes no parameter and
  // adds its 2 once, giving 8.
  manager->GetStatisticsObserver().IncreaseStatistic(GameStatistics::NpcSummoned, std::string_view(""), 3);
  EXPECT_EQ(manager->GetCount(GameStatistics::NpcSummoned), 6);
  manager->GetStatisticsObserver().IncreaseStatistic(GameStatistics::NpcSummoned, 2);
  EXPECT_EQ(manager->GetCount(GameStatistics::NpcSummoned), 8);
}

TEST_F(StatisticsCounters, CountsWrapAtThirtyTwoBitsAndSurviveARestart) {
  auto manager = Start(kMay10At15);
  auto& observer = manager->GetStatisticsObserver();
  observer.IncreaseStatistic(GameStatistics::HardCurrencyBought, INT32_MAX);
  observer.IncreaseStatistic(GameStatistics::HardCurrencyBought, 2);
  // 2147483647 + 2 is 2147483649, which wraps to 2147483649 - 4294967296 = -2147483647, or
  // INT32_MIN + 1.
  EXPECT_EQ(manager->GetCount(GameStatistics::HardCurrencyBought), INT32_MIN + 1);
  bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_3", 2});
  // Saving has to come before the manager is dropped, and the old manager goes before its
  // successor is built on the same store and bus. The observer reference came from the old
  // manager, so it is not used past this point.
  Quit();
  manager.reset();
  auto next = Start(kMay10At15 + kHour);
  EXPECT_EQ(next->GetCount(GameStatistics::HardCurrencyBought), INT32_MIN + 1);
  EXPECT_EQ(next->GetCount(GameStatistics::ChestOpened, "chest_3"), 2);
  bus->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_3", 1});
  EXPECT_EQ(next->GetCount(GameStatistics::ChestOpened, "chest_3"), 3) << "the new start's observer counts";
}

// The rows form one history over a single store, so their order matters and a new row changes what
// the later ones expect. The stored time must not move back with the clock: if the start two days
// earlier were stored, the next row, midnight on the 11th, would count as a new day and give 3.
TEST_F(StatisticsCounters, LogInCountsLocalCalendarDaysAndNothingWhileTheClockIsBehind) {
  // (start at, expected LogIn total after it)
  const std::vector<std::pair<int64_t, int32_t>> starts = {
      {kMay10At15, 1},               // a new save counts its first day
      {kMay10At15 + 2 * kHour, 1},   // the same day
      {kMay10At15 + 8 * kHour, 1},   // 23:00, still the same day
      {kMay10At15 + 10 * kHour, 2},  // 01:00 the next day
      {kMay10At15 - 48 * kHour, 2},  // the clock set back two days
      {kMay10At15 + 9 * kHour, 2},   // caught up to an earlier time of the stored day
      {kMay10At15 + 11 * kHour, 2},  // past the stored time, same day
      {kMay10At15 + 34 * kHour, 3},  // a later date
  };
  for (const auto& [at, expected] : starts) {
    // Names the start time in a failure message, since all rows share the same assertion.
    SCOPED_TRACE(at);
    auto manager = Start(at);
    EXPECT_EQ(manager->GetCount(GameStatistics::LogIn), expected);
    Quit();
  }
}

TEST_F(StatisticsCounters, TheLogInDayIsTheDevicesLocalDay) {
  // 2024-05-10 23:30 UTC is already the 11th in UTC+2.
  const int64_t lateUtc = kMay10At15 + 8 * kHour + kHour / 2;
  // With the two-hour offset this start is at 17:00 on the 10th and the later one at 01:30 on the
  // 11th, so two days are counted.
  Start(kMay10At15, 120);
  Quit();
  EXPECT_EQ(Start(lateUtc, 120)->GetCount(GameStatistics::LogIn), 2);
  Quit();
  // In UTC the same instants fall on one day.
  store->texts.clear();
  // With the texts cleared this is a new save again, and the count begins from its first day.
  Start(kMay10At15, 0);
  Quit();
  EXPECT_EQ(Start(lateUtc, 0)->GetCount(GameStatistics::LogIn), 1);
  const auto saved = nlohmann::json::parse(store->CurrentText(StatisticsManager::kFullTypeName));
  // The stored time moved on from 15:00 to 23:30 although the day was not counted again. It is
  // written as plain wall-clock time with no offset.
  EXPECT_EQ(saved["LastLogIn"], "2024-05-10T23:30:00");
}

}  // namespace
}  // namespace TW::RH::Tests::Statistics
