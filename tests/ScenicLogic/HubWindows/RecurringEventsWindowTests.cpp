// The recurring events window in the packed game, headless: opened in a battle whose hero has reached the
// level that starts the events, and from the hub before the first event and after the last. The packed
// calendar runs "The Great Hunt" from 15 December 2025 to 15 June 2026 and "Treasure Weeks" from then
// to 1 March 2030; both sell one offer of limit 5 for 30 of the event's currency.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/RecurringInGameEvents/RecurringEventsManager.h"
#include "CoreLogic/TimeManagement/LocalClock.h"
#include "Engine/Ui/Element.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/RecurringEvents/RecurringEventsAchievementsWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Loader/Saves/PerFileStateProvider.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::RecurringEventsWindow {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using SL::Battle::UI::WindowManagement::Windows::RecurringEventsAchievementsWindow;
using SlotState = SL::Battle::UI::WindowManagement::Windows::RecurringEventsExchangerSlot::ButtonState;

const std::string kWindow = Tests::WindowPaths::RecurringEventsAchievementsWindow::kWindow;
const std::string kHeader = kWindow + "/Panel/Header";
const std::string kSlot = kWindow + "/Panel/Exchanger/Offers/Viewport/Content/Slot0";

// The UTC instant of a local date and time of the system's zone (the game's clock without a set offset).
int64_t LocalToUtc(int year, unsigned month, unsigned day, int hour, int minute, int second) {
  using namespace std::chrono;
  const sys_days date =
      year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  const int64_t local =
      duration_cast<milliseconds>((date + hours(hour) + minutes(minute) + seconds(second)).time_since_epoch())
          .count();
  return local - CL::TimeManagement::LocalClock::SystemOffset(local);
}

class RecurringEventsWindowTest : public ::testing::Test {
 protected:
  RecurringEventsWindowTest() : host_(&game_.Host()), loop_(&game_.Loop()) { Ready(); }

  void Ready() {
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  }
  void RestartAt(int64_t utc) {
    game_.Restart(utc);
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    Ready();
  }
  // A new player's first start at `utc`: the saves of the fixture's start, which saw a later clock, are gone.
  void NewPlayerAt(int64_t utc) {
    game_.Restart(utc, [this] {
      std::filesystem::remove_all(game_.DataFolder() / SL::Loader::Saves::PerFileStateProvider::kSaveDirName);
    });
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    Ready();
  }
  // Into the stage, where the hero's level 2 starts the running event.
  void StartTheEventInBattle() {
    game_.WaitForStage();
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    Service<CL::BattleLogic::BattleManager>()->Progression()->SetLevel(2);
    ASSERT_TRUE(game_.RunUntil([&] { return Events().HasActiveEvent(); }));
  }

  [[nodiscard]] CL::RecurringInGameEvents::RecurringEventsManager& Events() const {
    return *Service<CL::RecurringInGameEvents::RecurringEventsManager>();
  }
  [[nodiscard]] CL::Currency::CurrencyManager& Wallet() const {
    return *Service<CL::Currency::CurrencyManager>();
  }
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(host_->Ui()); }
  [[nodiscard]] bool Up(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] RecurringEventsAchievementsWindow* Window() const {
    return host_->World().FindObjectOfType<RecurringEventsAchievementsWindow>();
  }
  [[nodiscard]] SlotState State() const { return Window()->Exchanger()->Slots()[0]->State(); }

  // As the recurring events character opens it.
  void Open() {
    host_->Bus()->PushEvent(SL::Battle::BattleShowWindowEvent(
        std::make_shared<SL::Battle::Types::RecurringEventsAchievementsWindowData>(), true));
    ASSERT_TRUE(game_.RunUntil([&] { return Up(kWindow + "/Panel"); }));
    loop_->Step(2);
  }
  void Tap(const std::string& path) {
    Ui().Press(path);
    loop_->Step(2);
  }

  HeadlessGame game_;
  SL::GameHost* host_;
  Engine::TestLoop* loop_;
};

