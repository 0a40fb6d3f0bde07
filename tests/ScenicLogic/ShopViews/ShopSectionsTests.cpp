// The shop window's premium chest, coin, crystal and offer sections in the played game, headless: how each
// button pays, the premium chest opening card by card, the drop chances, store purchases that succeed,
// fail or wait, crystals bought for gold through the confirmation and for an advert, and a restart that
// keeps what the purchases changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Characters/Progression.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/State/ShopState.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/ScrollArea.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Advertisement/LocalAdNetwork.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Views/LootBoxes/LootBoxesView.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/ShopWindow.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ShopScreen/ChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/ChestPackViews.h"
#include "ScenicLogic/Meta/ShopScreen/PackScrollView.h"
#include "ScenicLogic/Meta/ShopScreen/PremiumChestOpenViews.h"
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"
#include "ScenicLogic/Meta/ShopScreen/SpecialPackViews.h"
#include "ScenicLogic/Meta/UI/TimerText.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::ShopViews {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;
using CL::Shop::ChestKeyType;

// The paths below are built from one another, so their order matters: strings in one file are
// initialised from top to bottom. Those that end in a slash are meant to have a child's name
// added; where the node itself is wanted, the tests cut off the last character.
const std::string kShopWindow = Tests::WindowPaths::LootBoxShopWindow::kWindow;
const std::string kContent = kShopWindow + "/Panel/Scroll/Viewport/Content/";
const std::string kPremium = kContent + "premiumChestsRect/PremiumChests/Slots/";
const std::string kCoins = kContent + "coinRect/CoinPacks/Slots/";
const std::string kCrystals = kContent + "cristalRect/CrystalPacks/Slots/";
const std::string kSpecial = kContent + "specialPackRect/SpecialPacks/";
const std::string kOffers = kContent + "offersRect/Offers/";
const std::string kOpening = kShopWindow + "/PremiumChestOpen";
const std::string kInfo = kShopWindow + "/PremiumChestInfo";
const std::string kConfirm = kShopWindow + "/Confirm";

class PlayedShopSections : public ::testing::Test {
 protected:
  // An ASSERT inside a helper only leaves that helper. The wrapper here, and around Open and the
  // other waiting helpers, is what stops the test itself when one of them fails.
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(5)); }
  void Start(int32_t level) {
    ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
    ReachLevel(level);
  }
  void ReachLevel(int32_t level) {
    // Experience counts from the start of the game, so the amount to add is the level's total less
    // what is held. The guard keeps a player who is already past the level from being given a
    // negative amount. The steps that follow let the game deal with the new level before the shop
    // is opened.
    auto& progression = *Service<CL::BattleLogic::BattleManager>()->Progression();
    if (progression.Level() < level)
      progression.AddExperience(progression.GetExperienceForLevel(level) - progression.Experience());
    game_->Run(30);
    ASSERT_GE(progression.Level(), level);
  }
  // False for a path that does not exist, so a test can ask about widgets that are created later.
  [[nodiscard]] bool Up(const std::string& path) const { return ui_.Exists(path) && ui_.IsActive(path); }
  // Looked up anew at each call and null as long as the world holds no such window, which is why
  // Open checks it before use.
  [[nodiscard]] SL::Battle::UI::WindowManagement::Windows::ShopWindow* Window() const {
    return game_->Host().World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::ShopWindow>();
  }
  // Goes the player's way through the HUD instead of showing the window directly. The wait ends
  // only when the window's node is active and the window itself reports that it is shown; the last
  // three steps let its sections settle before texts are read.
  void Open() {
    ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::BattleHud::kMenuShopButton); }))
        << "the HUD's shop button";
    ASSERT_TRUE(ui_.Click(Tests::WindowPaths::BattleHud::kMenuShopButton));
    ASSERT_TRUE(
        game_->RunUntil([&] { return Up(kShopWindow) && Window() != nullptr && Window()->IsShown(); }));
    game_->Run(3);
  }
  // Scrolls the section list until the section's top is at the top of its view: a press lands on what shows.
  void ScrollTo(const std::string& rect) {
    // The scroll area counts from 1 at the top to 0 at the bottom. With content of 3000 in a view
    // of 500 the range is 2500, so a section at 1000 gives 1 - 0.4 = 0.6. A section at 2800 is
    // past the end and is held at 0, and a list that fits its view stays at 1 without dividing by
    // zero.
    const std::string scroll = kShopWindow + "/Panel/Scroll";
    const float range =
        ui_.Get(kContent.substr(0, kContent.size() - 1)).Size().y - ui_.Get(scroll + "/Viewport").Size().y;
    const float offset = -ui_.Get(kContent + rect).AnchoredPosition().y;
    ui_.Get(scroll).Get<Engine::Ui::ScrollArea>()->SetVerticalNormalizedPosition(
        range > 0.0f ? 1.0f - std::min(1.0f, offset / range) : 1.0f);
    game_->Run(2);
  }
  void Close() {
    ASSERT_TRUE(ui_.Click(kShopWindow + "/Panel/closeButton"));
    game_->Run(5);
  }
  // The one panel the button shows.
  [[nodiscard]] std::string Face(const std::string& button) const {
    // More than one visible panel gives a joined name such as key+price, which matches none of the
    // expected values. Comparing with a single name therefore also proves that the other panels
    // are hidden.
    std::string face;
    for (const char* panel : {"key", "price", "sale", "hard"})
      if (Up(button + "/" + panel)) face += face.empty() ? panel : std::string("+") + panel;
    return face;
  }
  // Counts the direct children that are switched on and leaves out the Template node, which is not
  // one of the entries shown.
  [[nodiscard]] int Shown(const std::string& parent) const {
    int count = 0;
    for (const auto& child : ui_.Get(parent).Children())
      if (child->Name() != "Template" && child->ActiveSelf()) ++count;
    return count;
  }
  [[nodiscard]] int64_t Hard() const {
    return Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Hard);
  }
  [[nodiscard]] int64_t Soft() const {
    return Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CurrencyType::Soft);
  }
  // Moves the balance by the difference, through the same wallet calls the game uses for earning
  // and spending. With the amount already held, neither branch runs.
  void SetHard(int64_t amount) const {
    const auto wallet = Service<CL::Currency::CurrencyManager>();
    const int64_t held = Hard();
    if (held < amount) wallet->AddCurrencyAmount(CurrencyType::Hard, amount - held);
    if (held > amount) ASSERT_TRUE(wallet->TryToSpendCurrency(CurrencyType::Hard, held - amount));
  }
  // The difference may be negative: going from 10 keys to 0 adds -10.
  void SetKeys(ChestKeyType type, int32_t amount) const {
    const auto shop = Service<CL::Shop::ShopManager>();
    shop->AddChestKey(type, amount - shop->GetChestKeyAmount(type));
  }
  // What an opening gave shows in the reward pop-up over the shop; the player closes it.
  void CloseRewardPopup() {
    // Waits for the pop-up both to come and to go, since it lies over the shop and the next press
    // is meant for what is under it.
    ASSERT_TRUE(game_->RunUntil([&] { return Up(Tests::WindowPaths::RewardPopup::kClose); }, 300))
        << "the reward pop-up";
    ASSERT_TRUE(ui_.Click(Tests::WindowPaths::RewardPopup::kClose));
    ASSERT_TRUE(game_->RunUntil([&] { return !Up(Tests::WindowPaths::RewardPopup::kClose); }, 300));
  }
  // Waits until the bought chest has opened and its first card shows.
  void WaitForFirstCard() {
    // The open button is hidden while the chest plays and appears with the first card, so it marks
    // the end of the animation.
    ASSERT_TRUE(game_->RunUntil([&] { return Up(kOpening + "/openBtn"); }, 300)) << "the chest opens";
  }

  // Has to be declared before ui_, whose initialiser reaches into the running game: members are
  // initialised in the order of their declaration.
  std::unique_ptr<HeadlessGame> game_ = std::make_unique<HeadlessGame>();
  Engine::Ui::UiTestDriver ui_{game_->Host().Ui()};
};

