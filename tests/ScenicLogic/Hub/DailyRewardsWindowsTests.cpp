// The login tracks' windows in the played game, headless, reached from the hub's daily-rewards button:
// each day's state on the start track's 14 days and the weekly track's 7, the claim paid by the rules and
// shown in the reward pop-up, the countdowns, the switch to the weekly track after day 14, a weekly reset
// while the window shows, and the claimed days kept through a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsRegularManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "Engine/Ui/ScrollArea.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsDayViews.h"
#include "ScenicLogic/Meta/UI/Windows/DailyRewardsWindow/DailyRewardsStartWindow.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::DailyRewardsWindows {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using SL::Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartWindow;

// A day in milliseconds, 24 * 60 * 60 * 1000, the unit in which MoveClock shifts the wall clock.
constexpr int64_t kDay = 86400000;
constexpr const char* kButton = Tests::WindowPaths::MainScreen::kDailyRewardsButton;
constexpr const char* kStart = Tests::WindowPaths::DailyRewardsStartWindow::kWindow;
constexpr const char* kRegular = Tests::WindowPaths::DailyRewardsRegularWindow::kWindow;

std::string StartDay(int day) {
  return std::string(kStart) + "/Panel/Scroll/Viewport/Content/Day" + std::to_string(day);
}
std::string RegularDay(int day) {
  return std::string(kRegular) + "/Panel/Day" + std::to_string(day);
}

TEST(DailyRewardsStartWindowScroll, TheListShowsTheNextDayToTake) {
  struct Case {
    int32_t day;
    float position;
  };
  // The position runs from 1 at the top to 0 at the bottom. The cases do not lie on one line: day
  // 6 fits 1 - (day - 1) / 14, while days 7 and 14 fit 1 - day / 14. Day 7 is thus 0.5 and not 1 -
  // 6 / 14 = 0.571, and day 14 reaches the very bottom.
  for (const Case c : {Case{1, 1.0f}, Case{6, 1.0f - 5.0f / 14.0f}, Case{7, 0.5f}, Case{14, 0.0f}}) {
    SCOPED_TRACE(c.day);
    EXPECT_NEAR(DailyRewardsStartWindow::ScrollPositionOf(c.day, 14), c.position, 1e-6);
  }
}

class DailyRewardsPlayed : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(WaitForHub(game.Host(), [this] { game.Run(1); }));
    ASSERT_TRUE(game.RunUntil([&] { return Shown(kButton); }, 120)) << "the hub's button is there";
  }

  [[nodiscard]] Engine::Ui::UiTestDriver Ui() { return Engine::Ui::UiTestDriver(game.Host().Ui()); }
  // Exists comes first, so that IsActive is asked just about paths that are there. A window that
  // has not been built yet counts as not shown.
  [[nodiscard]] bool Shown(const std::string& path) { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] std::shared_ptr<CL::DailyRewards::DailyRewardsStartManager> Start() {
    // The manager is fetched anew on each call, not stored, so the helper also works after
    // game.Restart().
    return game.Host().Core().GetManager<CL::DailyRewards::DailyRewardsStartManager>();
  }
  [[nodiscard]] std::shared_ptr<CL::DailyRewards::DailyRewardsRegularManager> Regular() {
    return game.Host().Core().GetManager<CL::DailyRewards::DailyRewardsRegularManager>();
  }
  void MoveClock(int64_t ms) {
    // Shifts the clock relative to its present time, so moves add up over a test. The short run
    // afterwards lets the game notice the new time before the test looks at it.
    game.Loop().WallClock().Set(game.Loop().WallClock().NowMilliseconds() + ms);
    game.Run(3);
  }
  // An ASSERT in a helper leaves just the helper, not the test. Callers therefore wrap Open,
  // Close, ClosePopup and ClaimThroughTheRules in ASSERT_NO_FATAL_FAILURE to stop at the first
  // failure.
  void Open(const char* window) {
    ASSERT_TRUE(Ui().Click(kButton));
    ASSERT_TRUE(game.RunUntil([&] { return Shown(window); }, 60));
    game.Run(3);
  }
  void Close(const char* window) {
    ASSERT_TRUE(Ui().Click(std::string(window) + "/Panel/closeButton"));
    ASSERT_TRUE(game.RunUntil([&] { return !Shown(window); }, 60));
  }
  void ClosePopup() {
    // A pop-up that does not appear in the allowed time is no failure here: the helper returns
    // quietly. A test that depends on the pop-up checks its event through an EventRecorder.
    if (!game.RunUntil([&] { return Shown(Tests::WindowPaths::RewardPopup::kClose); }, 120)) return;
    ASSERT_TRUE(Ui().Click(Tests::WindowPaths::RewardPopup::kClose));
    game.RunUntil([&] { return !Shown(Tests::WindowPaths::RewardPopup::kClose); }, 120);
  }
  // The one mark a start day shows.
  [[nodiscard]] std::string StateOf(int day) {
    const std::string view = StartDay(day);
    std::string marks;
    // Every mark that shows is joined in, so a day with two marks gives, say, "taken+timer" and
    // fails a comparison with either one. An empty result means that the day shows none of them.
    for (const char* mark : {"taken", "getButton", "timer", "later"})
      if (Shown(view + "/" + mark)) marks += marks.empty() ? mark : std::string("+") + mark;
    return marks;
  }
  [[nodiscard]] std::string RegularStateOf(int day) {
    const std::string view = RegularDay(day);
    // The wrong pair of marks is reported as its own text rather than hidden behind "taken". An
    // empty string stands for a day that is neither taken nor due.
    if (Shown(view + "/taken")) return Shown(view + "/getButton") ? "taken+getButton" : "taken";
    return Shown(view + "/getButton") ? "getButton" : "";
  }
  [[nodiscard]] float ScrollPosition() {
    return game.Host()
        .Ui()
        .Find(std::string(kStart) + "/Panel/Scroll")
        ->Get<Engine::Ui::ScrollArea>()
        ->NormalizedPosition()
        .y;
  }
  void ClaimThroughTheRules(int days) {
    // Each claim is followed by a move of one day, so after n claims day n + 1 is due and still
    // unclaimed: 2 leaves day 3 to take, 13 leaves day 14. The claims go to the manager directly,
    // without opening the window.
    for (int i = 0; i < days; ++i) {
      std::shared_ptr<CL::Rewards::RewardItems> items;
      ASSERT_TRUE(Start()->TryGetTodayReward(items));
      MoveClock(kDay);
    }
  }

  HeadlessGame game;
};