TEST_F(RecurringEventsWindowTest, TheRunningEventsOfferIsActiveThenInactiveThenDisabledAtItsLimit) {
  StartTheEventInBattle();
  Wallet().AddCurrencyAmount(CurrencyType::RecurringCurrency,
                             45 - Wallet().GetCurrencyAmount(CurrencyType::RecurringCurrency));
  Open();
  EXPECT_TRUE(Up(kWindow + "/Panel/Challenges"));
  EXPECT_EQ(Ui().Text(kHeader + "/title"), "The Great Hunt");
  EXPECT_TRUE(Up(kHeader + "/eventTimerTitle"));
  EXPECT_FALSE(Up(kHeader + "/completedTitle"));
  EXPECT_EQ(Ui().Text(kHeader + "/timer").size(), 12u)
      << "days:hours:minutes:seconds, " << Ui().Text(kHeader + "/timer");
  EXPECT_EQ(Ui().Text(kHeader + "/currency/amount"), "45");

  Tap(kWindow + "/Panel/Tabs/rewardButton");
  ASSERT_TRUE(Up(kSlot));
  EXPECT_EQ(State(), SlotState::Active);
  EXPECT_EQ(Ui().Text(kSlot + "/buyButton/cost"), "30");
  EXPECT_EQ(Ui().Text(kSlot + "/rewardCount"), "x1000");
  EXPECT_EQ(Ui().Text(kSlot + "/availableCount"), "5/5");
  EXPECT_EQ(Ui().Sprite(kSlot + "/buyButton"), "Items/Uncommon");
  EXPECT_EQ(Ui().Sprite(kSlot + "/icon"), "Items/Soft");

  const int64_t soft = Wallet().GetCurrencyAmount(CurrencyType::Soft);
  Tap(kSlot + "/buyButton");
  EXPECT_EQ(Ui().Text(kSlot + "/availableCount"), "4/5");
  EXPECT_EQ(State(), SlotState::Inactive) << "15 left";
  EXPECT_EQ(Ui().Sprite(kSlot + "/buyButton"), "Items/Common");
  EXPECT_FALSE(Ui().Interactable(kSlot + "/buyButton"));
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 1000);
  EXPECT_EQ(Ui().Text(kHeader + "/currency/amount"), "15");

  Wallet().AddCurrencyAmount(CurrencyType::RecurringCurrency, 200);
  EXPECT_EQ(State(), SlotState::Active) << "the wallet's change redraws the button";
  for (int i = 0; i < 4; ++i) Tap(kSlot + "/buyButton");
  EXPECT_EQ(Ui().Text(kSlot + "/availableCount"), "0/5");
  EXPECT_EQ(State(), SlotState::Disabled) << "used up, with currency to spare";
  EXPECT_EQ(Ui().Sprite(kSlot + "/buyButton"), "Items/Default_Back");
  Window()->Exchanger()->Slots()[0]->GetReward();
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::RecurringCurrency), 215 - 4 * 30)
      << "nothing more is spent";
}

TEST_F(RecurringEventsWindowTest,
       TheEventsEndWithTheWindowOpenHidesTheOffersAndTurnsTheHeaderToTheNextEvent) {
  StartTheEventInBattle();
  Open();
  Tap(kWindow + "/Panel/Tabs/rewardButton");
  ASSERT_TRUE(Up(kSlot));
  // The hunt ends at 10:00 on 15 June 2026, when the treasure weeks begin.
  loop_->WallClock().Set(LocalToUtc(2026, 6, 15, 10, 0, 0) + 500);
  ASSERT_TRUE(game_.RunUntil([&] { return !Events().HasActiveEvent(); }, 10));
  EXPECT_FALSE(Up(kSlot)) << "no event, no offers";
  EXPECT_TRUE(Up(kWindow + "/Panel/Challenges"));
  EXPECT_EQ(Ui().Sprite(kWindow + "/Panel/Tabs/rewardButton"), "Items/Default_Back");
  EXPECT_TRUE(Up(kHeader + "/completedTitle"));
  EXPECT_TRUE(Up(kHeader + "/timerToEventTitle"));
  EXPECT_FALSE(Up(kWindow + "/Panel/Tabs/challengesButton")) << "between events no tab can be chosen";
}

TEST_F(RecurringEventsWindowTest, BeforeTheFirstEventTheHeaderCountsDownToItsStart) {
  NewPlayerAt(LocalToUtc(2025, 12, 14, 7, 0, 0));
  // One day, two hours, three minutes and four and a half seconds before the hunt, so that the opening's
  // frames stay within the fourth second.
  loop_->WallClock().Set(LocalToUtc(2025, 12, 15, 10, 0, 0) - 93'784'500);
  Open();
  EXPECT_EQ(Ui().Text(kHeader + "/timerToEvent"), "01:02:03:04");
  EXPECT_EQ(Ui().Text(kHeader + "/timer"), "");
  EXPECT_TRUE(Up(kHeader + "/completedTitle"));
  EXPECT_FALSE(Up(kHeader + "/title"));
  EXPECT_FALSE(Up(kWindow + "/Panel/Tabs/rewardButton"));
  EXPECT_FALSE(Up(kSlot)) << "no event, no offers";
  loop_->Advance(1.0);
  EXPECT_EQ(Ui().Text(kHeader + "/timerToEvent"), "01:02:03:03") << "a second later";
  EXPECT_TRUE(Window()->Timer()->IsTicking());
}

TEST_F(RecurringEventsWindowTest, AfterTheLastEventTheHeaderClearsAndTheTickerStops) {
  RestartAt(LocalToUtc(2030, 6, 1, 12, 0, 0));
  Open();
  EXPECT_EQ(Ui().Text(kHeader + "/timerToEvent"), "");
  EXPECT_FALSE(Up(kHeader + "/timerToEventTitle"));
  EXPECT_FALSE(Up(kHeader + "/eventTimerTitle"));
  EXPECT_FALSE(Window()->Timer()->IsTicking());
}

}  // namespace
}  // namespace TW::RH::Tests::RecurringEventsWindow