// Goes through the faces of a premium button in their order of preference: keys, then gold, then
// the store's price. The single and the multiple button of one chest decide separately, so one can
// ask for gold while the other shows a store price.
TEST_F(PlayedShopSections, EachPremiumButtonPaysTheWayThePackAndTheWalletAllow) {
  // Four keys are enough for the single button but not for the ten of the multiple one. Holding
  // some keys already selects the key face there; the button then shows 10/4 and cannot be
  // pressed.
  SetKeys(ChestKeyType::Cube, 4);
  ASSERT_NO_FATAL_FAILURE(Open());
  for (const char* slot : {"premium_cube", "premium_pyramid", "premium_resist", "premium_noble"})
    EXPECT_TRUE(Up(kPremium + slot)) << slot;
  EXPECT_TRUE(Up(kContent + "coinRect/CoinPacks") && Up(kContent + "cristalRect/CrystalPacks"));
  const std::string cube = kPremium + "premium_cube/";
  EXPECT_EQ(ui_.Text(cube + "header"), "Cube chest");
  EXPECT_EQ(ui_.Text(cube + "manyLabel"), "Open 10");
  // Keys of the chest's kind come first: ten are needed for the multiple purchase.
  EXPECT_EQ(Face(cube + "many"), "key");
  EXPECT_EQ(ui_.Text(cube + "many/key/text"), "10/4");
  EXPECT_FALSE(ui_.Interactable(cube + "many"));
  EXPECT_EQ(Face(cube + "single"), "key");
  Close();
  // Keys and gold are changed while the shop is closed, and opening it again draws the buttons for
  // the new amounts.
  SetKeys(ChestKeyType::Cube, 10);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(ui_.Text(cube + "many/key/text"), "10/10");
  EXPECT_TRUE(ui_.Interactable(cube + "many"));
  Close();
  // Without keys: gold where the pack sells for gold, else the store's price with its old price beside it.
  SetKeys(ChestKeyType::Cube, 0);
  // The single purchase costs 90, so 89 tests the limit from below. The next test holds exactly
  // the price.
  SetHard(89);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(Face(cube + "single"), "hard");
  EXPECT_EQ(ui_.Text(cube + "single/hard/text"), "90");
  EXPECT_FALSE(ui_.Interactable(cube + "single")) << "one gold short";
  // The multiple purchase falls through to the store's price even though the single one sells for
  // gold. Its old price is the new one times the pack's multiplier: 2,99 doubled is 5,98.
  EXPECT_EQ(Face(cube + "many"), "sale");
  EXPECT_EQ(ui_.Text(cube + "many/sale/new"), "2,99 $");
  EXPECT_EQ(ui_.Text(cube + "many/sale/old"), "5,98 $");
  EXPECT_EQ(Face(kPremium + "premium_resist/many"), "price") << "a multiplier of 1 is no sale";
  EXPECT_EQ(ui_.Text(kPremium + "premium_resist/many/price/text"), "7,99 $");
  EXPECT_EQ(ui_.Text(kPremium + "premium_pyramid/many/sale/old"), "14,98 $");
  // Best items: an id that is no inventory item is left out.
  EXPECT_EQ(Shown(kPremium + "premium_resist/bestItems"), 4);
  EXPECT_EQ(Shown(cube + "bestItems"), 3);

  // The drop chances of the four chests; a chance of 0 hides its row.
  ScrollTo("premiumChestsRect");
  // The information opened from the cube chest lists all the chests, so the rows of the resist and
  // noble chests are read from the same view.
  ASSERT_TRUE(ui_.Click(cube + "infoButton"));
  game_->Run(2);
  ASSERT_TRUE(Up(kInfo));
  EXPECT_FALSE(Up(kInfo + "/panel/resist/uncommon"));
  EXPECT_EQ(ui_.Text(kInfo + "/panel/resist/enchantedEpic/text"), "12.5%");
  EXPECT_EQ(ui_.Text(kInfo + "/panel/noble/legendary/text"), "20%");
  EXPECT_EQ(ui_.Text(kInfo + "/panel/noble/epic/text"), "40%");
  // The back key does nothing until the entrance has played, so the press has to wait until the
  // close button works.
  ASSERT_TRUE(game_->RunUntil([&] { return ui_.Interactable(kInfo + "/closeButton"); }, 120));
  ui_.PressBack();
  game_->Run(2);
  EXPECT_FALSE(Up(kInfo));
  EXPECT_TRUE(Up(kShopWindow)) << "the back key closed only the information";
}

