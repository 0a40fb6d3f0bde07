// The shop window in the played game, headless: its chest section's buy faces and badges, the openings
// with their chest and cards on the real clock, the one-prize view's buy-again, the shortage messages,
// and a restart that keeps what the openings changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "Engine/Time.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Triggers/LootBoxWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Views/LootBoxes/LootBoxesView.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ShopWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ChestAnimation.h"
#include "ScenicLogic/Meta/ShopScreen/ChestOpenViews.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::ShopViews {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using CL::Shop::ChestKeyType;
using CL::Shop::ShopType;
using SL::Meta::ShopScreen::BuyButtonType;
using SL::Meta::ShopScreen::LootBoxOpenedEvent;

// These constants build on one another, and within one source file such objects are initialised
// from top to bottom, so each must stay below the ones it uses. kSlots ends in a slash because the
// slot names are appended to it directly.
const std::string kWindow = Tests::WindowPaths::LootBoxShopWindow::kWindow;
const std::string kSlots = kWindow + "/Panel/Scroll/Viewport/Content/chestsRect/Chests/Slots/";
const std::string kOld = kSlots + "chest_1";
const std::string kRich = kSlots + "chest_2";
const std::string kOne = kWindow + "/ChestOpen";
const std::string kMany = kWindow + "/ChestOpenMany";

// GoogleTest makes a new fixture object for each test, so each starts with its own game, wallet
// and countdowns. The helpers that assert return void, as ASSERT macros require, and callers wrap
// them in ASSERT_NO_FATAL_FAILURE, since a fatal failure leaves just the helper and not the test.
class PlayedChestShop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
    auto& progression = *Service<CL::BattleLogic::BattleManager>()->Progression();
    // Adds the difference to level 2's threshold rather than a fixed amount, so the total lands on
    // the threshold whatever experience the new game starts with. The frames that follow let the
    // game react before the level is checked.
    progression.AddExperience(progression.GetExperienceForLevel(2) - progression.Experience());
    game_->Run(30);
    ASSERT_GE(progression.Level(), 2);
  }
  // Existence is tested first, so a path with no element gives false and IsActive is not asked
  // about it.
  [[nodiscard]] bool Up(const std::string& path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  // Looked up on each call and not stored, because the window can be missing before it is first
  // shown. Callers test for null before they use the result.
  [[nodiscard]] SL::Battle::UI::WindowManagement::Windows::ShopWindow* Window() const {
    return game_->Host().World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::ShopWindow>();
  }
  void OpenFromHud() {
    ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::BattleHud::kMenuShopButton); }))
        << "the HUD's shop button";
    ASSERT_TRUE(ui_.Click(Tests::WindowPaths::BattleHud::kMenuShopButton));
    // The order of the conditions matters: Window() may still be null while the wait runs, and the
    // short circuit keeps IsShown from being called on it.
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && Window() != nullptr && Window()->IsShown(); }));
    game_->Run(3);
  }
  // The face the slot's button shows, by its one active panel.
  [[nodiscard]] std::string Face(const std::string& button) const {
    // Names of active panels are joined with a plus sign, so a button that wrongly showed two
    // would give "free+key" and fail a comparison with either name. With no active panel the
    // result is empty.
    std::string face;
    for (const char* panel : {"free", "ads", "key", "price", "sale"})
      if (Up(button + "/" + panel)) face += face.empty() ? panel : std::string("+") + panel;
    return face;
  }
  // An empty string means that the badge is hidden or absent, which is how the tests check that
  // nothing is counted.
  [[nodiscard]] std::string Badge(const std::string& button) const {
    return Up(button + "/badge") ? ui_.Text(button + "/badge/text") : std::string();
  }
  // Runs a single frame, enough for the request to be handled but not for the opening to play out.
  // Checks right after it therefore see the state at the purchase, while WaitAndClose covers the
  // rest.
  void Buy(const std::string& slot) {
    ASSERT_TRUE(ui_.Click(slot + "/button"));
    game_->Run(1);
  }
  // Runs until the open view's close button works, then closes it.
  void WaitAndClose(const std::string& view) {
    // The limit is in frames: 900 are about 15 seconds at 60 frames a second. A view that never
    // enables its close button fails here instead of hanging the test.
    ASSERT_TRUE(game_->RunUntil([&] { return Up(view) && ui_.Interactable(view + "/closeButton"); }, 900));
    ASSERT_TRUE(ui_.Click(view + "/closeButton"));
    game_->Run(2);
    EXPECT_FALSE(Up(view));
  }
  // Reads each card's own active flag, not whether its parents are active, so the count still
  // holds after the view has been closed. The element named Template is left out.
  [[nodiscard]] int Cards(const std::string& view) const {
    int count = 0;
    const Engine::Ui::Element& rewards = ui_.Get(view + "/rewards");
    for (const auto& card : rewards.Children())
      if (card->Name() != "Template" && card->ActiveSelf()) ++count;
    return count;
  }
  [[nodiscard]] const CL::Shop::Data::ChestPackData& Pack(const std::string& id) const {
    return Service<CL::Shop::ShopManager>()->ChestPacks().GetData(id);
  }

  // The driver below is built from this game's Ui, and members are initialised in declaration
  // order, so game_ must stay declared before ui_.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
  Engine::Ui::UiTestDriver ui_{game_->Host().Ui()};
};

