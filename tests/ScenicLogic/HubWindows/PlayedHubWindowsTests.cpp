// The hub's daily quests and achievements windows, the reward popup and a badge's cooldown in the packed
// game, headless: a quest done in battle lights the badge, the bar's button opens the window, a claim
// fills the bar, the reached chest's reward shows in the popup over the paused window, the achievements
// window pays a reached tier once, and a restart keeps the claims and the badge's cooldown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CoreLogic/Achievements/AchievementManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/DailyQuestsManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/Shop/ShopViewManager.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/StageReward/StageRewardPanel.h"
#include "ScenicLogic/Meta/UI/RewardPopup.h"
#include "ScenicLogic/Meta/UI/RewardPopupFactory.h"
#include "ScenicLogic/TamberWorks/DailyQuestNotification.h"
#include "ScenicLogic/TamberWorks/Notification.h"
#include "ScenicLogic/TamberWorks/NotificationsManager.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HubWindows {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using CL::DailyQuests::Progress::RewardStatus;

// The constants are named after the bar's slots, not after what opens: the inventory slot leads to
// the daily quests and the talents slot to the achievements.
constexpr const char* kQuestsButton = Tests::WindowPaths::MainScreen::kBottomBarInventory;
constexpr const char* kQuestsBadge = Tests::WindowPaths::MainScreen::kBottomBarInventoryBadge;
constexpr const char* kAchievementsButton = Tests::WindowPaths::MainScreen::kBottomBarTalents;
constexpr const char* kQuestsWindow = Tests::WindowPaths::DailyQuestsWindow::kWindow;
constexpr const char* kAchievementsWindow = Tests::WindowPaths::AchievementsWindow::kWindow;
constexpr const char* kFirstQuest =
    Tests::WindowPaths::DailyQuestsWindow::kPanelQuestsScrollViewportContentRow0;
constexpr const char* kFirstAchievement =
    Tests::WindowPaths::AchievementsWindow::kPanelListScrollViewportContentRow0;
// Badges of the battle HUD, which can be read only during a stage; the badges on the bottom bar
// belong to the hub.
constexpr const char* kShopBadge = Tests::WindowPaths::BattleHud::kMenuShopButtonBadge;
constexpr const char* kHudQuestsBadge = Tests::WindowPaths::BattleHud::kMenuDailyQuestsButtonBadge;
constexpr const char* kAchievementsBadge = Tests::WindowPaths::MainScreen::kBottomBarTalentsBadge;

// Host(), Ui() and Popup() go through game_ on every call, so nothing in the fixture needs
// refreshing after a restart. The constructor does not wait for the hub: each test does that
// first, directly or through PlayFromHub().
class PlayedHubWindows : public ::testing::Test {
 protected:
  PlayedHubWindows() : game_(4242) {}
  SL::GameHost& Host() { return game_.Host(); }
  Engine::Ui::UiTestDriver Ui() { return Engine::Ui::UiTestDriver(Host().Ui()); }
  [[nodiscard]] bool Up(const std::string& path) {
    const auto ui = Ui();
    return ui.Exists(path) && ui.IsActive(path);
  }
  void Step(int frames = 1) { game_.Loop().Step(frames); }
  // Closes the stage's results as a player would.
  bool CloseResults() {
    // Two waits: first for the results window, then for a control that takes a press. It returns
    // once that press is made, not once the window has closed, so the caller still has to wait for
    // the hub.
    const std::string window = Tests::WindowPaths::FinishBattleWindow::kWindow;
    if (!game_.RunUntil([&] { return Up(window); }, 900)) return false;
    return game_.RunUntil(
        [&] {
          // Tried in this order on each call. A control that is hidden or not yet interactable is
          // passed over, and the first one ready is pressed and ends the wait.
          for (const std::string control : {"/FinishView/background", "/FinishView/buttons/close"}) {
            if (!Ui().IsActive(window + control) || !Ui().Interactable(window + control)) continue;
            Ui().Press(window + control);
            return true;
          }
          return false;
        },
        900);
  }
  ::testing::AssertionResult Open(const char* button, const char* window) {
    // Waits until the button is both shown and interactable. The failure text adds whether it was
    // shown, which tells a hidden button from one that refuses presses.
    if (!game_.RunUntil([&] { return Up(button) && Ui().Interactable(button); }, 300))
      return ::testing::AssertionFailure() << button << " never took a press (shown " << Up(button) << ")";
    // A press while the bar still slides its selection is not taken: the player taps again.
    int frame = 0;
    // The condition also does the clicking: calls 0, 20, 40 and so on click the button. The window
    // is checked first, so no click goes out once it is up, and a refused click is simply tried
    // again later.
    const bool came = game_.RunUntil(
        [&] {
          if (Up(window)) return true;
          if (frame++ % 20 == 0) (void)Ui().Click(button);
          return false;
        },
        300);
    if (!came) return ::testing::AssertionFailure() << window << " never came";
    return ::testing::AssertionSuccess();
  }
  // Null stands both for no factory and for no popup at the moment; the tests wait for null to
  // learn that the popup has gone. Ask again after stepping frames instead of keeping the pointer.
  SL::Meta::UI::RewardPopup* Popup() {
    auto* factory = Host().World().FindObjectOfType<SL::Meta::UI::RewardPopupFactory>(true);
    return factory ? factory->Popup() : nullptr;
  }