// Buys the same chest twice, with gold for exactly two. The first purchase covers the double
// press, the second the balance that just equals the price and the way from the chest through the
// card to the summary.
TEST_F(PlayedShopSections, AChestBoughtWithExactlyItsGoldOpensOnTheStageAndRevealsItsGearCardByCard) {
  EventRecorder<SL::Meta::Meta_PremiumChestCameraEvent, SL::Meta::Meta_UnblockPageScrollEvent> events(
      *game_->Host().Bus());
  // 180 is twice the price of 90. If the second press went through as well, the wallet would drop
  // to 0 and not 90.
  SetHard(180);
  ASSERT_NO_FATAL_FAILURE(Open());
  ScrollTo("premiumChestsRect");
  const std::string single = kPremium + "premium_cube/single";
  ASSERT_TRUE(ui_.Click(single));
  // The press itself lands, as the returned true shows; it is the purchase behind it that is held
  // back for a second.
  ASSERT_TRUE(ui_.Click(single)) << "a second press within the second";
  game_->Run(1);
  EXPECT_EQ(Hard(), 90) << "bought once";
  ASSERT_NO_FATAL_FAILURE(WaitForFirstCard());
  // Skip goes straight to the summary, the only place where the close button is shown. The shop
  // has to be free again for the second purchase.
  ASSERT_TRUE(ui_.Click(kOpening + "/skipButton"));
  ASSERT_TRUE(ui_.Click(kOpening + "/closeButton"));
  game_->Run(70);  // past the second of the throttle
  ASSERT_TRUE(ui_.Interactable(single)) << "exactly the price held";
  ASSERT_TRUE(ui_.Click(single));
  game_->Run(1);
  // Reaching 0 shows that a balance equal to the price is enough.
  EXPECT_EQ(Hard(), 0);
  // The opening view first shows only the chest playing on the stage. The card and its button come
  // when the animation ends, and the chest is hidden then.
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kOpening); }, 60));
  EXPECT_TRUE(Up(kOpening + "/chest/stage/cube")) << "the cube chest plays";
  EXPECT_FALSE(Up(kOpening + "/openBtn"));
  ASSERT_NO_FATAL_FAILURE(WaitForFirstCard());
  EXPECT_FALSE(Up(kOpening + "/chest"));
  EXPECT_FALSE(ui_.Text(kOpening + "/header").empty()) << "the item's name";
  ASSERT_TRUE(ui_.Click(kOpening + "/openBtn")) << "one item: the next press is the summary";
  game_->Run(1);
  EXPECT_TRUE(Up(kOpening + "/closeButton"));
  EXPECT_EQ(ui_.Text(kOpening + "/header"), "Cube chest");
  // The summary moves the chest out of the centre but leaves the stage active; closing the view is
  // what switches the stage off. The two flags are therefore checked on either side of the close
  // button.
  EXPECT_FALSE(events.Of<SL::Meta::Meta_PremiumChestCameraEvent>().back().InCenter);
  ASSERT_TRUE(ui_.Click(kOpening + "/closeButton"));
  game_->Run(2);
  EXPECT_FALSE(Up(kOpening));
  EXPECT_FALSE(events.Of<SL::Meta::Meta_PremiumChestCameraEvent>().back().Active);
  EXPECT_FALSE(Up(kOpening + "/chest/stage"));
}

TEST_F(PlayedShopSections, ThreeItemsShowOneAtATimeSkipEndsAtOnceAndTheBackKeyClosesDuringTheChest) {
  ASSERT_NO_FATAL_FAILURE(Open());
  // Pack and reward are handed to the view directly, so the test knows it gets three items and
  // spends nothing. The view takes a callback that it runs when it closes, and the test counts
  // those runs.
  const auto& pack = Service<CL::Shop::ShopManager>()->PremiumChestPacks().GetData("premium_resist");
  auto reward = std::make_shared<CL::Rewards::RewardItems>();
  const auto items = Service<CL::Items::ItemsManager>();
  for (const char* id : {"flame_bow", "silver_ring", "flame_armor"})
    reward->AddEquipment(
        std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(items->GetItemDataById(id)));
  EventRecorder<SL::Meta::Meta_PremiumChestCameraEvent, SL::Meta::Meta_UnblockPageScrollEvent> events(
      *game_->Host().Bus());
  auto* view = Window()->PremiumChestOpen();
  ASSERT_NE(view, nullptr);
  int closed = 0;
  // The same view is shown three times in a row, so each showing also proves that the one before
  // left nothing behind. The counter is captured by reference and has to outlive the view's use of
  // the callback.
  const auto show = [&] {
    view->Show(pack, reward, [&closed] { ++closed; });
    game_->Run(1);
  };
  show();
  ASSERT_NO_FATAL_FAILURE(WaitForFirstCard());
  // The index counts the cards shown so far: 1 on the first card and 3 after two presses. The
  // third press finds no card left and brings the summary, and only there does the close button
  // appear.
  EXPECT_EQ(view->CurrentRewardIndex(), 1);
  ASSERT_TRUE(ui_.Click(kOpening + "/openBtn"));
  ASSERT_TRUE(ui_.Click(kOpening + "/openBtn"));
  EXPECT_EQ(view->CurrentRewardIndex(), 3);
  EXPECT_FALSE(Up(kOpening + "/closeButton"));
  ASSERT_TRUE(ui_.Click(kOpening + "/openBtn"));
  EXPECT_TRUE(Up(kOpening + "/closeButton")) << "the summary after the third card";
  EXPECT_TRUE(Up(kOpening + "/rewardPanel"));
  ASSERT_TRUE(ui_.Click(kOpening + "/closeButton"));
  EXPECT_EQ(closed, 1);

  show();
  ASSERT_NO_FATAL_FAILURE(WaitForFirstCard());
  // Pressed on the first of three cards, skip passes over the other two and ends in the same state
  // as going through them.
  ASSERT_TRUE(ui_.Click(kOpening + "/skipButton"));
  EXPECT_TRUE(Up(kOpening + "/closeButton"));
  EXPECT_FALSE(events.Of<SL::Meta::Meta_PremiumChestCameraEvent>().back().InCenter);
  ASSERT_TRUE(ui_.Click(kOpening + "/closeButton"));
  EXPECT_EQ(closed, 2);

  show();
  ASSERT_TRUE(game_->RunUntil([&] { return Up(kOpening + "/chest/stage/resist"); }, 30));
  // The count is taken just before the key press, because the earlier closings may have sent the
  // same event. Only the difference of one belongs to this closing.
  const size_t unblocked = events.Of<SL::Meta::Meta_UnblockPageScrollEvent>().size();
  ui_.PressBack();
  game_->Run(1);
  EXPECT_FALSE(Up(kOpening));
  EXPECT_FALSE(Up(kOpening + "/chest/stage")) << "the stage and its chests are hidden";
  EXPECT_FALSE(ui_.IsActive(kOpening + "/chest/stage/resist"));
  EXPECT_EQ(events.Of<SL::Meta::Meta_UnblockPageScrollEvent>().size(), unblocked + 1);
  // Leaving by the back key runs the callback just as the close button does, so whoever waits for
  // the end of the opening is told either way.
  EXPECT_EQ(closed, 3);
  // Gives the interrupted animation enough steps to reach its end. Its completion must not bring
  // up the view that the player has just closed.
  game_->Run(90);
  EXPECT_FALSE(Up(kOpening)) << "the chest that was playing opens nothing";
}

