// The analytics of played sessions: from a fresh data folder the start-up and a minute of chapter_1's first
// stage reach the back-end files in order, with the device parameters, and the local notifications' plan is
// written; a restart a day later counts the next session, reports the reminder that fired and zeroes the
// day's advert counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "CoreLogic/Advertisement/AdvertisementManager.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "Engine/Preferences.h"
#include "EngineTesting/TestLoop.h"
#include "HubPlay.h"
#include "InputScript.h"
#include "LoopClock.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/PushNotifications/PushProviderDesktop.h"
#include "ScopedEnvironment.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace AnalyticsPlayedTests {

using namespace TW::RH;
namespace fs = std::filesystem;

constexpr int64_t kStart = 1767258000000;  // 2026-01-01 09:00 UTC
constexpr int64_t kDay = 86400000;

struct PlayedRun {
  PlayedRun(const fs::path& dataDir, int64_t startMs)
      : application({.gameName = "RH", .version = "test", .dataFolder = dataDir}), clock(startMs) {
    TW::RH::Tests::SwitchTutorialOff(dataDir);
    ScenicLogic::GameHostDef def;
    def.content = Tests::ContentDir();
    def.application = &application;
    def.clock = &clock;
    def.seed = 20260101;
    def.makeLoop = [this, startMs](Engine::World& world) {
      auto made = std::make_unique<Engine::TestLoop>(world, 1.0 / 60.0, startMs);
      clock.loop = made.get();
      return made;
    };
    host = std::make_unique<ScenicLogic::GameHost>(std::move(def));
  }
  Engine::TestLoop& Loop() const { return *clock.loop; }
  void Step(int frames = 1) const {
    for (int i = 0; i < frames; ++i) Loop().Step();
  }
  [[nodiscard]] std::shared_ptr<ScenicLogic::Analytics::AnalyticsManager> Manager() const {
    return host->Core().GetManager<ScenicLogic::Analytics::AnalyticsManager>();
  }

  Engine::Application application;
  Tests::LoopClock clock;
  std::unique_ptr<ScenicLogic::GameHost> host;
};

std::vector<nlohmann::json> Events(const fs::path& file) {
  std::ifstream in(file);
  std::vector<nlohmann::json> events;
  for (std::string line; std::getline(in, line);) {
    auto json = nlohmann::json::parse(line);
    if (json.value("op", "") == "event") events.push_back(std::move(json));
  }
  return events;
}

std::string Param(const nlohmann::json& event, std::string_view key) {
  for (const auto& pair : event.at("params"))
    if (pair.at(0) == key) return pair.at(1);
  return "<none>";
}

// The position of the first event named `key` at or after `from`; npos when there is none.
size_t Find(const std::vector<nlohmann::json>& events, std::string_view key, size_t from = 0) {
  for (size_t i = from; i < events.size(); ++i)
    if (events[i].value("key", "") == key) return i;
  return std::string::npos;
}