TEST_F(PlayedChestShop, TheHudButtonOpensTheChestsAndEachWayOfOpeningShowsItsFaceUntilItIsUsed) {
  // Created before the shop opens, so the counts below cover the whole visit. That lets a later
  // check for a single special-window event also prove that the successful openings raised none.
  EventRecorder<LootBoxOpenedEvent, SL::Meta::Meta_SystemMessageEvent, SL::Meta::Meta_ShopSpecialWindowEvent>
      events(*game_->Host().Bus());
  const auto shop = Service<CL::Shop::ShopManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  // Given before the window opens, so the first badge already counts it: one free opening plus one
  // key gives "2". Once the free opening is used, the badge falls to "1".
  shop->AddChestKey(ChestKeyType::Old, 1);
  ASSERT_NO_FATAL_FAILURE(OpenFromHud());
  EXPECT_TRUE(Up(kOld) && Up(kRich)) << "both chests open at level 2";
  EXPECT_EQ(ui_.Text(kOld + "/header"), "Iron chest");
  EXPECT_EQ(ui_.Text(kOld + "/guaranteed"), "Openings until guaranteed gear: 3");
  // Free first, its badge counting the free opening and the key held.
  EXPECT_EQ(Face(kOld + "/button"), "free");
  EXPECT_EQ(Badge(kOld + "/button"), "2");
  EXPECT_EQ(Face(kRich + "/button"), "ads");
  EXPECT_EQ(ui_.Text(kRich + "/button/ads/text"), "<sprite name=AD> Open");
  EXPECT_EQ(ui_.Text(kRich + "/guaranteed"), "")
      << "a chest without a guaranteed reward keeps its line as authored";
  EXPECT_FALSE(Up(kOld + "/timer"));

  // The free opening: two random prizes, so the several-prize view; the countdown starts.
  ASSERT_NO_FATAL_FAILURE(Buy(kOld));
  ASSERT_EQ(events.Of<LootBoxOpenedEvent>().size(), 1u);
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>()[0], (LootBoxOpenedEvent{"chest_1", BuyButtonType::Free}));
  EXPECT_TRUE(Up(kMany));
  EXPECT_FALSE(ui_.Interactable(kMany + "/closeButton")) << "not before the cards are out";
  // The press needs a frame to be handled. Without the run below, the view would still be up
  // whether or not the back key was ignored.
  ui_.PressBack();
  game_->Run(1);
  EXPECT_TRUE(Up(kMany)) << "the back key waits for the close button";
  ASSERT_NO_FATAL_FAILURE(WaitAndClose(kMany));
  EXPECT_GT(Cards(kMany), 0);
  EXPECT_TRUE(Up(kOld + "/timer"));
  // This exact text depends on little time passing between the opening and this line. A long wait
  // added above would change the minutes shown.
  EXPECT_EQ(ui_.Text(kOld + "/timer/text"), "3h 59m");
  EXPECT_EQ(ui_.Text(kOld + "/guaranteed"), "Openings until guaranteed gear: 2");
  // Then the key, then the price once the key is gone.
  EXPECT_EQ(Face(kOld + "/button"), "key");
  EXPECT_EQ(ui_.Text(kOld + "/button/key/text"), "<sprite name=old_key>1/1");
  EXPECT_EQ(Badge(kOld + "/button"), "1");
  ASSERT_NO_FATAL_FAILURE(Buy(kOld));
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>().back().OpenedType, BuyButtonType::Key);
  // Checked while the view is still open: the key is taken at the opening, not when the view
  // closes.
  EXPECT_EQ(shop->GetChestKeyAmount(ChestKeyType::Old), 0);
  ASSERT_NO_FATAL_FAILURE(WaitAndClose(kMany));
  EXPECT_EQ(Face(kOld + "/button"), "price");
  EXPECT_EQ(ui_.Text(kOld + "/button/price/text"), "<sprite name=Gold> 60");
  EXPECT_EQ(Badge(kOld + "/button"), "");

  // A gold opening: the sale face on every chest without a free way until the view closes.
  wallet->AddCurrencyAmount(CurrencyType::Hard, 100);
  // Read after the top-up, so the difference below is the price alone: the 60 that the button
  // showed a few lines above.
  const int64_t before = wallet->GetCurrencyAmount(CurrencyType::Hard);
  ASSERT_NO_FATAL_FAILURE(Buy(kOld));
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), before - 60);
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>().back().OpenedType, BuyButtonType::HardPrice);
  // The discount exists only while the opening view is up, so these faces must be read before
  // WaitAndClose.
  EXPECT_EQ(Face(kOld + "/button"), "sale");
  EXPECT_EQ(ui_.Text(kOld + "/button/sale/new"), "<sprite name=Gold> 40");
  EXPECT_EQ(Face(kRich + "/button"), "ads") << "an advert still comes first";
  // This is the third opening of the chest. The line began at 3, read 2 after the free opening,
  // and now announces the guarantee after the key and the gold.
  EXPECT_EQ(ui_.Text(kOld + "/guaranteed"), "Gear guaranteed now");
  ASSERT_NO_FATAL_FAILURE(WaitAndClose(kMany));
  EXPECT_EQ(Face(kOld + "/button"), "price") << "closing clears the discount";

  // Too little gold: nothing is opened, the top-up strip, the coin packs and the toast are asked for.
  ASSERT_TRUE(
      wallet->TryToSpendCurrency(CurrencyType::Hard, wallet->GetCurrencyAmount(CurrencyType::Hard) - 10));
  // The earlier openings are already recorded, so the refusal is proved by an unchanged count, not
  // by an empty list.
  const size_t opened = events.Of<LootBoxOpenedEvent>().size();
  ASSERT_NO_FATAL_FAILURE(Buy(kOld));
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>().size(), opened) << "a refused request raises nothing";
  EXPECT_FALSE(Up(kMany));
  EXPECT_EQ(events.Of<SL::Meta::Meta_ShopSpecialWindowEvent>().size(), 1u);
  ASSERT_FALSE(events.Of<SL::Meta::Meta_SystemMessageEvent>().empty());
  EXPECT_EQ(events.Of<SL::Meta::Meta_SystemMessageEvent>().back().message, "Window_shop_system_gold");
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), 10);

  // What the openings changed is saved: the countdown, the keys and the guaranteed counter.
  ASSERT_TRUE(ui_.Click(kWindow + "/Panel/closeButton"));
  game_->Run(5);
  // Copied as a number before the restart, to be compared with what the new manager reports. The
  // services are fetched again afterwards, because shop and wallet belong to the game that was
  // running before.
  const int32_t counter = shop->GetGuaranteedCount(Pack("chest_1"));
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  const auto again = Service<CL::Shop::ShopManager>();
  EXPECT_GT(again->TimeLeftToOpen("chest_1"), 0);
  EXPECT_EQ(again->GetChestKeyAmount(ChestKeyType::Old), 0);
  EXPECT_EQ(again->GetGuaranteedCount(again->ChestPacks().GetData("chest_1")), counter);
}