// Takes the local store through its three outcomes. The loader hides at the end of each attempt,
// whatever became of it, so its running count of 1, 2 and 3 is what the test waits for before it
// looks at the wallet.
TEST_F(PlayedShopSections, CoinPacksPayDoubleOnceAndAFailedOrWaitingPurchaseCreditsNothingUntilItIsPaid) {
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent> loader(
      *game_->Host().Bus());
  const auto store = Service<CL::Shop::LocalStore>();
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string small = kCoins + "coins_small/";
  EXPECT_EQ(ui_.Text(small + "header"), "100");
  EXPECT_EQ(ui_.Text(small + "cost"), "0,99 $");
  ASSERT_TRUE(Up(small + "firstBuy"));
  EXPECT_NE(ui_.Text(small + "firstBuy/text").find("+100"), std::string::npos);

  ScrollTo("coinRect");
  // A failed purchase must leave the mark of the first purchase in place, or the player would lose
  // the double amount without having paid.
  store->SetOutcome(CL::Shop::StoreOutcome::Error);
  int64_t hard = Hard();
  ASSERT_TRUE(ui_.Click(small + "button"));
  ASSERT_TRUE(
      game_->RunUntil([&] { return loader.Of<SL::Meta::HideProcessingLoaderEvent>().size() == 1; }, 300));
  EXPECT_EQ(Hard(), hard);
  EXPECT_TRUE(Up(small + "firstBuy")) << "still a first purchase";

  // The pack holds 100 and the first purchase adds another 100, hence 200.
  store->SetOutcome(CL::Shop::StoreOutcome::Success);
  ASSERT_TRUE(ui_.Click(small + "button"));
  ASSERT_TRUE(
      game_->RunUntil([&] { return loader.Of<SL::Meta::HideProcessingLoaderEvent>().size() == 2; }, 300));
  EXPECT_EQ(Hard(), hard + 200) << "the first purchase pays double";
  EXPECT_FALSE(Up(small + "firstBuy"));
  EXPECT_EQ(loader.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 2u);

  // While a payment waits, the loader goes away and the player can go on, but the wallet stays as
  // it was.
  store->SetOutcome(CL::Shop::StoreOutcome::Pending);
  hard = Hard();
  ASSERT_TRUE(ui_.Click(kCoins + "coins_big/button"));
  ASSERT_TRUE(
      game_->RunUntil([&] { return loader.Of<SL::Meta::HideProcessingLoaderEvent>().size() == 3; }, 300));
  EXPECT_EQ(Hard(), hard) << "nothing while the payment waits";
  // The shop is closed before the payment is settled, so the credit cannot depend on an open
  // window.
  Close();
  store->SetOutcome(CL::Shop::StoreOutcome::Success);
  ASSERT_TRUE(store->SettlePending(true));
  game_->Run(30);
  // The double amount is counted for each pack on its own: coins_small has already used up its
  // bonus, yet the first coins_big still pays twice its 600.
  EXPECT_EQ(Hard(), hard + 2 * 600)
      << "paid once, after the shop closed, and double as the first of its kind";
  // More steps after the credit show that the settled payment is not paid out a second time.
  game_->Run(30);
  EXPECT_EQ(Hard(), hard + 2 * 600);

  const int64_t wallet = Hard();
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  EXPECT_EQ(Hard(), wallet);
  // The manager is fetched again after the restart, so the answer comes from what was saved and
  // not from the objects of the earlier run.
  const auto shop = Service<CL::Shop::ShopManager>();
  EXPECT_FALSE(shop->IsFirstCoinPackBuy(shop->CoinPacks().GetData("coins_small")));
}

// A drag up that starts on the offers' carousel, at its middle or on a card, scrolls the shop's list.
TEST_F(PlayedShopSections, AnUpwardDragOnTheOffersCarouselScrollsTheList) {
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Up(kOffers.substr(0, kOffers.size() - 1)));
  const std::string list = kContent.substr(0, kContent.size() - 1);
  for (const std::string& from : {kOffers + "Carousel", kOffers + "Carousel/Content/hunter_pack"}) {
    SCOPED_TRACE(from);
    auto* scroll = ui_.Get(kShopWindow + "/Panel/Scroll").Get<Engine::Ui::ScrollArea>();
    ASSERT_NE(scroll, nullptr);
    // Stops what is left of the drag from the round before; otherwise the list could still be
    // moving by itself and pass the check without this drag.
    scroll->SetVelocity({0.0f, 0.0f});
    scroll->SetVerticalNormalizedPosition(1.0f);  // the list at its top, the carousel in view
    game_->Run(2);
    const float before = ui_.Get(list).AnchoredPosition().y;
    ASSERT_TRUE(ui_.Drag(from, {0.0f, 120.0f}));
    game_->Run(2);
    // Less than the 120 of the drag is asked for, since the point is that the list takes the
    // gesture, not how far it goes.
    EXPECT_GT(ui_.Get(list).AnchoredPosition().y, before + 50.0f) << "the list moved up with the drag";
  }
}

