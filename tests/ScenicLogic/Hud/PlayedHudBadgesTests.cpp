// The battle HUD's badges in the packed game, headless, as they follow the dated goals: the daily quests
// badge lights when a kill quest is done and goes out once its experience and the bar's reward are taken
// (the claimed quest fills the season's pass); the achievements badge lights when the kill counter
// reaches its first rung and goes out once that rung is claimed as the achievements window claims it;
// a restart from the saves keeps it all. The festival button follows the festival's exchanger.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/BattlePassProcessor.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "Engine/TestLoop.h"
#include "Engine/Ui/UiTestDriver.h"
#include "Engine/World.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "KillingPlay.h"
#include "ScenicLogic/Battle/QuestEvents.h"
#include "ScenicLogic/GameHost.h"

namespace TW::RH::Tests::HudBadges {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::PlayerStatistics::GameStatistics;
using TW::RH::Engine::Ui::UiTestDriver;

constexpr const char* kQuestsBadge = "BattleHud/Menu/DailyQuestsButton/Badge";
constexpr const char* kAchievementsBadge = "BattleHud/Menu/AchievementsButton/Badge";
constexpr const char* kFestival = "BattleHud/FestivalButton";

class PlayedHudBadges : public ::testing::Test {
 protected:
  PlayedHudBadges() : game_(777), host_(&game_.Host()), loop_(&game_.Loop()) {}

  [[nodiscard]] bool Up(const std::string& path) const {
    const UiTestDriver ui(host_->Ui());
    return ui.Exists(path) && ui.IsActive(path);
  }
  void PlayFrame(int frame) { Tests::PlayKillingFrame(*host_, *loop_, frame); }

  HeadlessGame game_;
  SL::GameHost* host_;
  TW::RH::Engine::TestLoop* loop_;
};

TEST_F(PlayedHudBadges, KillsLightTheQuestsAndAchievementsBadgesAndClaimsPutThemOut) {
  ASSERT_TRUE(PlayFromHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(5);
  EXPECT_FALSE(Up(kQuestsBadge)) << "nothing waits at the start";
  EXPECT_FALSE(Up(kAchievementsBadge));
  auto quests = Service<CL::DailyQuests::DailyQuestsManager>();
  auto stats = Service<CL::PlayerStatistics::StatisticsManager>();
  auto achievements = Service<CL::Achievements::AchievementManager>();
  ASSERT_TRUE(quests && stats && achievements);
  const auto& kill = *quests->Quests()[0];

  int frame = 0;
  ASSERT_TRUE(game_.RunUntil([&] {
    // The menu shows the quests' and the awards' buttons from hero levels 3 and 4.
    if (kill.IsCompleted() && stats->GetCount(GameStatistics::KillMonster) >= 10 &&
        Up("BattleHud/Menu/DailyQuestsButton") && Up("BattleHud/Menu/AchievementsButton"))
      return true;
    PlayFrame(frame++);
    return false;
  }, 60 * 240));
  loop_->Step();
  EXPECT_TRUE(Up(kQuestsBadge)) << "the kill quest's experience waits";
  EXPECT_TRUE(Up(kAchievementsBadge)) << "the first kill rung is reached";

  // Claimed as the quests window claims: the quest's experience, then the bar's reward it opened.
  auto pass = Service<CL::BattlePass::BattlePassManager>();
  ASSERT_NE(pass, nullptr);
  ASSERT_TRUE(pass->IsActive()) << "a season covers the game's clock";
  const int32_t passExperience = pass->Processor().CurrentExperience();
  quests->TakeQuestReward(kill);
  EXPECT_GT(pass->Processor().CurrentExperience(), passExperience) << "the claimed quest fills the pass";
  std::shared_ptr<CL::Rewards::RewardItems> items;
  for (const auto& reward : quests->Rewards())
    if (reward->Status() == CL::DailyQuests::Progress::RewardStatus::Opened)
      (void)quests->TryTakeProgressReward(*reward, items);
  loop_->Step();
  EXPECT_EQ(Up(kQuestsBadge), quests->HasNotTakenExperienceForQuests() || quests->HasNotCollectedProgressReward());

  // Claimed as the achievements window claims a permanent achievement.
  auto& rung = achievements->GetCurrentAchievement(GameStatistics::KillMonster);
  ASSERT_GE(stats->GetCount(GameStatistics::KillMonster), rung.RequiredAmount);
  Service<CL::Currency::CurrencyManager>()->AddCurrencyAmount(rung.RewardType, rung.RewardAmount);
  achievements->CompleteAchievement(GameStatistics::KillMonster);
  host_->Bus()->PushEvent(SL::Battle::AchieveCompletedEvent{});
  CL::Achievements::AchievementHolder* next = nullptr;
  (void)achievements->UpdateAchievement(GameStatistics::KillMonster, next);
  achievements->OnCompleteAchievement(GameStatistics::KillMonster);
  loop_->Step();
  const bool another = stats->GetCount(GameStatistics::KillMonster) >=
                           achievements->GetCurrentAchievement(GameStatistics::KillMonster).RequiredAmount ||
                       stats->GetCount(GameStatistics::KillBoss) >=
                           achievements->GetCurrentAchievement(GameStatistics::KillBoss).RequiredAmount;
  EXPECT_EQ(Up(kAchievementsBadge), another) << "recomputed once the rung is claimed";

  // The player quits; the next start reads the same goals.
  const int32_t experienceAtQuit = pass->Processor().CurrentExperience();
  const int64_t softAtQuit =
      Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  game_.Restart();
  host_ = &game_.Host();
  loop_ = &game_.Loop();
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  EXPECT_EQ(Service<CL::BattlePass::BattlePassManager>()->Processor().CurrentExperience(), experienceAtQuit);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), softAtQuit);
  const auto reloaded = Service<CL::Achievements::AchievementManager>();
  EXPECT_TRUE(reloaded->GetAchievementsProgress().size() == achievements->GetAchievementsProgress().size());
  EXPECT_EQ(Service<CL::DailyQuests::DailyQuestsManager>()->Quests()[0]->IsRewardTaken(), true);
}

TEST_F(PlayedHudBadges, TheFestivalButtonFollowsTheExchangerAndItsMarkAWaitingChallenge) {
  ASSERT_TRUE(PlayFromHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(5);
  auto festival = Service<CL::Festivals::FestivalManager>();
  ASSERT_NE(festival, nullptr);
  EXPECT_EQ(Up(kFestival), festival->IsFestivalExchangerActive());
  if (!festival->IsFestivalExchangerActive()) return;
  EXPECT_EQ(Up(std::string(kFestival) + "/Mark"), festival->IsAvailableReward());
  host_->Bus()->PushEvent(CL::Festivals::FinishFestivalEvent{});
  EXPECT_FALSE(Up(kFestival)) << "hidden at the festival's finish";
  host_->Bus()->PushEvent(CL::Festivals::StartFestivalEvent{});
  EXPECT_TRUE(Up(kFestival)) << "shown at its start";
}

}  // namespace
}  // namespace TW::RH::Tests::HudBadges