TEST_F(PlayedChestShop, TheAdvertChestOpensAfterTheAdvertInTheOnePrizeViewWhichBuysItAgainInPlace) {
  EventRecorder<LootBoxOpenedEvent> events(*game_->Host().Bus());
  const auto shop = Service<CL::Shop::ShopManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  // With the advert and this key, the chest has two ways to open before it needs gold, so one test
  // can go through advert, key and price in turn.
  shop->AddChestKey(ChestKeyType::Rich, 1);
  ASSERT_NO_FATAL_FAILURE(OpenFromHud());
  EXPECT_EQ(Badge(kRich + "/button"), "2") << "the advert and the key";
  ASSERT_NO_FATAL_FAILURE(Buy(kRich));
  EXPECT_TRUE(events.Of<LootBoxOpenedEvent>().empty()) << "told once the advert has paid, not when it starts";
  // The advert takes time, so the view cannot be expected in the frame after the click. The wait
  // allows 300 frames, about five seconds.
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kOne); }, 300)) << "the advert answers, the chest opens";
  ASSERT_EQ(events.Of<LootBoxOpenedEvent>().size(), 1u);
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>()[0], (LootBoxOpenedEvent{"chest_2", BuyButtonType::Ads}));
  EXPECT_FALSE(ui_.Text(kOne + "/description/title").empty()) << "the item's name";
  // The rich key is offered again in place; the view stays the one-prize view.
  ASSERT_TRUE(game_->RunUntil([&] { return ui_.Interactable(kOne + "/buyButton"); }, 600));
  EXPECT_EQ(Face(kOne + "/buyButton"), "key");
  EXPECT_EQ(ui_.Text(kOne + "/buyButton/key/text"), "<sprite name=rich_key>1/1");
  EXPECT_EQ(Badge(kOne + "/buyButton"), "") << "the opening view's button is authored without its badge";
  EXPECT_EQ(Service<CL::Shop::ShopManager>()->PackAvailableForPurchase(Pack("chest_2")), 1)
      << "though a key is held";
  // Clicked directly because Buy appends "/button" to a slot's path, while this button belongs to
  // the opening view. The key opens the chest at once, so one frame is enough before the event is
  // read.
  ASSERT_TRUE(ui_.Click(kOne + "/buyButton"));
  game_->Run(1);
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>().back().OpenedType, BuyButtonType::Key);
  EXPECT_EQ(shop->GetChestKeyAmount(ChestKeyType::Rich), 0);
  ASSERT_TRUE(game_->RunUntil([&] { return ui_.Interactable(kOne + "/buyButton"); }, 600));
  EXPECT_EQ(Face(kOne + "/buyButton"), "price");
  EXPECT_EQ(ui_.Text(kOne + "/buyButton/price/title"), "Open again");
  ASSERT_NO_FATAL_FAILURE(WaitAndClose(kOne));
  EXPECT_EQ(Face(kRich + "/button"), "price") << "the advert waits its hour";
  EXPECT_TRUE(Up(kRich + "/timer"));
  // A double click buys once: the second comes within the second of real time.
  wallet->AddCurrencyAmount(CurrencyType::Hard, 1000);
  const int64_t gems = wallet->GetCurrencyAmount(CurrencyType::Hard);
  ui_.Press(kRich + "/button");
  // Twenty frames are about a third of a second at 60 frames a second, well inside the one-second
  // guard. Running a full second here would no longer test the double click.
  game_->Run(20);
  ui_.Press(kRich + "/button");
  game_->Run(1);
  EXPECT_EQ(wallet->GetCurrencyAmount(CurrencyType::Hard), gems - 150);
  EXPECT_EQ(Face(kRich + "/button"), "sale");
  ASSERT_NO_FATAL_FAILURE(WaitAndClose(kOne));
  EXPECT_EQ(Face(kRich + "/button"), "price") << "the discount is gone";
}

