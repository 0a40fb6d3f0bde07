// The festival window in the packed game, headless, as a player reaches it from the hub's festival
// button: the challenges and the exchanger tabs, offers within their limits, the milestone bar and its
// chests, the header's countdowns and their minute ticker, the festival's end, and what a restart keeps.
// The packed festival runs on the test clock; its two offers have limit 3 and cost 40 and 60 festival
// currency, and its milestones stand at 100, 250 and 500 spent.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Festivals/FestivalsEvents.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/Festival/FestivalAchievementsWindow.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::FestivalWindow {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using CL::Festivals::RewardStatus;
using SL::Battle::UI::WindowManagement::Windows::FestivalAchievementsWindow;

const std::string kWindow = Tests::WindowPaths::FestivalAchievementsWindow::kWindow;
const std::string kHubButton = Tests::WindowPaths::MainScreen::kFestivalButton;
// The window's elements are reached by path. Offers and chests hang under these two containers,
// and Offer() and Chest() append the name of one child.
const std::string kOffers = kWindow + "/Panel/Exchanger/Offers/Viewport/Content";
const std::string kChests = kWindow + "/Panel/Exchanger/Milestones/Chests";

// The first offer has no suffix and later ones add "_<index>" after the zero: Offer(0) ends in
// "/Offer0", Offer(1) in "/Offer0_1".
std::string Offer(int index) {
  return kOffers + "/Offer0" + (index == 0 ? std::string() : "_" + std::to_string(index));
}
// Named as the offers are. The index follows the milestones in ascending order: 0 is the one at
// 100, 1 at 250, 2 at 500.
std::string Chest(int index) {
  return kChests + "/Chest0" + (index == 0 ? std::string() : "_" + std::to_string(index));
}

// Milliseconds since 1970 of a UTC date and hour.
int64_t Utc(int year, unsigned month, unsigned day, int hour) {
  using namespace std::chrono;
  // sys_days counts days since 1970 without any time zone, so the hour added below is a UTC hour,
  // whatever zone the machine is in.
  const sys_days date =
      year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  return duration_cast<milliseconds>((date + hours(hour)).time_since_epoch()).count();
}

// "<days>d <hours>h <minutes>m", the hours and minutes in two digits.
std::string DaysHoursMinutes(int64_t milliseconds) {
  // Whole minutes, the seconds dropped. 93'784'000 ms gives 1563 minutes: 1563 / 1440 = 1 day,
  // 1563 / 60 % 24 = 2 hours, 1563 % 60 = 3 minutes, so "1d 02h 03m".
  const int64_t minutes = milliseconds / 60'000;
  const auto two = [](int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  return std::to_string(minutes / 1440) + "d " + two(minutes / 60 % 24) + "h " + two(minutes % 60) + "m";
}

// Gives each test its own game, already in the hub. host_ and loop_ point into game_ and own
// nothing; the helpers read through them, so they have to follow game_ through a restart.
class FestivalWindowTest : public ::testing::Test {
 protected:
  FestivalWindowTest() : host_(&game_.Host()), loop_(&game_.Loop()) { Ready(); }

  // Kept apart from the constructor because ASSERT_TRUE returns from its function, which a
  // constructor does not allow. In a helper it leaves that helper only: a failure here during
  // Restart() does not stop the calling test by itself.
  void Ready() {
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  }
  // With `at`, in UTC milliseconds, the game comes back at that instant; without it the choice of
  // time is left to game_.
  void Restart(std::optional<int64_t> at = std::nullopt) {
    if (at) {
      game_.Restart(*at);
    } else {
      game_.Restart();
    }
    // Both pointers are taken again before Ready(), which already steps the loop and reads the
    // host through them.
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    Ready();
  }

  // Looked up on every call, so a test that restarts gets the new run's manager. Do not keep the
  // reference across Restart().
  [[nodiscard]] CL::Festivals::FestivalManager& Festival() const {
    return *Service<CL::Festivals::FestivalManager>();
  }
  [[nodiscard]] CL::Currency::CurrencyManager& Wallet() const {
    return *Service<CL::Currency::CurrencyManager>();
  }
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(host_->Ui()); }
  // Existence is asked first, so IsActive() is not called for a missing path. False therefore
  // means either absent or hidden.
  [[nodiscard]] bool Up(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] FestivalAchievementsWindow* Window() const {
    return host_->World().FindObjectOfType<FestivalAchievementsWindow>();
  }

  // Needs the hub on screen and the festival's button shown. It waits for the panel, not just the
  // window's root, then runs two more frames before the caller reads any text.
  void OpenFromHub() {
    ASSERT_TRUE(Up(kHubButton)) << "the festival's exchanger runs on the test clock";
    Ui().Press(kHubButton);
    ASSERT_TRUE(game_.RunUntil([&] { return Up(kWindow + "/Panel"); }));
    loop_->Step(2);
  }
  // Waits until the element has left the tree, not merely until it is hidden, so a later
  // OpenFromHub() cannot find the old window.
  void Close() {
    Ui().Press(kWindow + "/Panel/closeButton");
    ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(kWindow); }));
  }
  // The two frames let the window answer before the caller looks. Tests also tap buttons whose
  // Interactable() is false, and expect a message from them.
  void Tap(const std::string& path) {
    Ui().Press(path);
    loop_->Step(2);
  }

  // Must stay declared before the two pointers: members are initialized in declaration order, and
  // both pointers are read from game_.
  HeadlessGame game_;
  SL::GameHost* host_;
  Engine::TestLoop* loop_;
};