TEST_F(DailyRewardsPlayed, ANewPlayerClaimsDayOneThenDayTwoADayLaterAndARestartKeepsThem) {
  EXPECT_TRUE(Shown(std::string(kButton) + "/Badge")) << "day 1 waits";
  ASSERT_NO_FATAL_FAILURE(Open(kStart));
  EXPECT_EQ(StateOf(1), "getButton");
  for (int day = 2; day <= 14; ++day) EXPECT_EQ(StateOf(day), "later") << day;
  EXPECT_NEAR(ScrollPosition(), 1.0f, 1e-4) << "the list at its top";
  EXPECT_EQ(Ui().Text(StartDay(1) + "/day"), "Day 1");

  // The recorder has to exist before the click, or the event of the claim would be missed. It
  // keeps counting through the test, hence one event after day 1 and two after day 2.
  EventRecorder<CL::Rewards::RewardPopupEvent> popups(*game.Host().Core().EventManager());
  const auto& dayOne = Start()->GetAllDays().at(1);
  ASSERT_TRUE(Ui().Click(StartDay(1) + "/getButton"));
  ASSERT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  // Compares addresses, not contents: the pop-up must carry the very object that the rules hold
  // for day 1, not an equal set of prizes.
  EXPECT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>()[0].Items.get(), dayOne.get())
      << "the prizes just paid";
  EXPECT_EQ(StateOf(1), "taken");
  EXPECT_EQ(StateOf(2), "timer");
  EXPECT_FALSE(Shown(std::string(kButton) + "/Badge")) << "nothing due any more";
  EXPECT_FALSE(Ui().Text(StartDay(2) + "/timer").empty());
  // A stale tap on a day already paid: nothing more.
  auto* view = game.Host()
                   .Ui()
                   .Find(StartDay(1))
                   ->Get<SL::Meta::UI::Windows::DailyRewardsWindow::DailyRewardsStartDay>();
  // The handler is called directly because the day now shows "taken" and its button is gone, so
  // there is nothing left for the driver to click. The event count must stay at one.
  view->OnButtonClicked();
  EXPECT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  ASSERT_NO_FATAL_FAILURE(ClosePopup());
  ASSERT_NO_FATAL_FAILURE(Close(kStart));

  MoveClock(kDay);
  ASSERT_TRUE(game.RunUntil([&] { return Shown(std::string(kButton) + "/Badge"); }, 60))
      << "a new day is due";
  ASSERT_NO_FATAL_FAILURE(Open(kStart));
  EXPECT_EQ(StateOf(1), "taken");
  EXPECT_EQ(StateOf(2), "getButton");
  ASSERT_TRUE(Ui().Click(StartDay(2) + "/getButton"));
  EXPECT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>().size(), 2u);
  ASSERT_NO_FATAL_FAILURE(ClosePopup());
  ASSERT_NO_FATAL_FAILURE(Close(kStart));

  (void)game.Host().Core().StateProvider()->Save(false);
  game.Run(30);
  game.Restart();
  ASSERT_TRUE(WaitForHub(game.Host(), [this] { game.Run(1); }));
  // Days 1 and 2 were claimed, so 3 comes next. The clock has not moved since the second claim, so
  // day 3 is not due yet and the attempt below has to be refused.
  EXPECT_EQ(Start()->GetNextAvailableDayNumber(), 3) << "the claimed days were saved";
  std::shared_ptr<CL::Rewards::RewardItems> items;
  EXPECT_FALSE(Start()->TryGetTodayReward(items)) << "a second claim that day pays nothing";
}