  // Each of the daily quests' five events recomputes the badge, whichever way it was left before.
  void ExpectEachQuestEventRecomputes(const char* path) {
    namespace E = CL::DailyQuests::Events;
    auto* badge = Ui().Get(path).Get<::TamberWorks::DailyQuestNotification>();
    ASSERT_NE(badge, nullptr);
    const auto bus = Host().Bus();
    // The events carry no quest data and change no quest, so ShowTest() should give the same
    // answer before and after each push.
    const std::function<void()> events[] = {
        [&] { bus->PushEvent(E::DailyQuestCompletedEvent{}); },
        [&] { bus->PushEvent(E::DailyQuestReadyForCompleteEvent{}); },
        [&] { bus->PushEvent(E::DailyQuestTakenEvent{}); },
        [&] { bus->PushEvent(E::RewardForDailyQuestReadyForReceiveEvent{}); },
        [&] { bus->PushEvent(E::RewardForDailyQuestReceivedEvent{}); },
    };
    int index = 0;
    for (const auto& push : events) {
      SCOPED_TRACE("event " + std::to_string(index++));
      // ShowTest() is the rule's answer. The badge is set to its opposite without notice and the
      // event has to put it back: if the rule says hide, the badge is shown first and must be
      // hidden again.
      const bool show = badge->ShowTest();
      badge->SetActiveSilently(!show);
      // No frame runs between the push and the check, so the badge has to be recomputed while the
      // event is being delivered.
      push();
      EXPECT_EQ(badge->Owner().ActiveSelf(), show);
    }
  }

  HeadlessGame game_;
};