TEST_F(FestivalWindowTest, TheHubButtonOpensTheChallengesWithTheCurrencyAndBothCountdowns) {
  // 45 lies between the two prices, 40 and 60, so one offer can be paid and the other cannot. It
  // is added before opening, so the header has to show it from the start.
  Wallet().AddCurrencyAmount(CurrencyType::FestivalCurrency, 45);
  OpenFromHub();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Up(kWindow + "/Panel/Challenges")) << "the festival runs: its challenges come first";
  EXPECT_FALSE(Up(kWindow + "/Panel/Exchanger"));
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Header/currency/amount"), "45");
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Challenges/List/Scroll/Viewport/Content/Row0/progress/text"),
            "0/100");
  // The packed festival ends on 1 June 2030 and its exchanger a month later, both at 10:00 local time:
  // days, hours and minutes to go.
  const auto [festivalLeft, exchangerLeft] = Festival().GetRemainingFestivalTime();
  // The expected texts come from the manager's own remaining time, first the festival's, then the
  // exchanger's. Since the text stops at minutes, the frames between the window's drawing and this
  // reading do not matter unless a minute turns.
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Header/endDate"), DaysHoursMinutes(festivalLeft));
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Header/exchangerEndDate"), DaysHoursMinutes(exchangerLeft));
  // From 1 January 2026 to 1 July 2030: 1461 days for the four years with the leap day of 2028,
  // plus 181 days from January to June.
  EXPECT_EQ(DaysHoursMinutes(exchangerLeft).substr(0, 5), "1642d") << "a count of days, never read as hours";
  // This sprite marks the tab as open to the player; once the festival is over the same tab
  // carries "Items/Default_Back".
  EXPECT_EQ(Ui().Sprite(kWindow + "/Panel/Tabs/challengesButton"), "Items/Epic");

  Tap(kWindow + "/Panel/Tabs/rewardButton");
  EXPECT_TRUE(Up(kWindow + "/Panel/Exchanger"));
  EXPECT_FALSE(Up(kWindow + "/Panel/Challenges"));
  EXPECT_EQ(Ui().Text(Offer(0) + "/from/count"), "x40");
  EXPECT_EQ(Ui().Text(Offer(0) + "/to/count"), "x1500");
  EXPECT_EQ(Ui().Sprite(Offer(0) + "/to/icon"), "Items/Soft");
  EXPECT_EQ(Ui().Text(Offer(1) + "/to/count"), "x30");
  EXPECT_EQ(Ui().Sprite(Offer(1) + "/to/icon"), "Items/Hard");
  EXPECT_EQ(Ui().Text(Offer(0) + "/availableCount"), "Left: 3/3");
  EXPECT_TRUE(Ui().Interactable(Offer(0) + "/getButton")) << "45 pays 40";
  EXPECT_FALSE(Ui().Interactable(Offer(1) + "/getButton")) << "45 does not pay 60";
  {
    // The recorder lives in its own block, so it counts just the messages of this one press.
    EventRecorder<SL::Meta::Meta_SystemMessageEvent> said(*host_->Bus());
    Tap(Offer(1) + "/getButton");
    ASSERT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u) << "a press it cannot take says why";
    EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_festival_not_enough_tokens");
    EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::FestivalCurrency), 45);
  }
  Tap(kWindow + "/Panel/Tabs/challengesButton");
  EXPECT_TRUE(Up(kWindow + "/Panel/Challenges"));
}

