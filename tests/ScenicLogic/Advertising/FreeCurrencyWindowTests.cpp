// The free-currency window in the played game, headless: each reward kind shows its icon and amount and
// pays what it says once the advert has been watched; a benefit that skips the advert pays at once, and
// the outcome reaches the bus only after the grant and the hiding; a close refuses; a failed advert is
// reported as not watched and leaves the window open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/EnumNames.h"
#include "Common/Events/EventManager.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "Engine/Ui/Graphic.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/UI/Events/UIEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::FreeCurrencyWindow {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Advertisement::TypeReward;

// The root of every path used here: the helpers add the panel, button or label below it.
constexpr const char* kWindow = Tests::WindowPaths::FreeHardCurrencyWindow::kWindow;

// What the window tells the bus, in order; the outcome line also says whether the window was still shown.
struct Journal final : CL::Events::Receiver {
  // Five event types go into one list, so their order among themselves can be compared in one
  // assertion. Recording starts at construction; the tests create the journal once the window is
  // open, and nothing from the opening is in it.
  Journal(CL::Events::EventManager& bus, std::function<bool()> shown) : shown_(std::move(shown)) {
    bus.SubscribeTo<&Journal::OnConsent>(this);
    bus.SubscribeTo<&Journal::OnRefuse>(this);
    bus.SubscribeTo<&Journal::OnMessage>(this);
    bus.SubscribeTo<&Journal::OnHardAnimation>(this);
    bus.SubscribeTo<&Journal::OnOutcome>(this);
  }
  void OnConsent(const CL::AdaptiveRV::ConsentRvEvent&) { lines.emplace_back("consent"); }
  void OnRefuse(const CL::AdaptiveRV::RefuseRvEvent& e) {
    lines.push_back("refuse " + std::string(TW::RH::Common::EnumToString(e.TypeReward)));
  }
  void OnMessage(const SL::Meta::Meta_SystemMessageEvent& e) { lines.push_back("message " + e.message); }
  void OnHardAnimation(const SL::UI::Events::Currency_AddHardAnimationEvent&) {
    lines.emplace_back("gain animation");
  }
  // The window is asked for its state while the event is being delivered, not when the test reads
  // the lines. That is how "hidden" can prove the hiding came before the outcome, and "shown" that
  // it had not happened yet.
  void OnOutcome(const CL::Advertisement::Events::RewardedGameHudEvent& e) {
    lines.push_back("outcome " + std::string(TW::RH::Common::EnumToString(e.PlayerActionOnReward)) + " " +
                    std::string(TW::RH::Common::EnumToString(e.CurrencyType)) + " " +
                    std::to_string(e.Amount) + (shown_() ? " shown" : " hidden"));
  }
  std::vector<std::string> lines;

 private:
  std::function<bool()> shown_;
};

class FreeCurrencyWindowPlayed : public ::testing::Test {
 protected:
  // A fatal failure inside WaitForStage only leaves that function, so it is checked here before
  // the core is touched. The adapter must be initialised too, or the advert button would have
  // nothing to ask.
  void SetUp() override {
    game.WaitForStage();
    if (HasFatalFailure()) return;
    auto* ads = game.Host().Core().AdsProvider();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return ads->IsInitialized(); }, 600)) << "the ad adapter is up";
  }

  // Existence is asked first, so a window that has not been built yet counts as not shown and its
  // activity is never queried.
  [[nodiscard]] bool Shown() {
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    return driver.Exists(kWindow) && driver.IsActive(kWindow);
  }
  // Opens the window as the game does, by an event on the bus, and then runs until it appears. The
  // assertion leaves only this helper, so the tests wrap the call.
  void Open(TypeReward type, int64_t amount) {
    game.Host().Core().EventManager()->PushEvent(SL::Battle::BattleShowWindowEvent(
        std::make_shared<SL::Battle::Types::FreeHardCurrencyWindowData>(type, amount), true));
    ASSERT_TRUE(game.RunUntil([&] { return Shown(); }, 60));
  }
  [[nodiscard]] std::string Text(const std::string& path) {
    return Engine::Ui::UiTestDriver(game.Host().Ui()).Text(std::string(kWindow) + "/" + path);
  }
  // "(none)" stands for a missing node or one without an Image, which keeps a broken path apart
  // from whatever sprite name a real Image reports.
  [[nodiscard]] std::string Icon() {
    const auto* icon = game.Host().Ui().Find(std::string(kWindow) + "/Panel/rewardIcon");
    return icon != nullptr && icon->Get<Engine::Ui::Image>() != nullptr
               ? icon->Get<Engine::Ui::Image>()->Sprite()
               : "(none)";
  }
  // Gives back whether the click was taken, so a test can stop at a button that could not be
  // pressed instead of waiting for its effect.
  bool Press(const std::string& button) {
    return Engine::Ui::UiTestDriver(game.Host().Ui()).Click(std::string(kWindow) + "/Panel/" + button);
  }
  [[nodiscard]] CL::Currency::CurrencyManager& Wallet() {
    return *SL::GameCoreExtensions::CurrencyManager(game.Host().Core());
  }

  HeadlessGame game;
};