// One long run, because each part builds on the one before: the battle's kills finish the quest,
// the hub pays for it, and the restart must keep what was paid. It ends in a second battle, since
// the shop's badge is on the HUD.
TEST_F(PlayedHubWindows, AQuestDoneInBattleIsClaimedItsChestOpenedAndATierPaidOnceAndARestartKeepsThem) {
  ASSERT_TRUE(PlayFromHub(
      Host(), [this] { Step(); }, 900, true));
  // These hold shared services of the current run and are not const, so that they can be released
  // before the restart further down.
  auto quests = Service<CL::DailyQuests::DailyQuestsManager>();
  auto wallet = Service<CL::Currency::CurrencyManager>();
  ASSERT_TRUE(quests && wallet);
  ASSERT_FALSE(Ui().Get(kHudQuestsBadge).Get<::TamberWorks::DailyQuestNotification>()->ShowTest());
  // Run here while there is nothing to show and again after the kills, so the events are seen both
  // hiding and showing the badge.
  ExpectEachQuestEventRecomputes(kHudQuestsBadge);
  // Ten kills serve two goals: the daily quest "Defeat 10 monsters" and the first achievement
  // tier, also at 10. A frame runs after each.
  for (int kill = 0; kill < 10; ++kill) {
    Host().Bus()->PushEvent(CL::BattleLogic::Events::MonsterKilledEvent("bat", false, false));
    Step();
  }
  ASSERT_TRUE(quests->Quests()[0]->IsRewardAvailable()) << "the kill quest is done";
  ASSERT_TRUE(Ui().Get(kHudQuestsBadge).Get<::TamberWorks::DailyQuestNotification>()->ShowTest());
  ExpectEachQuestEventRecomputes(kHudQuestsBadge);

  // The HUD's quests button opens the window (shown here from level 1; it opens at level 3).
  Ui().Get(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton)
      .Get<SL::Battle::UI::Controllers::Utils::ActiveByLevelController>()
      ->SetLevelToUnlock(1);
  // Click() serves as the condition, so it is repeated until the button takes it. The close button
  // below is handled the same way.
  ASSERT_TRUE(
      game_.RunUntil([&] { return Ui().Click(Tests::WindowPaths::BattleHud::kMenuDailyQuestsButton); }, 120));
  ASSERT_TRUE(game_.RunUntil([&] { return Up(kQuestsWindow); }, 120))
      << "the HUD's quests button opens its window";
  ASSERT_TRUE(game_.RunUntil(
      [&] { return Ui().Click(Tests::WindowPaths::DailyQuestsWindow::kPanelCloseButton); }, 120));
  ASSERT_TRUE(game_.RunUntil([&] { return !Up(kQuestsWindow); }, 120));

  // The HUD's shop badge counts three presses, then hides for its cooldown.
  auto* shopBadge = Ui().Get(kShopBadge).Get<::TamberWorks::Notification>();
  ASSERT_NE(shopBadge, nullptr);
  // The badge is shown first, so that its being hidden after the third press is a real change.
  shopBadge->SetActive(true);
  for (int press = 0; press < 3; ++press) shopBadge->IncrementCounter();
  EXPECT_FALSE(shopBadge->Owner().ActiveSelf());
  const auto badges = Service<::TamberWorks::NotificationsManager>();
  // With a single stored state, the entry read next can only be the shop badge's.
  ASSERT_EQ(badges->State().NotificationStates.size(), 1u);
  // Copied as a plain number, because it is needed after the restart to set the clock past the
  // cooldown.
  const int64_t respawn = badges->State().NotificationStates[0].RespawnTime;

  // Ends the stage through the rules instead of playing it out. The results window follows, and
  // closing it leads back to the hub.
  Service<CL::BattleLogic::BattleManager>()->CompleteStage();
  ASSERT_TRUE(CloseResults());
  ASSERT_TRUE(WaitForHub(Host(), [this] { Step(); }));
  EXPECT_TRUE(game_.RunUntil([&] { return Up(kQuestsBadge); }, 60)) << "the daily quests badge shows";

  ASSERT_TRUE(Open(kQuestsButton, kQuestsWindow));
  EXPECT_EQ(Ui().Text(std::string(kFirstQuest) + "/title"), "Defeat 10 monsters")
      << "the claimable quest on top";
  EXPECT_EQ(Ui().Text(std::string(kFirstQuest) + "/progress/text"), "10/10");
  EXPECT_EQ(Ui().Text(std::string(kFirstQuest) + "/reward/text"), "x30");
  // The checks below run without stepping a frame, so the claim, the experience (0 + 30) and the
  // bar's text all have to be settled within the click.
  ASSERT_TRUE(Ui().Click(std::string(kFirstQuest) + "/getButton"));
  EXPECT_TRUE(quests->Quests()[0]->IsRewardTaken());
  EXPECT_EQ(quests->CurrentExperience(), 30);
  EXPECT_EQ(Ui().Text(Tests::WindowPaths::DailyQuestsWindow::kPanelBarExpText), "30");
  int flying = 0;
  for (int i = 0; i < 10; ++i)
    flying += Up(Tests::WindowPaths::DailyQuestsWindow::kPanelBarFlyFly + std::to_string(i)) ? 1 : 0;
  EXPECT_EQ(flying, 10) << "min(30, ten icons)";
  // The 30 experience is enough for the first chest: Opened means it can be taken, and Collected
  // follows once it has been.
  ASSERT_EQ(quests->Rewards()[0]->Status(), RewardStatus::Opened);

  const int64_t hard = wallet->GetCurrencyAmount(CurrencyType::Hard);
  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::DailyQuestsWindow::kPanelBarChestsChest0));
  // The money arrives with the click, before the popup has appeared. The same sum is checked again
  // after the popup has gone, so showing and closing it must add nothing.
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), hard + 10) << "paid once, by the rules";
  EXPECT_EQ(quests->Rewards()[0]->Status(), RewardStatus::Collected);
  ASSERT_NE(Popup(), nullptr);
  // Being active is not enough, as a popup on its way out may still be active; both conditions
  // have to hold.
  EXPECT_TRUE(game_.RunUntil([&] { return Popup()->Owner().ActiveSelf() && !Popup()->IsHidingNow(); }, 120))
      << "the popup shows over the paused window";
  // Gives the panel time to build its reward views before they are counted.
  Step(60);
  EXPECT_GE(Popup()->RewardPanel()->ViewCount(), 1);
  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::RewardPopup::kClose));
  EXPECT_TRUE(game_.RunUntil([&] { return Popup() == nullptr; }, 120)) << "it hides and goes";
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), hard + 10);
  EXPECT_TRUE(Up(kQuestsWindow)) << "the window is still there under it";

  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::DailyQuestsWindow::kPanelCloseButton));
  ASSERT_TRUE(game_.RunUntil([&] { return !Up(kQuestsWindow); }, 120));
  EXPECT_FALSE(Up(kQuestsBadge)) << "nothing left to take";
  EXPECT_TRUE(Up(kAchievementsBadge)) << "ten kills reached the first tier's goal";
  ASSERT_TRUE(Open(kAchievementsButton, kAchievementsWindow));
  EXPECT_EQ(Ui().Text(std::string(kFirstAchievement) + "/title"), "Defeat monsters: 10");
  EXPECT_EQ(Ui().Text(std::string(kFirstAchievement) + "/reward/text"), "x5");
  // Read anew, since the chest has already added 10 to the same balance.
  const int64_t beforeClaim = wallet->GetCurrencyAmount(CurrencyType::Hard);
  ASSERT_TRUE(Ui().Click(std::string(kFirstAchievement) + "/getButton"));
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), beforeClaim + 5);
  EXPECT_EQ(Ui().Text(std::string(kFirstAchievement) + "/title"), "Defeat monsters: 50")
      << "on to the next tier";
  EXPECT_EQ(Ui().Text(std::string(kFirstAchievement) + "/reward/text"), "x20");
  (void)Ui().Click(std::string(kFirstAchievement) + "/getButton");
  // The second click's result is dropped because the button now stands for the tier at 50, with
  // ten kills made. What counts is the balance: 5 more, not 10 or 25.
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), beforeClaim + 5) << "paid once";
  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::AchievementsWindow::kPanelCloseButton));
  ASSERT_TRUE(game_.RunUntil([&] { return !Up(kAchievementsWindow); }, 120));
  EXPECT_FALSE(Up(kAchievementsBadge)) << "the last reached tier is claimed";
  Step(30);
  const int64_t afterAll = wallet->GetCurrencyAmount(CurrencyType::Hard);

  // Released before the restart, so the test does not keep the old run's managers alive beside the
  // new ones.
  quests.reset();
  wallet.reset();
  game_.Restart();
  ASSERT_TRUE(WaitForHub(Host(), [this] { Step(); }));
  quests = Service<CL::DailyQuests::DailyQuestsManager>();
  EXPECT_TRUE(quests->Quests()[0]->IsRewardTaken()) << "the claimed quest stays claimed";
  EXPECT_EQ(quests->Rewards()[0]->Status(), RewardStatus::Collected);
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Hard), afterAll);
  const auto achievements = Service<CL::Achievements::AchievementManager>();
  // The current achievement is the first tier not yet paid. Had the claim been lost, this would be
  // 10 again.
  EXPECT_EQ(
      achievements->GetCurrentAchievement(CL::PlayerStatistics::GameStatistics::KillMonster).RequiredAmount,
      50)
      << "the paid tier stays paid";

  // Back into a battle, because the shop's badge exists on the HUD and not in the hub.
  ASSERT_TRUE(PlayFromHub(
      Host(), [this] { Step(); }, 900, true));
  auto* reborn = Ui().Get(kShopBadge).Get<::TamberWorks::Notification>();
  ASSERT_NE(reborn, nullptr);
  // The shop has something to show: its badge is asked to show.
  Service<CL::Shop::ShopViewManager>()->HasAnyNotificationEnabled.SetValue(true);
  // The shop has just asked for the badge, yet the cooldown saved before the restart takes
  // precedence.
  EXPECT_FALSE(reborn->Owner().ActiveSelf()) << "hidden until its time";
  // One second past the stored time. The clock is set outright, so the cooldown need not be waited
  // out frame by frame.
  game_.Loop().WallClock().Set(respawn + 1000);
  Step(3);
  EXPECT_TRUE(reborn->Owner().ActiveSelf()) << "back at its time";
  // The count starts over with the badge's return, so the three presses from before the restart no
  // longer weigh on it.
  EXPECT_EQ(reborn->Counter(), 0);
}