TEST(AnalyticsPlayed, AMinuteOfTheFirstStageAndARestartADayLater) {
  // The plan's local times are the test's.
  const Tests::ScopedEnvironment zone({{"TZ", "UTC"}});
  const Tests::TempDir temp;
  const fs::path appmetrica = temp.Path() / "analytics" / "appmetrica.jsonl";
  {
    PlayedRun run(temp.Path(), kStart);
    ASSERT_TRUE(Tests::PlayFromHub(*run.host, [&] { run.Step(); }));
    // The scripted battle's player: he walks, fights, takes a level-up's ability, then beats the boss.
    const auto script = Tests::InputScript::Load(Tests::FixturesDir() / "ScriptedBattle" / "input.json");
    Engine::Ui::UiTestDriver driver(run.host->Ui());
    Tests::InputScriptPlayer player(script, run.host->InputAxes(), driver);
    for (int frame = 0; frame < 3600; ++frame) {
      (void)Tests::PressPlayWhenHubIsReady(*run.host);
      player.Play(frame * run.Loop().FrameSeconds());
      run.Step();
    }
    run.host->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
        std::make_shared<ScenicLogic::Battle::Types::PauseWindowData>()));
    run.Step(10);
    run.host->Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
    run.Step(60);
    const auto manager = run.Manager();
    ASSERT_NE(manager, nullptr);
    manager->Advertisement().IncreaseCounter("RevivePlayer");
    EXPECT_EQ(manager->Advertisement().NumberAds("RevivePlayer"), 1);

    // The first login reward, as its window will claim it: credited once, the next one a day later.
    const auto rewards = run.host->Core().GetManager<CoreLogic::DailyRewards::DailyRewardsStartManager>();
    const auto wallet = run.host->Core().GetManager<CoreLogic::Currency::CurrencyManager>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->IsWindowAvailable()) << "this run is counted";
    const int64_t soft = wallet->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft);
    std::shared_ptr<CoreLogic::Rewards::RewardItems> items;
    ASSERT_TRUE(rewards->TryGetTodayReward(items));
    EXPECT_FALSE(rewards->TryGetTodayReward(items)) << "day 2 waits 24 hours";
    EXPECT_EQ(wallet->GetCurrencyAmount(CoreLogic::Currency::CurrencyType::Soft), soft + 200);
    run.application.Quit();
    run.host->Core().Analytics()->Sinks().Flush();

    const auto events = Events(appmetrica);
    const size_t start = Find(events, "am_session_start");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(Param(events[start], "session_number"), "0");
    EXPECT_EQ(Param(events[start], "account_level"), "1");
    EXPECT_EQ(Param(events[start], "platform"), "android") << "the device parameters follow";
    EXPECT_EQ(Param(events[start], "app_version"), "test");
    const size_t loading = Find(events, "am_session_loading_time", start);
    ASSERT_NE(loading, std::string::npos);
    EXPECT_EQ(events[loading + 1].value("key", ""), "first_session_loading_end");
    const size_t levelUp = Find(events, "am_hero_level_up", loading);
    ASSERT_NE(levelUp, std::string::npos);
    EXPECT_EQ(Param(events[levelUp], "lvl_num"), "2");
    // The level-up window the script answers: opened and closed, named after its data record.
    const size_t open = Find(events, "am_open_window", levelUp);
    ASSERT_NE(open, std::string::npos);
    EXPECT_EQ(Param(events[open], "window_name"), "LevelUp");
    EXPECT_EQ(Param(events[open], "account_level"), "2") << "the level of the battle's progression";
    const size_t closed = Find(events, "npc_window_closed", open);
    ASSERT_NE(closed, std::string::npos);
    EXPECT_EQ(Param(events[closed], "window_name"), "LevelUp");
    EXPECT_NE(Param(events[closed], "hero_max_hp"), "0") << "the hero's figures";
    // The first stage's boss comes after the first fight and its level-up.
    const size_t boss = Find(events, "boss_killed", closed);
    ASSERT_NE(boss, std::string::npos);
    EXPECT_NE(Param(events[boss], "monster_name"), "<none>");
    // The login reward's gold, collected (the monsters' drops are not reported; a stage's reward may
    // come before it).
    size_t collected = Find(events, "crystal_currency_collected", closed);
    while (collected != std::string::npos && Param(events[collected], "source") != "daily_rewards")
      collected = Find(events, "crystal_currency_collected", collected + 1);
    ASSERT_NE(collected, std::string::npos);
    EXPECT_EQ(Param(events[collected], "amount"), "200");

    // The notification plan, first built 30 s after start-up: the return reminders from the first start.
    std::vector<nlohmann::json> plan;
    {
      std::ifstream in(temp.Path() / ScenicLogic::PushNotifications::PushProviderDesktop::kFileName);
      for (std::string line; std::getline(in, line);) plan.push_back(nlohmann::json::parse(line));
    }
    ASSERT_FALSE(plan.empty());
    const auto reminder = std::find_if(plan.begin(), plan.end(), [](const nlohmann::json& line) {
      return line.at("kind") == "push_reminder_d1";
    });
    ASSERT_NE(reminder, plan.end());
    // A day after the first start, which came a frame after the clock's start.
    EXPECT_EQ(reminder->at("fireTimeUtc").get<std::string>().substr(0, 19), "2026-01-02T09:00:00");
    EXPECT_EQ(reminder->at("title"), "Your hero is waiting");
    const Engine::Preferences preferences(temp.Path() / Engine::Preferences::kFileName);
    EXPECT_NE(preferences.GetString("PushListKey").find("\"push_reminder_d1\""), std::string::npos);
    EXPECT_EQ(preferences.GetString("GameStartKey").substr(0, 19), "2026-01-01T09:00:00");
  }
  {
    PlayedRun run(temp.Path(), kStart + kDay + 3600000);
    for (int i = 0; i < 1200 && !run.host->Core().IsInitialized(); ++i) run.Step();
    ASSERT_TRUE(run.host->Core().IsInitialized()) << run.host->Core().StartupFailure().value_or("");
    ASSERT_TRUE(Tests::PlayFromHub(*run.host, [&] { run.Step(); }));
    run.Step(60);
    const auto manager = run.Manager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->RunNumber(), 2);
    EXPECT_EQ(manager->Advertisement().NumberAds("RevivePlayer"), 0) << "a new day zeroes the counts";
    EXPECT_EQ(manager->State().WatchedAds.size(),
              CoreLogic::Advertisement::AdvertisementManager::kPlacements.size());
    const auto rewards = run.host->Core().GetManager<CoreLogic::DailyRewards::DailyRewardsStartManager>();
    ASSERT_NE(rewards, nullptr);
    EXPECT_EQ(rewards->GetAvailableDayNumber(), 2) << "the claim was saved; a day and more has passed";
    run.host->Core().Analytics()->Sinks().Flush();
    const auto events = Events(appmetrica);
    size_t second = std::string::npos;
    for (size_t i = 0; i < events.size(); ++i)
      if (events[i].value("key", "") == "am_session_start" && Param(events[i], "session_number") == "1")
        second = i;
    ASSERT_NE(second, std::string::npos);
    EXPECT_NE(Find(events, "second_session_loading_end", second), std::string::npos);
    // The first reminder's time passed while the game was closed.
    size_t shown = Find(events, "push_shown");
    while (shown != std::string::npos && Param(events[shown], "push_id") != "push_reminder_d1")
      shown = Find(events, "push_shown", shown + 1);
    ASSERT_NE(shown, std::string::npos);
    EXPECT_EQ(Param(events[shown], "push_id"), "push_reminder_d1");
    EXPECT_EQ(Param(events[shown], "push_time"), "01/02/2026 09:00:00");
    const size_t works = Find(events, "push_work");
    ASSERT_NE(works, std::string::npos);
    EXPECT_EQ(Param(events[works], "push_id"), "push_reminder_d1");
  }
}

}  // namespace AnalyticsPlayedTests