// The window stays open during the exchanges, because spending fills the milestone bar only then.
// 200 of currency covers three exchanges at 40 and leaves 80, enough for a fourth, so what stops
// the fourth is the limit and not the price.
TEST_F(FestivalWindowTest, ThreeExchangesUseUpTheOfferFillTheBarAndOpenTheFirstChest) {
  Wallet().AddCurrencyAmount(CurrencyType::FestivalCurrency, 200);
  // The starting balances are read rather than taken as zero; later checks compare against them.
  const int64_t soft = Wallet().GetCurrencyAmount(CurrencyType::Soft);
  const int64_t hard = Wallet().GetCurrencyAmount(CurrencyType::Hard);
  EventRecorder<CL::Rewards::RewardPopupEvent, CL::Festivals::FestivalExchangedEvent> events(*host_->Bus());
  OpenFromHub();
  Tap(kWindow + "/Panel/Tabs/rewardButton");
  for (int i = 0; i < 3; ++i) Tap(Offer(0) + "/getButton");

  EXPECT_EQ(Ui().Text(Offer(0) + "/availableCount"), "Left: 0/3");
  EXPECT_TRUE(Up(Offer(0) + "/backgroundInactive"));
  EXPECT_FALSE(Up(Offer(0) + "/backgroundActive"));
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::FestivalCurrency), 80);
  EXPECT_FALSE(Ui().Interactable(Offer(0) + "/getButton")) << "used up, with currency to spare";
  {
    // Same refusal path as for a lack of currency, but with another message: with 80 left against
    // a price of 40, the reason given has to be the limit.
    EventRecorder<SL::Meta::Meta_SystemMessageEvent> said(*host_->Bus());
    Tap(Offer(0) + "/getButton");
    ASSERT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>().size(), 1u);
    EXPECT_EQ(said.Of<SL::Meta::Meta_SystemMessageEvent>()[0].message, "Window_festival_exchange_used_up");
  }
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 3 * 1500);
  EXPECT_EQ(events.Of<CL::Festivals::FestivalExchangedEvent>().size(), 3u);
  EXPECT_EQ(events.Of<CL::Rewards::RewardPopupEvent>().size(), 3u);
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Header/currency/amount"), "80");

  // A click on the used-up offer changes nothing, whatever the button shows.
  Window()->Rewards()->RewardViews()[0]->GetReward();
  // GetReward() was called on the view directly, past the button, so the limit has to hold below
  // the button too.
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::FestivalCurrency), 80);
  EXPECT_EQ(Festival().GetAvailableExchangeCount("festival_coins"), 0);

  // 120 of 500 spent.
  EXPECT_FLOAT_EQ(Ui().SliderValue(kWindow + "/Panel/Exchanger/Milestones/Bar"), 0.24f);
  // Opened means reached but not yet taken: 120 spent passes 100 and falls short of 250. The chest
  // still shows its "closed" picture in this state and changes to "opened" when it is collected.
  EXPECT_EQ(Festival().GetMilestoneRewardStatus("festival_milestone_100"), RewardStatus::Opened);
  EXPECT_EQ(Ui().Text(Chest(0) + "/required"), "100");
  EXPECT_TRUE(Up(Chest(0) + "/closed"));
  Tap(Chest(1) + "/getButton");
  EXPECT_EQ(Festival().GetMilestoneRewardStatus("festival_milestone_250"), RewardStatus::Closed)
      << "not reached";
  // Tapped twice on purpose: a second payment would show as 40 more hard currency instead of 20.
  Tap(Chest(0) + "/getButton");
  Tap(Chest(0) + "/getButton");
  EXPECT_EQ(Festival().GetMilestoneRewardStatus("festival_milestone_100"), RewardStatus::Collected);
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Hard), hard + 20) << "the chest pays once";
  EXPECT_TRUE(Up(Chest(0) + "/opened"));
  EXPECT_FALSE(Up(Chest(0) + "/closed"));

  // What a restart keeps.
  Close();
  // Also moves host_ and loop_ to the new game, so the checks below read state that came back from
  // the saves.
  Restart();
  OpenFromHub();
  Tap(kWindow + "/Panel/Tabs/rewardButton");
  EXPECT_EQ(Ui().Text(Offer(0) + "/availableCount"), "Left: 0/3");
  EXPECT_TRUE(Up(Chest(0) + "/opened"));
  EXPECT_FLOAT_EQ(Ui().SliderValue(kWindow + "/Panel/Exchanger/Milestones/Bar"), 0.24f);
}