TEST_F(PlayedShopSections, OffersShowTheirPricesAndPurchasesLeftAndSellThroughTheStoreUpToTheirLimit) {
  EventRecorder<SL::Meta::HideProcessingLoaderEvent, CL::Rewards::RewardPopupEvent> bought(
      *game_->Host().Bus());
  const auto store = Service<CL::Shop::LocalStore>();
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Up(kOffers.substr(0, kOffers.size() - 1))) << "the offers section";
  const std::string hunter = kOffers + "Carousel/Content/hunter_pack/";
  const std::string dragon = kOffers + "Carousel/Content/dragon_pack/";
  ASSERT_TRUE(Up(hunter.substr(0, hunter.size() - 1)));
  EXPECT_EQ(ui_.Text(hunter + "header"),
            Service<SL::Localization::LocalizationManager>()->GetTranslation("Offer_hunter_pack_name"));
  EXPECT_EQ(ui_.Text(hunter + "cost"), "4,99 $");
  // The old price comes from the discount: 4.99 / 0.80 = 6.2375, shown as 6,24. For the dragon
  // pack, 19,98 is twice the price it sells for.
  EXPECT_EQ(ui_.Text(hunter + "costOld"), "6,24 $") << "20 % off";
  EXPECT_EQ(ui_.Text(hunter + "offerClass"), "HIT");
  EXPECT_TRUE(Up(hunter + "availableCount"));
  EXPECT_FALSE(Up(hunter + "timer"));
  EXPECT_EQ(ui_.Text(hunter + "availableCount/text"), "3");
  EXPECT_GT(Shown(hunter + "rewards/content"), 0);
  EXPECT_EQ(ui_.Text(dragon + "costOld"), "19,98 $") << "50 % off";
  EXPECT_EQ(ui_.Text(dragon + "offerClass"), "NEW");
  EXPECT_EQ(ui_.Text(dragon + "availableCount/text"), "1");

  // With two offers one press reaches the end, so the arrows change places. The way back takes
  // time, and the test waits for the previous arrow to go because the hunter pack has to be
  // selected again before its button is pressed.
  ASSERT_TRUE(ui_.Click(kOffers + "btnNext"));
  game_->Run(3);
  EXPECT_TRUE(Up(kOffers + "btnPrev"));
  EXPECT_FALSE(Up(kOffers + "btnNext")) << "the last offer is selected";
  ASSERT_TRUE(ui_.Click(kOffers + "btnPrev"));
  ASSERT_TRUE(game_->RunUntil([&] { return !Up(kOffers + "btnPrev"); }, 120));

  // The first attempt fails on purpose. No gold, no pop-up, and the count of purchases left is
  // still 3, as the next round shows by ending at 2.
  store->SetOutcome(CL::Shop::StoreOutcome::Error);
  int64_t hard = Hard();
  ASSERT_TRUE(ui_.Click(hunter + "button"));
  ASSERT_TRUE(
      game_->RunUntil([&] { return bought.Of<SL::Meta::HideProcessingLoaderEvent>().size() == 1; }, 300));
  EXPECT_EQ(Hard(), hard) << "a failed purchase gives nothing";
  EXPECT_TRUE(bought.Of<CL::Rewards::RewardPopupEvent>().empty());

  store->SetOutcome(CL::Shop::StoreOutcome::Success);
  // Each purchase pays 400: 800 after two and 1200 after the third. The pop-up has to be closed in
  // each round before the button can be pressed again.
  for (const char* left : {"2", "1"}) {
    ASSERT_TRUE(ui_.Click(hunter + "button"));
    ASSERT_NO_FATAL_FAILURE(CloseRewardPopup());
    EXPECT_EQ(ui_.Text(hunter + "availableCount/text"), left);
  }
  EXPECT_EQ(Hard(), hard + 800);
  // The third purchase is on its own because the slot has no count to read afterwards: the offer
  // is gone from the carousel instead of showing 0.
  ASSERT_TRUE(ui_.Click(hunter + "button"));
  ASSERT_NO_FATAL_FAILURE(CloseRewardPopup());
  EXPECT_EQ(Hard(), hard + 1200) << "each purchase credited once";
  EXPECT_FALSE(Up(hunter.substr(0, hunter.size() - 1)))
      << "bought up to its limit, the offer leaves the carousel";
  EXPECT_EQ(bought.Of<CL::Rewards::RewardPopupEvent>().size(), 3u);

  const int64_t wallet = Hard();
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  EXPECT_EQ(Hard(), wallet);
  // Starts at -1 so that the call is seen to write the number left. It returns true for a limited
  // offer even when nothing is left, so 0 and not false means sold out.
  int32_t left = -1;
  EXPECT_TRUE(Service<CL::Offer::OfferManager>()->IsLimitedToBuy("hunter_pack", left));
  EXPECT_EQ(left, 0) << "the purchases count survives the restart";
  EXPECT_TRUE(Service<CL::Offer::OfferManager>()->IsLimitedToBuy("dragon_pack", left));
  EXPECT_EQ(left, 1);
}