// The chest opens about 1.1 s after its view shows; then, with t = 0.5 s a card, the several-prize view's
// close button fades in over [t + 1, t + 1.5], and the one-prize view shrinks its chest over [1.5, 2],
// grows its buy button over [2, 2.5] and fades its close button in over [2.5, 3]. All on the real clock.
TEST_F(PlayedChestShop, TheOpeningViewsRunTheirTimelinesOnTheRealClock) {
  // Kept as a reference so that each reading below gets the current time as the loop advances.
  const Engine::Time& time = game_->Loop().GetTime();
  ASSERT_NO_FATAL_FAILURE(OpenFromHud());
  // Uses EXPECT because a lambda that returns a value cannot contain ASSERT macros. If the wait
  // runs out, the failure is recorded and the time reached is still returned.
  const auto closeWorks = [&](const std::string& view) {
    EXPECT_TRUE(game_->RunUntil([&] { return ui_.Interactable(view + "/closeButton"); }, 900));
    return time.RealtimeSinceStartup();
  };
  // Taken before the click, so the single frame that Buy runs is part of the measured span. The
  // tolerance of 0.1 s absorbs it.
  const double clicked = time.RealtimeSinceStartup();
  ASSERT_NO_FATAL_FAILURE(Buy(kOld));
  ASSERT_TRUE(Up(kMany));
  const double manyDone = closeWorks(kMany) - clicked;
  const int cards = Cards(kMany);
  ASSERT_GT(cards, 0);
  // For example, two cards give t = 1.0 s, so the button should work 1.1 + 1.0 + 1.5 = 3.6 s after
  // the click. The number of cards is random, so the expected time is computed from the count.
  EXPECT_NEAR(manyDone, 1.1 + 0.5 * cards + 1.5, 0.1) << cards << " cards";
  ASSERT_NO_FATAL_FAILURE(WaitAndClose(kMany));

  ASSERT_NO_FATAL_FAILURE(Buy(kRich));
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kOne); }, 300));
  // Timed from the moment the view appears, not from the click, because the advert before it takes
  // time of its own.
  const double shown = time.RealtimeSinceStartup();
  // Moves to a time counted from shown, not from the previous call, so rounding to whole frames
  // does not add up. From the start at(2.5) runs about 150 frames, and at(3.35) then runs about 51
  // more. Calls must therefore go forward in time.
  const auto at = [&](double seconds) {
    game_->Run(static_cast<int>((shown + seconds - time.RealtimeSinceStartup()) * 60.0));
  };
  const auto scale = [&](const std::string& path) { return ui_.Get(path).LocalScale().x; };
  // A tenth of a second before the chest starts to shrink at 1.5, so the chest must still be at
  // full size and the buy button at zero.
  at(1.1 + 1.4);
  EXPECT_NEAR(scale(kOne + "/richChest"), 1.0f, 0.05f) << "the chest still stands";
  EXPECT_EQ(scale(kOne + "/buyButton"), 0.0f);
  // Halfway through the buy button's growth over [2, 2.5]: the chest's shrinking has ended, and
  // the close button's fade has not begun. That is why the scale must lie strictly between 0 and
  // 1.
  at(1.1 + 2.25);
  EXPECT_EQ(scale(kOne + "/richChest"), 0.0f) << "the chest is gone";
  EXPECT_GT(scale(kOne + "/buyButton"), 0.0f) << "the buy button grows";
  EXPECT_LT(scale(kOne + "/buyButton"), 1.0f);
  EXPECT_FALSE(ui_.Interactable(kOne + "/closeButton"));
  EXPECT_NEAR(closeWorks(kOne) - shown, 1.1 + 3.0, 0.1);
  EXPECT_TRUE(ui_.Interactable(kOne + "/buyButton")) << "both buttons work together";
  // The back key closes the view once and runs its close action once: the section refreshes to the advert's
  // wait.
  ui_.PressBack();
  game_->Run(2);
  EXPECT_FALSE(Up(kOne));
  EXPECT_EQ(Face(kRich + "/button"), "price");
}