TEST_F(FestivalWindowTest, TheChestsSitAlongTheBarByTheirTotalsAndOnlyAnOpenWindowFillsIt) {
  OpenFromHub();
  Tap(kWindow + "/Panel/Tabs/rewardButton");
  // A width of 1000 gives round positions: total / 500 * 1000 puts the chests at 200, 500 and
  // 1000.
  Ui().Get(kChests).SetSize({1000.0f, Ui().Get(kChests).Size().y});
  // Run again after the resize, since the chests' positions are worked out from the container's
  // width.
  Window()->Rewards()->SetupMilestoneData();
  EXPECT_FLOAT_EQ(Ui().Get(Chest(0)).AnchoredPosition().x, 200.0f);
  EXPECT_FLOAT_EQ(Ui().Get(Chest(1)).AnchoredPosition().x, 500.0f);
  EXPECT_FLOAT_EQ(Ui().Get(Chest(2)).AnchoredPosition().x, 1000.0f);
  EXPECT_EQ(Ui().Text(Chest(2) + "/required"), "500");
  Close();

  // Exactly the price of one "festival_gold" exchange, made through the manager while no window is
  // open.
  Wallet().AddCurrencyAmount(CurrencyType::FestivalCurrency, 60);
  ASSERT_TRUE(Festival().TryExchange("festival_gold"));
  // With the window open, 60 of 500 would have given 0.12. The offer's own limit still counts the
  // exchange and drops from 3 to 2.
  EXPECT_FLOAT_EQ(Festival().GetMilestoneFillingPercent(), 0.0f) << "no bar was open to take the spending";
  EXPECT_EQ(Festival().GetAvailableExchangeCount("festival_gold"), 2);
}

TEST_F(FestivalWindowTest, TheCountdownsRedrawAtTheNextFullMinuteThenEveryMinute) {
  OpenFromHub();
  const auto now = Service<CL::TimeManagement::LocalClock>()->Now().time_since_epoch();
  // Seconds into the current minute, with fractions: at 12:00:17.250 the remainder is 17'250 ms,
  // so 17.25.
  const auto second = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 60'000 / 1000.0;
  const std::string end = kWindow + "/Panel/Header/endDate";
  // Blanking the text makes a redraw visible even if the window would write the same words again.
  const auto erase = [&] { Ui().Get(end).Get<Engine::Ui::Text>()->SetValue(""); };
  erase();
  // Stops half a second short of the full minute; from 17.25 that is 42.25 seconds. The step stays
  // positive while `second` is below 59.5.
  loop_->Advance(60.0 - second - 0.5);
  EXPECT_EQ(Ui().Text(end), "") << "not before the full minute";
  // Now half a second past the full minute. The 59 seconds that follow end half a second before
  // the next one, and the last second crosses it.
  loop_->Advance(1.0);
  EXPECT_FALSE(Ui().Text(end).empty());
  erase();
  loop_->Advance(59.0);
  EXPECT_EQ(Ui().Text(end), "");
  loop_->Advance(1.0);
  EXPECT_FALSE(Ui().Text(end).empty()) << "a minute later";
  Close();
}

TEST_F(FestivalWindowTest, AfterTheFestivalsEndOnlyTheExchangerRunsAndItsEndClosesTheWindow) {
  // Between the festival's end (1 June 2030) and the exchanger's (1 July 2030).
  Restart(Utc(2030, 6, 15, 9));
  // The hub's button is still there, because the exchanger outlasts the festival by a month.
  OpenFromHub();
  EXPECT_TRUE(Up(kWindow + "/Panel/Exchanger")) << "the window opens on the exchanger";
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Header/endDate"), "Time is up");
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/Header/exchangerEndDate"),
            DaysHoursMinutes(Festival().GetRemainingFestivalTime().second));
  EXPECT_EQ(Ui().Sprite(kWindow + "/Panel/Tabs/challengesButton"), "Items/Default_Back");
  Tap(kWindow + "/Panel/Tabs/challengesButton");
  EXPECT_TRUE(Up(kWindow + "/Panel/Exchanger")) << "the challenges tab is locked";

  // Pushed by hand with the clock left in mid-June, so it is the event, not the date, that has to
  // close the window and hide the button.
  host_->Bus()->PushEvent(CL::Festivals::FinishFestivalEvent{});
  ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(kWindow); }));
  EXPECT_FALSE(Up(kHubButton)) << "the festival's end hides the button";
}

TEST_F(FestivalWindowTest, TheCloseButtonHidesOnceAndHidingDropsListenersAddedFromOutside) {
  OpenFromHub();
  int hides = 0;
  TW::RH::Common::Connection hidden = Window()->WindowHided.Connect([&](auto&) { ++hides; });
  int outside = 0;
  auto& challenges = *Ui().Get(kWindow + "/Panel/Tabs/challengesButton").Get<Engine::Ui::Button>();
  // `extra` stays alive past the hiding, so the second press reaching nobody is the window's doing
  // and not the end of the test's own subscription.
  Engine::Ui::Subscription extra = challenges.OnClick().Subscribe([&] { ++outside; });
  challenges.Press();
  // Shows that the listener worked before the hiding; without this the unchanged count below would
  // prove nothing.
  EXPECT_EQ(outside, 1);
  Ui().Press(kWindow + "/Panel/closeButton");
  // Pressed before another frame runs: `challenges` refers to a button inside the window, and the
  // wait below lasts until that window is gone.
  challenges.Press();
  EXPECT_EQ(outside, 1) << "gone with the hiding";
  ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(kWindow); }));
  EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace TW::RH::Tests::FestivalWindow