TEST_F(PlayedShopSections, AQuietOfferIsActivatedOncePerOpeningOfTheShopAndItsRedrawsLeaveItsTimeAlone) {
  const auto offers = Service<CL::Offer::OfferManager>();
  // Returns a copy of the offer's state at each call. That makes opened a snapshot that later
  // changes in the manager cannot touch, and the comparisons below rest on it.
  const auto hunter = [&offers] { return *offers->GetOfferState("hunter_pack"); };
  const int32_t before = hunter().ShowingCount;
  Service<CL::Shop::LocalStore>()->SetOutcome(CL::Shop::StoreOutcome::Success);
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string slot = kOffers + "Carousel/Content/hunter_pack";
  ASSERT_TRUE(Up(slot));
  ASSERT_TRUE(hunter().IsShowing);
  const CL::Offer::Offer opened = hunter();
  // The count is compared with the one read before the shop was opened, because the offer may have
  // been shown before.
  EXPECT_EQ(opened.ShowingCount, before + 1) << "the opening asks the offer rules once";

  // Minutes later a purchase redraws the section while it stays open.
  game_->Loop().WallClock().Set(game_->Loop().WallClock().NowMilliseconds() + 5 * 60'000);
  game_->Run(2);
  ASSERT_TRUE(ui_.Click(slot + "/button"));
  ASSERT_NO_FATAL_FAILURE(CloseRewardPopup());
  EXPECT_EQ(ui_.Text(slot + "/availableCount/text"), "2") << "the purchase redrew the section";
  EXPECT_TRUE(Up(slot));
  EXPECT_EQ(hunter().ShowTime, opened.ShowTime) << "a redraw does not start its time again";
  EXPECT_EQ(hunter().ShowingCount, opened.ShowingCount);
  Close();

  // Only a new opening asks again: the count goes up by one, and the show time moves past the five
  // minutes added above.
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(hunter().ShowingCount, opened.ShowingCount + 1) << "the next opening asks again";
  EXPECT_GT(hunter().ShowTime, opened.ShowTime);
}

TEST_F(PlayedShopSections, ATimedOfferCountsDownInTheShopOnlyOnceItsPopUpStartedItAndLeavesWhenItRunsOut) {
  const auto offers = Service<CL::Offer::OfferManager>();
  const auto shop = Service<CL::Shop::ShopManager>();
  const std::string base = kOffers + "Carousel/Content/base_pack";
  std::string chosen;
  // More than a question: the call writes the chosen id and also marks the offer as showing, which
  // is what puts it into the shop's carousel below.
  ASSERT_TRUE(offers->CanShowAnyOffer(CL::Offer::OfferTriggers::Base, chosen));
  ASSERT_EQ(chosen, "base_pack") << "the moment's offer, now showing";

  // Shown, but no pop-up has started its hour yet: it reads as a limited offer, not as one run out.
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Up(base));
  EXPECT_FALSE(Up(base + "/timer"));
  EXPECT_FALSE(Up(base + "/availableTime"));
  EXPECT_TRUE(Up(base + "/availableCount"));
  EXPECT_EQ(ui_.Text(base + "/availableCount/text"), "2");
  Close();

  // Starts the offer's hour directly, standing in for the pop-up. The shop was closed first, so
  // that the next opening draws the slot with its timer in place of the count.
  shop->StartOfferTimer("base_pack");
  ASSERT_NO_FATAL_FAILURE(Open());
  ASSERT_TRUE(Up(base + "/timer"));
  EXPECT_TRUE(Up(base + "/availableTime"));
  EXPECT_FALSE(Up(base + "/availableCount"));
  const auto* timer = ui_.Get(base + "/timer").Get<SL::Meta::UI::TimerText>();
  ASSERT_NE(timer, nullptr);
  // An hour is 3,600,000 ms. The lower bound allows ten seconds for the steps between the start of
  // the timer and this reading.
  EXPECT_GT(timer->RemainingMs(), 3590'000);
  EXPECT_LE(timer->RemainingMs(), 3600'000);
  Close();

  // One second more than the hour. The offer runs out while the shop is closed, and the next
  // opening leaves it out without touching the other offers.
  game_->Loop().WallClock().Set(game_->Loop().WallClock().NowMilliseconds() + 3601'000);
  game_->Run(5);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_FALSE(Up(base)) << "its hour is over";
  EXPECT_TRUE(Up(kOffers + "Carousel/Content/hunter_pack"));
}

TEST_F(PlayedShopSections, TheBoxOfTheDaysInformationShowsItsNameAndEverythingItCanGive) {
  const auto shop = Service<CL::Shop::ShopManager>();
  const auto& pack = shop->SpecialPacks().GetData("daily_special");
  const std::string info = kShopWindow + "/SpecialPackInfo";
  ASSERT_NO_FATAL_FAILURE(Open());
  ScrollTo("specialPackRect");
  EXPECT_FALSE(Up(info));
  ASSERT_TRUE(ui_.Click(kSpecial + "Slots/daily_special/infoButton"));
  game_->Run(1);
  ASSERT_TRUE(Up(info));
  // The box depends on the day and the test does not choose it, so each expectation below has a
  // value for either box.
  const bool gold = shop->GetSpecialPackBox(pack).Data.ID() == "box_gold";
  EXPECT_EQ(ui_.Text(info + "/panel/header"), gold ? "Crystal box" : "Scroll box");
  EXPECT_EQ(ui_.Text(info + "/panel/header"), ui_.Text(kSpecial + "Slots/daily_special/header"));
  // The crystal box gives gold from two positions (summed into one tile) and gems; the scroll box scrolls.
  EXPECT_EQ(Shown(info + "/panel/rewards/content"), gold ? 2 : 1);
  EXPECT_EQ(ui_.Get(info + "/panel/icon/pack").Get<Engine::Ui::Image>()->Sprite(),
            "ShopPacks/icon_special_pack");
  EXPECT_EQ(ui_.Get(info + "/panel/icon/box").Get<Engine::Ui::Image>()->Sprite(),
            gold ? "ShopPacks/icon_box_gold" : "ShopPacks/icon_box_scrolls");
  // The close button works once the entrance has played.
  ASSERT_TRUE(game_->RunUntil([&] { return Window()->SpecialPackInfo()->CanClose(); }, 120));
  ASSERT_TRUE(ui_.Click(info + "/closeButton"));
  game_->Run(1);
  EXPECT_FALSE(Up(info));
  EXPECT_TRUE(Up(kSpecial + "Slots/daily_special")) << "the shop is still there";
}

// Drives the shop page directly, without the window that the other tests open. The page builds its
// views at the first Enable, listens for chest events only while enabled, and can be enabled again
// with another section.
TEST_F(PlayedShopSections, TheShopPageSlidesItsSectionsToTheRequestAndOpensChestsOnlyWhileItIsEnabled) {
  using SL::Meta::ShopMetaScreenData;
  // The page is added to the running game's world and finds the game's services there. Its nodes
  // start at LootBoxShopWindow, so the test uses its own paths and not the constants above.
  auto& screen =
      game_->Host().World().CreateGameObject("ShopPage").AddComponent<SL::Meta::ShopScreen::ShopScreen>();
  screen.Init();
  screen.DisableOnStart();
  EXPECT_EQ(screen.PackScroll(), nullptr) << "the views are wired at the first showing, as the window's";
  const std::string page = "LootBoxShopWindow/Panel/Scroll/Viewport/Content";
  EXPECT_FALSE(ui_.Get("LootBoxShopWindow").Get<Engine::Ui::Canvas>()->Enabled()) << "hidden from the start";

  screen.Enable(ShopMetaScreenData::HardCurrency());
  ASSERT_NE(screen.PackScroll(), nullptr);
  ASSERT_NE(screen.OneView(), nullptr);
  ASSERT_NE(screen.PremiumChestOpen(), nullptr);
  ASSERT_NE(screen.TopUp(), nullptr);
  ASSERT_NE(screen.Confirm(), nullptr);
  EXPECT_TRUE(ui_.Get("LootBoxShopWindow").Get<Engine::Ui::Canvas>()->Enabled());
  // The state is set during Enable; the list needs the steps that follow to slide there.
  EXPECT_EQ(screen.PackScroll()->State(), ShopMetaScreenData::ShopShowState::HardCurrency);
  game_->Run(60);
  EXPECT_TRUE(Up(page + "/coinRect/CoinPacks"));
  // Kept as the measure for the second request: the chests lie higher in the list, so their
  // position must come out smaller, whatever the exact layout is.
  const float atCoins = ui_.Get(page).AnchoredPosition().y;
  EXPECT_GT(atCoins, 0.0f) << "slid down to the coin packs";
  EXPECT_TRUE(Up(page + "/specialPackRect/SpecialPacks")) << "every section the page can fill";
  // Opened again for the chests, above the coin packs.
  screen.Disable();
  screen.Enable(ShopMetaScreenData::Chests());
  game_->Run(60);
  EXPECT_LT(ui_.Get(page).AnchoredPosition().y, atCoins);

  const auto shop = Service<CL::Shop::ShopManager>();
  // Held by reference because the event carries its address. The same goes for the premium pack
  // below.
  const auto& chest = shop->ChestPacks().GetData("chest_2");
  game_->Host().Bus()->PushEvent(
      SL::Meta::Meta_ShopChestWindowEvent{&chest, shop->ChestPacks().GetReward(chest)});
  game_->Run(2);
  EXPECT_TRUE(screen.OneView()->IsShown()) << "one prize: the one-prize view";

  screen.Disable();
  const auto& premium = shop->PremiumChestPacks().GetData("premium_chest");
  game_->Host().Bus()->PushEvent(
      SL::Meta::Meta_ShopPremiumChestWindowEvent{&premium, shop->PremiumChestPacks().GetReward(premium, 1)});
  // As many steps as the enabled page is later given to show the same chest. That the view stays
  // hidden here is therefore more than a matter of too short a wait.
  game_->Run(120);
  EXPECT_FALSE(screen.PremiumChestOpen()->IsShown()) << "a disabled page opens nothing";
  EXPECT_FALSE(ui_.Get("LootBoxShopWindow").Get<Engine::Ui::Canvas>()->Enabled());
  // This request names no section but still enables the page, and with that its listening for
  // chest events.
  screen.Enable(ShopMetaScreenData::Default());
  EXPECT_EQ(screen.PackScroll()->State(), ShopMetaScreenData::ShopShowState::Default);
  game_->Host().Bus()->PushEvent(
      SL::Meta::Meta_ShopPremiumChestWindowEvent{&premium, shop->PremiumChestPacks().GetReward(premium, 1)});
  EXPECT_TRUE(game_->RunUntil([&] { return screen.PremiumChestOpen()->IsShown(); }, 120))
      << "enabled again, a premium chest opens on its view";
}

TEST_F(PlayedShopSections, CrystalsForGoldAskFirstAndForAnAdvertUntilTheOpensRunOut) {
  EventRecorder<SL::Meta::Meta_ScreenRequestedEvent, SL::Meta::Meta_SystemMessageEvent> events(
      *game_->Host().Bus());
  // The crystals cost 30 gold, so 10 is too little while the button can still be pressed. The
  // check comes at the confirmation, not at the first press.
  SetHard(10);
  ASSERT_NO_FATAL_FAILURE(Open());
  const std::string gold = kCrystals + "crystal_gold/";
  // The player is at level 5 here and gets this band's amount; the end of the test moves to level
  // 12 and finds the next one.
  EXPECT_EQ(ui_.Text(gold + "header"), "5000") << "the band of level 10";
  EXPECT_EQ(ui_.Text(gold + "buyButton/cost"), "<sprite name=Gold> 30");
  EXPECT_FALSE(Up(gold + "adsButton"));
  // Too little gold: the coin packs are asked for, nothing is taken.
  ScrollTo("cristalRect");
  const int64_t soft = Soft();
  ASSERT_TRUE(ui_.Click(gold + "buyButton"));
  game_->Run(1);
  ASSERT_TRUE(Up(kConfirm));
  EXPECT_EQ(ui_.Text(kConfirm + "/header"), "A sack of crystals")
      << "the pack's name, no \"Take\" glued before it";
  EXPECT_EQ(ui_.Text(kConfirm + "/count"), "5000");
  ASSERT_TRUE(ui_.Click(kConfirm + "/buyButton"));
  // Confirming closes the question even when the gold is short, and the player is sent on to the
  // coin packs with a message.
  game_->Run(1);
  EXPECT_FALSE(Up(kConfirm));
  ASSERT_EQ(events.Of<SL::Meta::Meta_ScreenRequestedEvent>().size(), 1u);
  // The event holds only the base type of the request; the cast shows that it is meant for the
  // shop and gives access to the section it names.
  const auto* request = dynamic_cast<const SL::Meta::ShopMetaScreenData*>(
      events.Of<SL::Meta::Meta_ScreenRequestedEvent>()[0].screenData);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->ShowState(), SL::Meta::ShopMetaScreenData::ShopShowState::HardCurrency);
  EXPECT_EQ(events.Of<SL::Meta::Meta_SystemMessageEvent>().back().message, "Window_shop_system_gold");
  EXPECT_EQ(Hard(), 10);
  EXPECT_EQ(Soft(), soft);
  // With the gold.
  SetHard(30);
  ASSERT_TRUE(ui_.Click(gold + "buyButton"));
  game_->Run(1);
  ASSERT_TRUE(ui_.Click(kConfirm + "/buyButton"));
  game_->Run(1);
  EXPECT_EQ(Hard(), 0);
  EXPECT_EQ(Soft(), soft + 5000);

  // The advert line: two opens, then the used-up face until the restock.
  const std::string ads = kCrystals + "crystal_ads/";
  EXPECT_EQ(ui_.Text(ads + "adsButton/badge/text"), "2");
  // Each advert pays 2000. The balance is read anew in each round, so the second advert is
  // measured by itself.
  for (int open = 1; open <= 2; ++open) {
    const int64_t before = Soft();
    ASSERT_TRUE(ui_.Click(ads + "adsButton"));
    ASSERT_TRUE(game_->RunUntil([&] { return Soft() > before; }, 300)) << "the advert pays, open " << open;
    EXPECT_EQ(Soft(), before + 2000);
  }
  game_->Run(2);
  EXPECT_FALSE(Up(ads + "adsButton/badge"));
  EXPECT_EQ(ui_.Sprite(ads + "adsButton"), "ShopPacks/ads_block");
  const int64_t spent = Soft();
  // The press still lands on the used-up button, but no advert follows and the balance stays the
  // same for 120 steps.
  ASSERT_TRUE(ui_.Click(ads + "adsButton"));
  game_->Run(120);
  EXPECT_EQ(Soft(), spent) << "presses are ignored";
  Close();
  // Four hours bring back one open and not both: the badge reads 1 where it started at 2.
  game_->Loop().WallClock().Set(game_->Loop().WallClock().NowMilliseconds() + 4LL * 3600 * 1000);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_TRUE(Up(ads + "adsButton/badge")) << "restocked after its four hours";
  EXPECT_EQ(ui_.Text(ads + "adsButton/badge/text"), "1");
  EXPECT_EQ(ui_.Sprite(ads + "adsButton"), "ShopPacks/ads_available");

  // A level band later the gold line has its new crystals and price.
  Close();
  // The level is raised while the shop is closed, since the line takes its amount and price when
  // the shop opens.
  ReachLevel(12);
  ASSERT_NO_FATAL_FAILURE(Open());
  EXPECT_EQ(ui_.Text(gold + "header"), "20000");
  EXPECT_EQ(ui_.Text(gold + "buyButton/cost"), "<sprite name=Gold> 60");
}

TEST_F(PlayedShopSections,
       TheBoxOfTheDayOpensForAnAdvertThenForRisingGoldAndTurnsTheDayAtMidnightOfItsCountdown) {
  using SL::Meta::ShopScreen::BuyButtonType;
  using SL::Meta::ShopScreen::LootBoxOpenedEvent;
  EventRecorder<LootBoxOpenedEvent, CL::Rewards::RewardPopupEvent, SL::Meta::Meta_SystemMessageEvent,
                SL::Meta::Meta_ShopSpecialWindowEvent, SL::Meta::Meta_ChangeSortOrderUpperPanelEvent>
      events(*game_->Host().Bus());
  const auto shop = Service<CL::Shop::ShopManager>();
  const auto& pack = shop->SpecialPacks().GetData("daily_special");
  // Enough for the two openings paid with gold on the first day, 100 and then 200.
  SetHard(300);
  ASSERT_NO_FATAL_FAILURE(Open());
  ScrollTo("specialPackRect");
  const std::string slot = kSpecial + "Slots/daily_special/";
  // Joins the names of the visible buttons, so two at once would give a text that matches none of
  // the expected ones.
  const auto button = [&] {
    std::string shown;
    for (const char* name : {"adsButton", "hardButton", "freeButton", "maximumButton"})
      if (Up(slot + name)) shown += shown.empty() ? name : std::string("+") + name;
    return shown;
  };
  EXPECT_EQ(ui_.Text(kSpecial + "timer"), "23h 59m");
  EXPECT_EQ(button(), "adsButton");
  EXPECT_TRUE(Up(slot + "adsButton/badge"));
  EXPECT_EQ(ui_.Text(slot + "remaining"), "3 left today");
  EXPECT_EQ(ui_.Text(slot + "header"),
            shop->GetSpecialPackBox(pack).Data.Name == "Shop_box_gold_name" ? "Crystal box" : "Scroll box");

  // An advert that is not watched to its end: the toast, and the day's first opening is still there.
  auto* network = game_->Host().Core().AdNetwork();
  ASSERT_NE(network, nullptr);
  // An advert closed early must cost nothing: the count of openings stays 0 and the advert button
  // can be used again at once.
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::HiddenWithoutReward);
  ASSERT_TRUE(ui_.Click(slot + "adsButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return !events.Of<SL::Meta::Meta_SystemMessageEvent>().empty(); }, 300));
  EXPECT_EQ(events.Of<SL::Meta::Meta_SystemMessageEvent>().back().message, "Window_shop_system_connection");
  EXPECT_EQ(shop->GetSpecialPackOpenCount(pack), 0);
  network->SetOutcome(SL::Advertisement::LocalAdOutcome::RewardThenHidden);
  ASSERT_TRUE(ui_.Click(slot + "adsButton"));
  ASSERT_TRUE(game_->RunUntil([&] { return !events.Of<CL::Rewards::RewardPopupEvent>().empty(); }, 300));
  // The event names the pack and the way it was paid for, here the advert; the gold openings below
  // go through the other button.
  EXPECT_EQ(events.Of<LootBoxOpenedEvent>().back(),
            (LootBoxOpenedEvent{"daily_special", BuyButtonType::Ads}));
  ASSERT_NO_FATAL_FAILURE(CloseRewardPopup());
  EXPECT_EQ(button(), "hardButton");
  EXPECT_EQ(ui_.Text(slot + "cost"), "<sprite name=Gold> 100") << "the price of the second opening";
  EXPECT_EQ(ui_.Text(slot + "remaining"), "2 left today");
  // The price depends on how many boxes were opened that day. The balance is compared before the
  // pop-up is closed, right after the press.
  for (const int64_t price : {100, 200}) {
    const int64_t before = Hard();
    ASSERT_TRUE(ui_.Click(slot + "hardButton"));
    game_->Run(2);
    EXPECT_EQ(Hard(), before - price);
    ASSERT_NO_FATAL_FAILURE(CloseRewardPopup());
  }
  EXPECT_EQ(button(), "maximumButton") << "three openings, the day's last";
  EXPECT_EQ(ui_.Text(slot + "remaining"), "0 left today");

  // Gold short at the next day's second opening: the top-up strip over the shop, one order up; closing it -1.
  SetHard(0);
  // A whole day later the open shop notices the change by itself: the steps run without closing
  // it, and the slot is back at the advert.
  game_->Loop().WallClock().Set(game_->Loop().WallClock().NowMilliseconds() + 24LL * 3600 * 1000);
  game_->Run(70);
  EXPECT_EQ(button(), "adsButton") << "a new day, rebound";
  // Uses up the day's first opening without an advert. The count changes only in the manager, so
  // the section has to be told to draw itself again before the gold button appears.
  shop->IncreaseSpecialPackOpenCount(pack);
  Window()->LootBoxes()->SpecialPacks()->UpdateViews();
  ASSERT_EQ(button(), "hardButton");
  ASSERT_TRUE(ui_.Click(slot + "hardButton"));
  game_->Run(2);
  ASSERT_EQ(events.Of<SL::Meta::Meta_ShopSpecialWindowEvent>().size(), 1u);
  EXPECT_TRUE(Up(kShopWindow + "/TopUp"));
  EXPECT_EQ(events.Of<SL::Meta::Meta_ChangeSortOrderUpperPanelEvent>().back().sortOrder, 7)
      << "its canvas at 6, plus one";
  EXPECT_EQ(events.Of<SL::Meta::Meta_SystemMessageEvent>().back().message, "Window_shop_system_gold");
  ASSERT_TRUE(ui_.Click(kShopWindow + "/TopUp/strip/closeButton"));
  EXPECT_FALSE(Up(kShopWindow + "/TopUp"));
  // Closing the strip sends -1 for the order, where opening it sent 7, so the upper panel does not
  // stay raised above the shop.
  EXPECT_EQ(events.Of<SL::Meta::Meta_ChangeSortOrderUpperPanelEvent>().back().sortOrder, -1);

  // The day's openings are saved.
  const int32_t opened = shop->GetSpecialPackOpenCount(pack);
  game_->Restart();
  ASSERT_NO_FATAL_FAILURE(game_->WaitForStage());
  // Manager and pack are both fetched again: the ones held above belong to the game before the
  // restart.
  const auto again = Service<CL::Shop::ShopManager>();
  EXPECT_EQ(again->GetSpecialPackOpenCount(again->SpecialPacks().GetData("daily_special")), opened);
}

// Stands apart from the fixture because that one raises the player to level 5 before each test.
// Here level 2 is wanted, below the level of every premium chest.
TEST(PlayedShopSectionsBelowLevel, BelowEveryRequiredLevelThePremiumSectionHidesAndStillCountsAsSeen) {
  auto game = std::make_unique<HeadlessGame>();
  ASSERT_NO_FATAL_FAILURE(game->WaitForStage());
  Engine::Ui::UiTestDriver ui{game->Host().Ui()};
  auto& progression = *Service<CL::BattleLogic::BattleManager>()->Progression();
  progression.AddExperience(progression.GetExperienceForLevel(2) - progression.Experience());
  game->Run(30);
  ASSERT_TRUE(game->RunUntil([&] {
    return ui.Exists(Tests::WindowPaths::BattleHud::kMenuShopButton) &&
           ui.IsActive(Tests::WindowPaths::BattleHud::kMenuShopButton);
  }));
  auto* window =
      game->Host().World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::ShopWindow>();
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::BattleHud::kMenuShopButton));
  // The window is looked up again in each round, since it may not exist before the button has been
  // pressed.
  ASSERT_TRUE(game->RunUntil([&] {
    window = game->Host().World().FindObjectOfType<SL::Battle::UI::WindowManagement::Windows::ShopWindow>();
    return window != nullptr && window->IsShown();
  }));
  game->Run(2);
  // The section object exists even though nothing of it is shown, so it can be asked to draw
  // itself again; hidden means inactive here, not missing.
  ASSERT_NE(window->LootBoxes()->PremiumChests(), nullptr);
  window->LootBoxes()->PremiumChests()->UpdateViews();
  EXPECT_FALSE(ui.IsActive(kContent + "premiumChestsRect/PremiumChests"));
  EXPECT_FALSE(ui.IsActive(kPremium + "premium_cube"));
  // The flag is set although no chest can be seen: it follows the section being updated, not a
  // chest being on offer.
  EXPECT_TRUE(Service<CL::Shop::ShopManager>()->State().IsChestsOnceAvailable);
}

}  // namespace
}  // namespace TW::RH::Tests::ShopViews