TEST_F(PlayedChestShop, TheShopZoneOpensTheChestsAndTheWindowShowsOnlySectionsItCanFill) {
  // Must listen before the player is moved, since the first request recorded is the one examined.
  EventRecorder<SL::Battle::BattleShowWindowEvent> requests(*game_->Host().Bus());
  auto* zone = game_->Host().World().FindObjectOfType<SL::Battle::UI::Triggers::LootBoxWindowTrigger>();
  ASSERT_NE(zone, nullptr) << "the shop's zone stands on the first stage";
  game_->Root()->PlayerController()->GetTransform().SetPosition(zone->GetTransform().Position());
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kWindow) && Window() != nullptr && Window()->IsShown(); }));
  ASSERT_FALSE(requests.Of<SL::Battle::BattleShowWindowEvent>().empty());
  // The pointer form of dynamic_cast gives null if the request carried another kind of window
  // data, and the assertion below then stops the test before it is used.
  const auto* data = dynamic_cast<const SL::Battle::Types::LootBoxWindowData*>(
      requests.Of<SL::Battle::BattleShowWindowEvent>().front().windowData.get());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->ShopTypes, std::vector<ShopType>{ShopType::ChestPack});
  EXPECT_TRUE(Up(kOld));
  // From here the sections are switched on the open window directly, without sending the player
  // back through the zone.
  auto* view = Window()->LootBoxes();
  ASSERT_NE(view, nullptr);
  // A section shows when the data names it and the window has its controller; the note shows when none does.
  const struct {
    const char* name;
    std::vector<ShopType> types;
    std::string shown;
  } cases[] = {
      {"empty list", {}, ""},
      {"coins only", {ShopType::CoinPack}, "coinRect"},
      {"no-ads and pass", {ShopType::NoAds, ShopType::BattlePassPack}, "noAdsRect"},
      {"chests twice", {ShopType::ChestPack, ShopType::ChestPack}, "chestsRect"},
  };
  for (const auto& c : cases) {
    view->SetShopTypes(c.types);
    EXPECT_EQ(Up(kWindow + "/Panel/Scroll/Viewport/Content/empty"), c.shown.empty()) << c.name;
    // All the sections are checked in each case, not just the expected one, so a section left
    // visible by the case before would be caught.
    for (const char* rect : {"offersRect", "noAdsRect", "chestsRect", "coinRect", "cristalRect",
                             "premiumChestsRect", "specialPackRect", "battlePassRect"})
      EXPECT_EQ(Up(kWindow + "/Panel/Scroll/Viewport/Content/" + rect), c.shown == rect)
          << c.name << " " << rect;
  }
  // The back key does nothing while the decline button is off, and closes the shop once it works.
  auto* decline = game_->Host().Ui().Find(kWindow + "/Panel/closeButton")->Get<Engine::Ui::Button>();
  ASSERT_NE(decline, nullptr);
  decline->SetInteractable(false);
  ui_.PressBack();
  game_->Run(3);
  EXPECT_TRUE(Window()->IsShown());
  decline->SetInteractable(true);
  ui_.PressBack();
  game_->Run(3);
  // Accepts both outcomes of closing: the window object may be gone or may remain hidden.
  EXPECT_FALSE(Window() != nullptr && Window()->IsShown());
}

}  // namespace
}  // namespace TW::RH::Tests::ShopViews
