// The battle HUD's badges in the packed game, headless, as they follow the dated goals: the daily quests
// badge lights when a kill quest is done and goes out once its experience and the bar's reward are taken
// (the claimed quest fills the season's pass); the achievements badge lights when the kill counter
// reaches its first rung and goes out once that rung is claimed as the achievements window claims it;
// a restart from the saves keeps it all. The festival button follows the festival's exchanger. Last, one
// session of every dated goal in a zone of UTC+10, played through the windows, a restart, and a start
// after the season's and the festival's ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/BattlePassProcessor.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/PlayerStatistics/StatisticsManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "KillingPlay.h"
#include "ScenicLogic/Battle/QuestEvents.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HudBadges {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::PlayerStatistics::GameStatistics;
using TW::RH::Engine::Ui::UiTestDriver;

constexpr const char* kQuestsBadge = Tests::WindowPaths::BattleHud::kMenuDailyQuestsButtonBadge;
constexpr const char* kAchievementsBadge = Tests::WindowPaths::BattleHud::kMenuAchievementsButtonBadge;
constexpr const char* kFestival = Tests::WindowPaths::BattleHud::kFestivalButton;

class PlayedHudBadges : public ::testing::Test {
 protected:
  PlayedHudBadges() : game_(777), host_(&game_.Host()), loop_(&game_.Loop()) {}

  [[nodiscard]] bool Up(const std::string& path) const {
    const UiTestDriver ui(host_->Ui());
    return ui.Exists(path) && ui.IsActive(path);
  }
  void PlayFrame(int frame) { Tests::PlayKillingFrame(*host_, *loop_, frame); }
  void Rebind() {
    host_ = &game_.Host();
    loop_ = &game_.Loop();
  }
  [[nodiscard]] UiTestDriver Ui() const { return UiTestDriver(host_->Ui()); }
  void Tap(const std::string& path) {
    Ui().Press(path);
    loop_->Step(2);
  }
  // The battle windows open now, by name.
  [[nodiscard]] std::string OpenWindows() const {
    std::string open;
    for (const auto& child : Ui().Get("BattleWindows").Children())
      if (child->ActiveSelf()) open += child->Name() + " ";
    return open;
  }
  // Asks for the window as its HUD button does and waits for its panel.
  [[nodiscard]] bool Show(std::shared_ptr<SL::Battle::Types::IWindowData> data, const std::string& panel) {
    host_->Bus()->PushEvent(SL::Battle::BattleShowWindowEvent(std::move(data), true));
    if (!game_.RunUntil([&] { return Up(panel); })) {
      ADD_FAILURE() << panel << " is not shown; open: " << OpenWindows();
      return false;
    }
    loop_->Step(2);
    return true;
  }
  // Once the window takes input again (after its fly-ins), its close button.
  [[nodiscard]] bool Close(const std::string& window) {
    const std::string close = window + "/Panel/closeButton";
    if (!game_.RunUntil([&] { return Up(close) && Ui().Interactable(close); }, 240)) {
      ADD_FAILURE() << window << " takes no press; open: " << OpenWindows();
      return false;
    }
    Ui().Press(close);
    return game_.RunUntil([&] { return !Ui().Exists(window) || !Ui().IsActive(window + "/Panel"); }, 120);
  }
  // Claims the first row of the list whose button takes a press.
  [[nodiscard]] bool ClaimFirstReady(const std::string& list) {
    for (const auto& row : Ui().Get(list).Children()) {
      const std::string button = list + "/" + row->Name() + "/getButton";
      if (row->ActiveSelf() && Up(button) && Ui().Interactable(button)) {
        Tap(button);
        return true;
      }
    }
    return false;
  }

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
  ASSERT_TRUE(game_.RunUntil(
      [&] {
        // The menu shows the quests' and the awards' buttons from hero levels 3 and 4.
        if (kill.IsCompleted() && stats->GetCount(GameStatistics::KillMonster) >= 10 &&
            Up(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton) &&
            Up(Tests::WindowPaths::BattleHud::kMenuAchievementsButton))
          return true;
        PlayFrame(frame++);
        return false;
      },
      60 * 240));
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
  EXPECT_EQ(Up(kQuestsBadge),
            quests->HasNotTakenExperienceForQuests() || quests->HasNotCollectedProgressReward());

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
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Soft),
            softAtQuit);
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

// 2030-07-02 10:00 UTC: past the second season's end and the festival exchanger's, 1 July 2030 10:00 local.
constexpr int64_t kAfterTheGoals = 1'909'216'800'000;

