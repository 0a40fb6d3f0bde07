// The daily quests and the lifetime counters in the packed game, headless: kills in chapter_1's first
// stage are counted, the kill quest is claimed into the bar, a restart keeps it all and the reset time
// on the game clock brings one new quest day.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/WorldEvents.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "KillingPlay.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/GameHost.h"

namespace TW::RH::Tests::PlayedQuests {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::PlayerStatistics::GameStatistics;

// What the bus carried that the counters and quests answer.
struct PlayLog : CL::Events::Receiver {
  // Subscribes this very object to the bus of one host, so a log belongs to that host's run and a
  // restarted game needs a new one.
  explicit PlayLog(CL::Events::EventManager& bus) {
    bus.SubscribeTo<&PlayLog::OnKill>(this);
    bus.SubscribeTo<&PlayLog::OnLevel>(this);
    bus.SubscribeTo<&PlayLog::OnReloaded>(this);
  }
  void OnKill(const CL::BattleLogic::Events::MonsterKilledEvent& e) { e.IsBoss ? ++bosses : ++monsters; }
  // A jump of several levels counts in full, from 2 to 4 adding 2, while an event with a lower new
  // level adds nothing.
  void OnLevel(const CL::LevelChangedEvent& e) { levels += std::max(0, e.NewLevel - e.OldLevel); }
  void OnReloaded(const CL::DailyQuests::Events::DailyQuestsReloadedEvent&) { ++reloads; }
  int monsters = 0;
  int bosses = 0;
  int levels = 0;
  int reloads = 0;
};

// Plays the headless game through its host and loop. Both pointers are borrowed from game_ and are
// replaced on a restart, so a test must not keep its own copies across Restart().
class PlayedDailyQuests : public ::testing::Test {
 protected:
  PlayedDailyQuests()
      : game_(777),
        host_(&game_.Host()),
        loop_(&game_.Loop()),
        log_(std::make_unique<PlayLog>(*host_->Bus())) {}
  // The log goes first, while the bus it subscribed to still exists. The new log starts at zero
  // and therefore counts only what happens after the restart.
  void Restart() {
    log_.reset();
    game_.Restart();
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    log_ = std::make_unique<PlayLog>(*host_->Bus());
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 600) { return game_.RunUntil(done, frames); }
  // A failed ASSERT leaves only this helper, not the test that called it, so callers wrap the call
  // in ASSERT_NO_FATAL_FAILURE.
  void WaitForStage() {
    ASSERT_TRUE(Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
  }
  void PlayFrame(int frame) { Tests::PlayKillingFrame(*host_, *loop_, frame); }
  // The stage's boss is kept standing, so that the hero's own shots do not end the stage before the kill
  // quest is done.
  void KeepBossesStanding() {
    std::vector<SL::Battle::Entities::Enemies::EnemyController*> enemies;
    host_->World().FindObjectsOfType(enemies);
    // Only living bosses are refilled; one that is already dead is left alone, so no boss is
    // raised and killed twice.
    for (auto* enemy : enemies)
      if (enemy->IsBoss() && enemy->Model() != nullptr &&
          enemy->Model()->BaseHealthCharacteristic()->IsAlive())
        enemy->Model()->BaseHealthCharacteristic()->SetHealth(
            enemy->Model()->BaseHealthCharacteristic()->MaxHealth());
  }
  // An empty slot becomes "-", so the list keeps its length and the position of each quest.
  static std::vector<std::string> SlotIds(const CL::DailyQuests::DailyQuestsManager& quests) {
    std::vector<std::string> ids;
    for (const auto* quest : quests.Quests())
      ids.push_back(quest ? static_cast<const CL::DailyQuests::DailyQuest*>(quest)->ID() : "-");
    return ids;
  }

  // Declared before the pointers and the log because they are initialised from it; being destroyed
  // last, it also outlives the log that listens to its bus.
  HeadlessGame game_;
  SL::GameHost* host_;
  TW::RH::Engine::TestLoop* loop_;
  std::unique_ptr<PlayLog> log_;
};

TEST_F(PlayedDailyQuests, KillsAreCountedTheKillQuestPaysTheBarAndARestartKeepsThemUntilTheReset) {
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  auto stats = Service<CL::PlayerStatistics::StatisticsManager>();
  auto quests = Service<CL::DailyQuests::DailyQuestsManager>();
  ASSERT_NE(stats, nullptr);
  ASSERT_NE(quests, nullptr);
  EXPECT_EQ(stats->GetCount(GameStatistics::LogIn), 1);
  // Level 1: each group's quest for every level.
  ASSERT_EQ(SlotIds(*quests), (std::vector<std::string>{"dq_kill_10", "dq_spend_100", "dq_kill_50_any"}));
  // Refers to a quest reached through the manager, so it is not used again once `quests` is
  // released for the restart.
  const auto& kill = *quests->Quests()[0];

  int frame = 0;
  // The predicate itself plays the game: each call that is not yet done refills the bosses and
  // plays one killing frame, with a limit of 60 * 240 = 14,400 frames. It also waits for a level
  // gain, so that the Level counter below has something to show.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (kill.IsCompleted() && log_->levels > 0) return true;
        KeepBossesStanding();
        PlayFrame(frame++);
        return false;
      },
      60 * 240))
      << "kills " << log_->monsters << ", levels " << log_->levels;
  EXPECT_EQ(stats->GetCount(GameStatistics::KillMonster), log_->monsters);
  EXPECT_EQ(stats->GetCount(GameStatistics::KillBoss), log_->bosses);
  // The counter starts at 1 for the first level; two levels gained must read 3.
  EXPECT_EQ(stats->GetCount(GameStatistics::Level), 1 + log_->levels) << "one per hero level gained";
  // Progress stops at the quest's goal: 12 kills read 12, and 60 kills read 50.
  EXPECT_EQ(quests->Quests()[2]->CurrentAmount(), std::min<int64_t>(log_->monsters, 50));

  auto wallet = Service<CL::Currency::CurrencyManager>();
  quests->TakeQuestReward(kill);
  EXPECT_TRUE(kill.IsRewardTaken());
  // The 30 points from this one quest are enough to open the first reward of the bar, which the
  // next check needs.
  EXPECT_EQ(quests->CurrentExperience(), 30);
  ASSERT_EQ(quests->Rewards()[0]->Status(), CL::DailyQuests::Progress::RewardStatus::Opened);
  std::vector<std::string> sources;
  // Connected only after the quest's own reward is taken, so `sources` holds nothing but the
  // credit from the bar.
  auto credits = wallet->CurrencyAdded().Connect(
      [&](CL::Currency::CurrencyType, int64_t, const std::string& source) { sources.push_back(source); });
  // The amount is compared as a difference, since play may already have brought in some of this
  // currency.
  const int64_t hard = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  std::shared_ptr<CL::Rewards::RewardItems> items;
  ASSERT_TRUE(quests->TryTakeProgressReward(*quests->Rewards()[0], items));
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 10);
  EXPECT_EQ(sources, (std::vector<std::string>{"daily_quests"}));
  // The handler writes to the local `sources`, and nothing after this point should be added to it.
  credits.Disconnect();

  const int32_t killsAtQuit = stats->GetCount(GameStatistics::KillMonster);
  const int64_t nextRestart = quests->NextRestartDate().value;
  // The old game's services are let go before the restart, so these pointers do not keep them
  // alive, and are fetched again from the new game.
  stats.reset();
  quests.reset();
  wallet.reset();
  Restart();
  ASSERT_NO_FATAL_FAILURE(WaitForStage());
  stats = Service<CL::PlayerStatistics::StatisticsManager>();
  quests = Service<CL::DailyQuests::DailyQuestsManager>();
  // The log is new, so its count is only the kills since the restart, and the saved total has to
  // be added.
  EXPECT_EQ(stats->GetCount(GameStatistics::KillMonster), killsAtQuit + log_->monsters);
  EXPECT_EQ(stats->GetCount(GameStatistics::LogIn), 1) << "the same day";
  EXPECT_EQ(SlotIds(*quests), (std::vector<std::string>{"dq_kill_10", "dq_spend_100", "dq_kill_50_any"}));
  EXPECT_TRUE(quests->Quests()[0]->IsRewardTaken());
  EXPECT_EQ(quests->CurrentExperience(), 30);
  EXPECT_EQ(quests->Rewards()[0]->Status(), CL::DailyQuests::Progress::RewardStatus::Collected);
  EXPECT_EQ(quests->NextRestartDate().value, nextRestart);
  // A restart within the same quest day must not announce a new one.
  EXPECT_EQ(log_->reloads, 0);

  // The game clock past the reset time: one new quest day.
  loop_->WallClock().Set(nextRestart + 1000);
  // The reset must be noticed within these 30 frames and, although the clock stays past it,
  // announced only once.
  for (int i = 0; i < 30; ++i) loop_->Step();
  EXPECT_EQ(log_->reloads, 1);
  EXPECT_FALSE(quests->Quests()[0]->IsRewardTaken());
  EXPECT_EQ(quests->Quests()[0]->CurrentAmount(), 0);
  EXPECT_EQ(quests->CurrentExperience(), 0);
  EXPECT_EQ(quests->Rewards()[0]->Status(), CL::DailyQuests::Progress::RewardStatus::Closed);
  // The next reset lies 86,400,000 ms, one day, after the previous reset and not after the current
  // clock, which already stands 1,000 ms past it.
  EXPECT_EQ(quests->NextRestartDate().value, nextRestart + 86'400'000);
}

}  // namespace
}  // namespace TW::RH::Tests::PlayedQuests