TEST_F(FreeCurrencyWindowPlayed, EachRewardShowsItsIconAndAmountAndPaysItAfterTheAdvert) {
  struct Case {
    TypeReward type;
    int64_t amount;
    const char* label;
    const char* icon;
  };
  // The amounts also cover the label's format: 1500 is shortened to x1.50K while the small ones
  // are written out. The festival currency takes its picture from the items, not from the rewards.
  const Case cases[] = {
      {TypeReward::Hard, 50, "x50", "Rewards/Hard"},
      {TypeReward::Soft, 1500, "x1.50K", "Rewards/Soft"},
      {TypeReward::CommonKey, 2, "x2", "Rewards/CommonKey"},
      {TypeReward::RingScroll, 3, "x3", "Rewards/RingScroll"},
      {TypeReward::FestivalCurrency, 40, "x40", "Items/Festival_currency"},
  };
  auto& shop = *SL::GameCoreExtensions::ShopManager(game.Host().Core());
  auto& inventory = *SL::GameCoreExtensions::InventoryManager(game.Host().Core());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(TW::RH::Common::EnumToString(c.type)));
    // Balances are read anew for each case and compared as differences, so the 50 hard paid in the
    // first case is already part of the second case's starting value.
    const int64_t hard = Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
    const int64_t soft = Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Soft);
    const int64_t festival = Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency);
    // The key and the scroll are not in the wallet: a CommonKey reward is paid as a chest key of
    // type Old, and a RingScroll as the inventory item "scroll_ring".
    const int32_t keys = shop.GetChestKeyAmount(CL::Shop::ChestKeyType::Old);
    const int32_t rings = inventory.ItemCount("scroll_ring");
    ASSERT_NO_FATAL_FAILURE(Open(c.type, c.amount));
    EXPECT_EQ(Text("Panel/price"), c.label);
    EXPECT_EQ(Icon(), c.icon);
    // Only the advert mark is looked for, so the wording after it may change without breaking the
    // test.
    EXPECT_NE(Text("Panel/adsButton/label").find("<sprite name=AD> "), std::string::npos);
    ASSERT_TRUE(Press("adsButton"));
    ASSERT_TRUE(game.RunUntil([&] { return !Shown(); }, 240));
    game.Run(2);
    // All five balances are checked in every case, so a reward paid into the wrong place, or paid
    // twice in two forms, fails as well as one not paid.
    EXPECT_EQ(Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard) - hard,
              c.type == TypeReward::Hard ? 50 : 0);
    EXPECT_EQ(Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Soft) - soft,
              c.type == TypeReward::Soft ? 1500 : 0);
    EXPECT_EQ(Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::FestivalCurrency) - festival,
              c.type == TypeReward::FestivalCurrency ? 40 : 0);
    EXPECT_EQ(shop.GetChestKeyAmount(CL::Shop::ChestKeyType::Old) - keys,
              c.type == TypeReward::CommonKey ? 2 : 0);
    EXPECT_EQ(inventory.ItemCount("scroll_ring") - rings, c.type == TypeReward::RingScroll ? 3 : 0);
  }
}