TEST_F(PlayedHubWindows, TheWindowCountsDownToTheResetAndANewQuestDayClosesIt) {
  ASSERT_TRUE(WaitForHub(Host(), [this] { Step(); }));
  const auto quests = Service<CL::DailyQuests::DailyQuestsManager>();
  ASSERT_TRUE(Open(kQuestsButton, kQuestsWindow));
  // The game starts at 09:00 UTC; the quests restart at midnight.
  EXPECT_EQ(Ui().Text(Tests::WindowPaths::DailyQuestsWindow::kPanelTimer).substr(0, 14), "New quests in ");
  // "New quests in " is 14 characters long, so the hours start at index 14. From 09:00 to midnight
  // is 15 hours, but some frames have already passed, which leaves 14 full hours and some minutes.
  EXPECT_EQ(Ui().Text(Tests::WindowPaths::DailyQuestsWindow::kPanelTimer).substr(14, 3), "14h");
  // One second past the moment the manager itself gives for the reset, so the day turns while the
  // window is open.
  game_.Loop().WallClock().Set(quests->NextRestartDate().value + 1000);
  EXPECT_TRUE(game_.RunUntil([&] { return !Up(kQuestsWindow); }, 120)) << "the new day closes the window";
  // Opened by a fresh press on the bar, so the rows are built from the new day's quests.
  ASSERT_TRUE(Open(kQuestsButton, kQuestsWindow));
  EXPECT_EQ(Ui().Text(std::string(kFirstQuest) + "/progress/text"), "0/10") << "it opens on the new day";
}

}  // namespace
}  // namespace TW::RH::Tests::HubWindows