TEST_F(PlayedHudBadges, ADatedGoalsSessionInUtcPlusTenIsKeptByARestartAndClosedByTheirDates) {
  game_.Restart(HeadlessGame::kStartMilliseconds, [this] { SetLocalUtcOffset(game_.DataFolder(), 600); });
  Rebind();
  ASSERT_TRUE(PlayFromHub(
      *host_, [this] { loop_->Step(); }, 900, true));
  loop_->Step(5);
  auto pass = Service<CL::BattlePass::BattlePassManager>();
  auto quests = Service<CL::DailyQuests::DailyQuestsManager>();
  auto stats = Service<CL::PlayerStatistics::StatisticsManager>();
  auto wallet = Service<CL::Currency::CurrencyManager>();
  auto events = Service<CL::RecurringInGameEvents::RecurringEventsManager>();
  auto festival = Service<CL::Festivals::FestivalManager>();
  ASSERT_TRUE(pass && quests && stats && wallet && events && festival);
  ASSERT_TRUE(pass->IsActive()) << "the first season covers the test clock";
  ASSERT_TRUE(festival->IsFestivalExchangerActive());
  const CL::TimeManagement::Timestamp start(HeadlessGame::kStartMilliseconds);
  EXPECT_EQ(Service<CL::TimeManagement::LocalClock>()->ToLocal(start).time_since_epoch().count(),
            HeadlessGame::kStartMilliseconds + 10 * 3'600'000)
      << "the device's calendar runs in UTC+10";

  // The hero's kills: the kill quest, the first kill rung, and levels that start the recurring event.
  const auto& kill = *quests->Quests()[0];
  int frame = 0;
  ASSERT_TRUE(game_.RunUntil(
      [&] {
        if (kill.IsCompleted() && Up(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton) &&
            Up(Tests::WindowPaths::BattleHud::kMenuAchievementsButton))
          return true;
        PlayFrame(frame++);
        return false;
      },
      60 * 240));
  EXPECT_EQ(events->CurrentEventId(), "event_hunt") << "the first event on the local calendar";

  // No further ability choice covers the windows.
  if (auto* levelUps =
          host_->World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
              true))
    levelUps->Destroy();
  ASSERT_TRUE(game_.RunUntil([&] {
    if (!Up(Tests::WindowPaths::LevelUpWindow::kWindow)) return true;
    PlayFrame(frame++);
    return false;
  }));
  // More kills, told as a battle tells them, until the event's kill challenge counted from its start is done.
  while (events->GetCurrentStatisticAmount(GameStatistics::KillMonster, {}) < 50) {
    host_->Bus()->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
    loop_->Step();
  }

  // The quest claimed in its window fills the pass. The battle's windows lie over the HUD by now: the
  // window is asked for as its button asks.
  ASSERT_TRUE(Show(std::make_shared<SL::Battle::Types::DailyQuestsWindowData>(),
                   Tests::WindowPaths::DailyQuestsWindow::kPanel));
  const int32_t passExperience = pass->Processor().CurrentExperience();
  ASSERT_TRUE(ClaimFirstReady(Tests::WindowPaths::DailyQuestsWindow::kPanelQuestsScrollViewportContent));
  EXPECT_TRUE(kill.IsRewardTaken());
  EXPECT_GT(pass->Processor().CurrentExperience(), passExperience);
  ASSERT_TRUE(Close(Tests::WindowPaths::DailyQuestsWindow::kWindow));

  // The pass window: premium bought at the local store, a level bought for gold, a free and a premium
  // reward taken.
  const std::string passWindow = Tests::WindowPaths::BattlePassWindow::kWindow;
  const std::string track = passWindow + "/Panel/track/Viewport/Content";
  ASSERT_TRUE(Show(std::make_shared<SL::Battle::Types::BattlePassWindowData>(), passWindow + "/Panel"));
  ASSERT_TRUE(Up(passWindow + "/PremiumPopup/Panel")) << "the season's first opening offers premium";
  SL::GameCoreExtensions::IAPManager(host_->Core())->Store()->QueueOutcome(CL::Shop::StoreOutcome::Success);
  Tap(passWindow + "/PremiumPopup/Panel/buyButton");
  ASSERT_TRUE(game_.RunUntil([&] { return pass->HasBoughtBattlePass(); }));
  loop_->Step(5);
  const int32_t level = pass->Processor().SeasonLevel();
  const int32_t inLevel = pass->Processor().CurrentLevelExperience();
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Hard,
                            pass->Processor().CalculateNextLevelHardPrice());
  Tap(track + "/Marker/buyLevelButton");
  Tap(passWindow + "/LevelPopup/Panel/buyButton");
  EXPECT_EQ(pass->Processor().SeasonLevel(), level + 1);
  EXPECT_EQ(pass->Processor().CurrentLevelExperience(), inLevel) << "as far into the next level";
  Tap(track + "/Free/Cell");
  Tap(track + "/Premium/Cell");
  EXPECT_TRUE(Up(track + "/Free/Cell/takenView"));
  EXPECT_TRUE(Up(track + "/Premium/Cell/takenView"));
  ASSERT_TRUE(Close(passWindow));

  // The first kill rung, claimed in the achievements window.
  const int64_t hard = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  ASSERT_TRUE(Show(std::make_shared<SL::Battle::Types::AchievementsWindowData>(),
                   Tests::WindowPaths::AchievementsWindow::kPanel));
  ASSERT_TRUE(ClaimFirstReady(Tests::WindowPaths::AchievementsWindow::kPanelListScrollViewportContent));
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 5);
  ASSERT_TRUE(Close(Tests::WindowPaths::AchievementsWindow::kWindow));

  // The recurring event: its kill challenge claimed, then one exchange.
  const std::string eventsWindow = Tests::WindowPaths::RecurringEventsAchievementsWindow::kWindow;
  ASSERT_TRUE(Show(std::make_shared<SL::Battle::Types::RecurringEventsAchievementsWindowData>(),
                   eventsWindow + "/Panel"));
  const int64_t recurring = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::RecurringCurrency);
  ASSERT_TRUE(ClaimFirstReady(eventsWindow + "/Panel/Challenges/List/Scroll/Viewport/Content"));
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::RecurringCurrency), recurring + 30);
  Tap(eventsWindow + "/Panel/Tabs/rewardButton");
  Tap(eventsWindow + "/Panel/Exchanger/Offers/Viewport/Content/Slot0/buyButton");
  CL::RecurringInGameEvents::ExchangeState exchange;
  ASSERT_TRUE(events->TryGetExchangeState("exchange_coins", exchange));
  EXPECT_EQ(exchange.AvailableCount, 4);
  ASSERT_TRUE(Close(eventsWindow));

  // The festival: two steel chests complete its chest challenge; with the currency that brings and more,
  // three exchanges open the first milestone, which is collected.
  host_->Bus()->PushEvent(CL::Shop::Events::ChestOpenedEvent{"chest_2", 2});
  loop_->Step(2);
  EXPECT_TRUE(Up(std::string(kFestival) + "/Mark"));
  const std::string festivalWindow = Tests::WindowPaths::FestivalAchievementsWindow::kWindow;
  ASSERT_TRUE(
      Show(std::make_shared<SL::Battle::Types::FestivalAchievementsWindowData>(), festivalWindow + "/Panel"));
  ASSERT_TRUE(ClaimFirstReady(festivalWindow + "/Panel/Challenges/List/Scroll/Viewport/Content"));
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency), 25);
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency, 95);
  Tap(festivalWindow + "/Panel/Tabs/rewardButton");
  for (int i = 0; i < 3; ++i)
    Tap(festivalWindow + "/Panel/Exchanger/Offers/Viewport/Content/Offer0/getButton");
  EXPECT_EQ(festival->GetAvailableExchangeCount("festival_coins"), 0);
  Tap(festivalWindow + "/Panel/Exchanger/Milestones/Chests/Chest0/getButton");
  EXPECT_EQ(festival->GetMilestoneRewardStatus("festival_milestone_100"),
            CL::Festivals::RewardStatus::Collected);
  ASSERT_TRUE(Close(festivalWindow));
  loop_->Step(30);

  // A restart from the save files.
  const int32_t experience = pass->Processor().CurrentExperience();
  const int64_t soft = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
  const int64_t hardAtQuit = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  const int64_t festivalCurrency = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency);
  pass.reset();
  quests.reset();
  stats.reset();
  wallet.reset();
  events.reset();
  festival.reset();
  game_.Restart();
  Rebind();
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  pass = Service<CL::BattlePass::BattlePassManager>();
  wallet = Service<CL::Currency::CurrencyManager>();
  events = Service<CL::RecurringInGameEvents::RecurringEventsManager>();
  festival = Service<CL::Festivals::FestivalManager>();
  EXPECT_EQ(pass->Processor().CurrentExperience(), experience);
  EXPECT_TRUE(pass->HasBoughtBattlePass());
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), soft);
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hardAtQuit);
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency), festivalCurrency);
  EXPECT_TRUE(Service<CL::DailyQuests::DailyQuestsManager>()->Quests()[0]->IsRewardTaken());
  EXPECT_EQ(Service<CL::Achievements::AchievementManager>()
                ->GetCurrentAchievement(GameStatistics::KillMonster)
                .RequiredAmount,
            50);
  EXPECT_EQ(events->CurrentEventId(), "event_hunt");
  ASSERT_TRUE(events->TryGetExchangeState("exchange_coins", exchange));
  EXPECT_EQ(exchange.AvailableCount, 4);
  EXPECT_EQ(festival->GetAvailableExchangeCount("festival_coins"), 0);
  EXPECT_EQ(festival->GetMilestoneRewardStatus("festival_milestone_100"),
            CL::Festivals::RewardStatus::Collected);

  // The next start comes after the seasons' and the festival's ends.
  pass.reset();
  wallet.reset();
  events.reset();
  festival.reset();
  game_.Restart(kAfterTheGoals);
  Rebind();
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(5);
  pass = Service<CL::BattlePass::BattlePassManager>();
  festival = Service<CL::Festivals::FestivalManager>();
  EXPECT_FALSE(pass->IsActive());
  EXPECT_FALSE(pass->Processor().HasRewardsFromFinishedBattlePass()) << "the hub paid the season's leftovers";
  EXPECT_FALSE(festival->IsFestivalExchangerActive()) << "the festival has finished";
  EXPECT_FALSE(Up(Tests::WindowPaths::MainScreen::kFestivalButton));
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(
                CL::Currency::CurrencyType::FestivalCurrency),
            festivalCurrency)
      << "its currency is kept";
}

}  // namespace
}  // namespace TW::RH::Tests::HudBadges