// ExtraLife has no picture of its own; the amount must still be shown.
TEST_F(FreeCurrencyWindowPlayed, AKindWithoutAPictureShowsTheFallbackIcon) {
  ASSERT_NO_FATAL_FAILURE(Open(TypeReward::ExtraLife, 1));
  EXPECT_EQ(Icon(), "") << "a plain quad, no missing sprite";
  EXPECT_EQ(Text("Panel/price"), "x1");
}

TEST_F(FreeCurrencyWindowPlayed, ABenefitPaysAtOnceAndTheOutcomeComesAfterTheGrantAndTheHiding) {
  auto subscription = game.Host().Core().GetManager<CL::Subscription::SubscriptionStateManager>();
  ASSERT_NE(subscription, nullptr);
  // The purchase is not finished when Buy returns, so the test runs the game until the
  // subscription is there. It is the benefit that lets the press skip the advert.
  subscription->Buy(*subscription->GetSubscriptionData(0));
  ASSERT_TRUE(game.RunUntil([&] { return subscription->HasSubscription(); }, 240));
  // Read after the purchase, so anything the subscription itself may have credited is not mistaken
  // for the window's payment.
  const int64_t hard = Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  ASSERT_NO_FATAL_FAILURE(Open(TypeReward::Hard, 50));
  Journal journal(*game.Host().Core().EventManager(), [this] { return Shown(); });
  ASSERT_TRUE(Press("adsButton"));
  // The game is not run between the press and these checks, so the grant, the hiding and the
  // events must all happen inside the click.
  EXPECT_FALSE(Shown()) << "paid and hidden within the press";
  EXPECT_EQ(Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 50);
  // The outcome comes last and finds the window hidden, so a listener that reacts to it already
  // sees the new balance and a free screen.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"consent", "gain animation", "outcome Watched Hard 50 hidden"}));
}

TEST_F(FreeCurrencyWindowPlayed, ACloseRefusesAndAFailedAdvertIsNotWatchedAndKeepsTheWindow) {
  const int64_t hard = Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  ASSERT_NO_FATAL_FAILURE(Open(TypeReward::Hard, 50));
  {
    // This journal lives in its own block, so the failed advert below is recorded by a fresh one
    // and the two sequences do not mix.
    Journal journal(*game.Host().Core().EventManager(), [this] { return Shown(); });
    ASSERT_TRUE(Press("closeButton"));
    // On a close the outcome goes out first, with the window still shown, and the refusal follows.
    // A failed advert reports them the other way round, as the second half shows.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"outcome Closed Hard 50 shown", "refuse Hard"}));
    EXPECT_FALSE(Shown());
  }

  // Set before the advert is asked for: the network will then end it without a reward.
  game.Host().Core().AdNetwork()->SetOutcome(SL::Advertisement::LocalAdOutcome::HiddenWithoutReward);
  ASSERT_NO_FATAL_FAILURE(Open(TypeReward::Hard, 50));
  Journal journal(*game.Host().Core().EventManager(), [this] { return Shown(); });
  ASSERT_TRUE(Press("adsButton"));
  // Waits for the first line only; the short run after it lets the others arrive, along with any
  // surplus one that would break the comparison. A timeout would show there too, as an empty list.
  game.RunUntil([&] { return !journal.lines.empty(); }, 240);
  game.Run(2);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"message Window_shop_system_connection", "refuse Hard",
                                                     "outcome CanNotWatched Hard 50 shown"}));
  EXPECT_TRUE(Shown());
  // The balance was taken before the close, so this covers both halves: neither refusing nor
  // failing pays.
  EXPECT_EQ(Wallet().GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard) << "nothing paid";
}

}  // namespace
}  // namespace TW::RH::Tests::FreeCurrencyWindow