TEST_F(DailyRewardsPlayed, AfterDayThreeDayFourWaitsAndTheListHasMoved) {
  // Two claims and two moved days leave day 3 due. The recorder is made after them, so the one
  // event counted below can come just from the click.
  ASSERT_NO_FATAL_FAILURE(ClaimThroughTheRules(2));
  ASSERT_NO_FATAL_FAILURE(Open(kStart));
  EventRecorder<CL::Rewards::RewardPopupEvent> popups(*game.Host().Core().EventManager());
  ASSERT_TRUE(Ui().Click(StartDay(3) + "/getButton"));
  ASSERT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  EXPECT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>()[0].Items.get(), Start()->GetAllDays().at(3).get());
  for (int day = 1; day <= 3; ++day) EXPECT_EQ(StateOf(day), "taken") << day;
  EXPECT_EQ(StateOf(4), "timer");
  for (int day = 5; day <= 14; ++day) EXPECT_EQ(StateOf(day), "later") << day;
  game.Run(3);
  // After the claim the next day to take is 4, so the open list stands at 1 - 3 / 14, about 0.786,
  // without being reopened.
  EXPECT_NEAR(ScrollPosition(), DailyRewardsStartWindow::ScrollPositionOf(4, 14), 1e-4);
}

TEST_F(DailyRewardsPlayed, DayFourteenOpensTheWeeklyTrackWhoseCountdownsAndResetFollowTheRules) {
  ASSERT_NO_FATAL_FAILURE(ClaimThroughTheRules(13));
  ASSERT_NO_FATAL_FAILURE(Open(kStart));
  EventRecorder<CL::Rewards::RewardPopupEvent> popups(*game.Host().Core().EventManager());
  // Kept as a copy of the smart pointer, not as a reference into the list of days, so the
  // comparison below still has the prizes after the game has changed tracks.
  const auto dayFourteen = Start()->GetAllDays().at(14);
  ASSERT_TRUE(Ui().Click(StartDay(14) + "/getButton"));
  // No second click on the hub's button: claiming the last start day must itself swap the start
  // window for the weekly one.
  ASSERT_TRUE(game.RunUntil([&] { return Shown(kRegular); }, 60));
  EXPECT_FALSE(Shown(kStart));
  ASSERT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  EXPECT_EQ(popups.Of<CL::Rewards::RewardPopupEvent>()[0].Items.get(), dayFourteen.get());
  ASSERT_NO_FATAL_FAILURE(ClosePopup());

  // The weekly track starts at the next day change: nothing due yet.
  EXPECT_TRUE(Shown(std::string(kRegular) + "/Panel/weeklyTimer"));
  EXPECT_TRUE(Shown(std::string(kRegular) + "/Panel/dailyTimer"));
  // An empty state for all seven days means that nothing is taken and nothing can be claimed,
  // while both countdowns run.
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(RegularStateOf(day), "") << day;
  ASSERT_NO_FATAL_FAILURE(Close(kRegular));

  // The extra second puts the clock clearly past the day change instead of exactly on it.
  MoveClock(Regular()->GetLeftTimeToNextReward() + 1000);
  ASSERT_NO_FATAL_FAILURE(Open(kRegular));
  EXPECT_EQ(RegularStateOf(1), "getButton");
  EXPECT_FALSE(Shown(std::string(kRegular) + "/Panel/dailyTimer")) << "a day is due";
  EXPECT_TRUE(Shown(std::string(kRegular) + "/Panel/weeklyTimer"));
  ASSERT_TRUE(Ui().Click(RegularDay(1) + "/getButton"));
  ASSERT_NO_FATAL_FAILURE(ClosePopup());
  EXPECT_EQ(RegularStateOf(1), "taken");
  EXPECT_TRUE(Shown(std::string(kRegular) + "/Panel/dailyTimer"));

  // A week on while the window shows: the reset sets the days back.
  MoveClock(Regular()->GetLeftTimeToReset() + 1000);
  // The weekly window has been open since before the clock moved and is not reopened, so the
  // states below come from its own refresh. Day 1 goes from taken back to claimable, and the rest
  // are empty again.
  game.Run(3);
  EXPECT_EQ(RegularStateOf(1), "getButton");
  for (int day = 2; day <= 7; ++day) EXPECT_EQ(RegularStateOf(day), "") << day;
}

}  // namespace
}  // namespace TW::RH::Tests::DailyRewardsWindows
