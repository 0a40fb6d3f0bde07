// The offer windows and the offer icon in the played game, headless: an offer's window shows the block of
// its kind with its contents, price, crossed-out price, ribbon and countdown over its scene; it asks
// before an offer set to ask is turned down, closes quietly when the offer's time runs out, and sells
// through the local store. The HUD's icon follows the offer rules' icon offer, opens its window and goes
// when it is bought. The merge offer sells one more copy of the merged item.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Equipment/EquipmentData.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Offer/Events/OfferEvents.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/Events/ShopEvents.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Shop/State/ShopState.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/Windows/Offers/OffersCameraController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::PlayedOfferWindows {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

// Plays the offer windows and the HUD's offer icon in a full game without a screen. The tests push
// events or press paths, run the game until a window appears or goes, and then compare the
// window's texts, the camera rig, the wallet and the recorded events. Effects show after the game
// has run a little, so checks follow a run. The events for a bought or expired offer carry a
// pointer to its data and concern that offer alone. An EventRecorder has to exist before the
// action it is meant to catch.
constexpr const char* kWindow = Tests::WindowPaths::StarterPackWindow::kWindow;
constexpr const char* kPanel = "BattleWindows/StarterPackWindow/Panel/";
constexpr const char* kMergePanel = "BattleWindows/MergePackWindow/Panel/";
constexpr const char* kIcon = Tests::WindowPaths::BattleHud::kOfferIcon;

class PlayedOfferWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    game.WaitForStage();
    // A fatal failure inside WaitForStage ends that helper alone, so it is looked for here before
    // going on.
    if (HasFatalFailure()) return;
    ASSERT_TRUE(game.RunUntil([] { return Service<CL::Shop::ShopManager>()->IsActive(); }, 600));
  }
  // Made anew for each call, so it looks at the UI the host has at that moment.
  [[nodiscard]] Engine::Ui::UiTestDriver Driver() { return Engine::Ui::UiTestDriver(game.Host().Ui()); }
  // Existence is asked first, so a path whose window has not been built yet counts as not shown.
  [[nodiscard]] bool Shown(const std::string& path) {
    return Driver().Exists(path) && Driver().IsActive(path);
  }
  [[nodiscard]] std::string Text(const std::string& path) { return Driver().Text(path); }
  void Click(const std::string& path) {
    ASSERT_TRUE(Driver().Click(path)) << path;
    // Gives the press's effects time to arrive, so callers can check right after it.
    game.Run(2);
  }
  void Push(const auto& event) { game.Host().Core().EventManager()->PushEvent(event); }
  void Open(const std::string& offerId, bool onGameStart = false) {
    Push(SL::Battle::BattleShowWindowEvent(
        std::make_shared<SL::Battle::Types::StarterPackBattleWindowData>(offerId, onGameStart), true));
    // A failed assertion returns from Open alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // end the test as well.
    ASSERT_TRUE(game.RunUntil([&] { return Shown(kWindow); }, 120)) << offerId;
    game.Run(15);  // its content has grown in
  }
  // Handed out by reference because the address counts: tests put it into events and compare it
  // with the one a purchase event carries.
  [[nodiscard]] const CL::Offer::Data::OfferPackData& Pack(const std::string& offerId) {
    return Service<CL::Shop::ShopManager>()->OfferPacks().GetData(offerId);
  }
  // The true makes the search take in inactive objects; the rig is switched off when an offer's
  // window closes and must still be found then.
  [[nodiscard]] SL::Meta::Windows::Offers::OffersCameraController& Camera() {
    auto* camera =
        game.Host().World().FindObjectOfType<SL::Meta::Windows::Offers::OffersCameraController>(true);
    EXPECT_NE(camera, nullptr);
    return *camera;
  }
  // The texts of a block's slots, "-" for a slot not shown.
  [[nodiscard]] std::vector<std::string> Slots(const std::string& block, int count) {
    std::vector<std::string> texts;
    for (int slot = 0; slot < count; ++slot) {
      const std::string path = std::string(kPanel) + block + "/slots/slot" + std::to_string(slot);
      if (!Shown(path)) {
        texts.emplace_back("-");
        continue;
      }
      // A slot writes its amount under one of two icons; the big one is read when it is shown, and
      // the framed one otherwise.
      const std::string big = path + "/bigIcon/text";
      texts.push_back(Shown(big) ? Text(big) : Text(path + "/frameIcon/text"));
    }
    return texts;
  }

  HeadlessGame game;
};

TEST_F(PlayedOfferWindows, TheStarterPackShowsItsContentsPriceAndCountdownOverItsSceneAndIsTurnedDownAtOnce) {
  EventRecorder<CL::Offer::Events::DiscardOfferEvent, CL::OfferWindowShowedEvent> journal(
      *game.Host().Core().EventManager());
  // Its placement starts its countdown as it shows it.
  Service<CL::Shop::ShopManager>()->StartOfferTimer("starter_pack");
  ASSERT_NO_FATAL_FAILURE(Open("starter_pack"));
  const std::string panel = kPanel;
  EXPECT_EQ(Text(panel + "title"), "Starter pack");
  EXPECT_EQ(Text(panel + "buyButton/price"), "1,99 $");
  EXPECT_TRUE(Shown(panel + "buyButton/oldPrice"));
  EXPECT_EQ(Text(panel + "buyButton/oldPrice"), "5,85 $") << "1.99 at 66 % off";
  EXPECT_TRUE(Shown(panel + "discountGo"));
  EXPECT_EQ(Text(panel + "discountGo/discount"), "-66%");
  // The price is 44 high when the old price shares the button with it, and 56 when it stands
  // alone, as the plain pack's test checks.
  EXPECT_FLOAT_EQ(Driver().Get(panel + "buyButton/price").SizeDelta().y, 44.0f);
  ASSERT_TRUE(Shown(panel + "offerClass"));
  EXPECT_EQ(Text(panel + "offerClass"), "NEW");
  const auto ribbon = Driver().Get(panel + "offerClass").Get<Engine::Ui::Text>()->GetColor();
  EXPECT_NEAR(ribbon.g, 200.0f / 255.0f, 1e-3f) << "the status's configured colour";
  EXPECT_TRUE(Shown(panel + "timer"));
  EXPECT_FALSE(Text(panel + "timer").empty()) << "the time left";
  EXPECT_TRUE(Shown(panel + "availableForText"));
  EXPECT_FALSE(Shown(panel + "onlyNowText"));
  EXPECT_TRUE(Shown(panel + "starterPack"));
  EXPECT_FALSE(Shown(panel + "vampiressPack"));
  EXPECT_EQ(Slots("starterPack", 4), (std::vector<std::string>{"x2", "x300", "x5000", "-"}))
      << "the random pieces, the crystals and the gold in slots 0 to 2; slot 3 as it was (never filled)";

  // The rig outlives the window: closing switches it off and empties its list and container, so
  // the same reference is read again after the close.
  auto& camera = Camera();
  EXPECT_TRUE(camera.GetGameObject().ActiveSelf());
  EXPECT_EQ(camera.OffersGoList().size(), 1u);
  EXPECT_EQ(camera.starterPackContainer.Get()->ChildCount(), 1u);
  const auto& shop = Service<CL::Shop::ShopManager>()->State();
  ASSERT_TRUE(shop.ShowedOffers.has_value());
  EXPECT_TRUE(shop.ShowedOffers->contains("starter_pack")) << "the shown offer is recorded";
  EXPECT_FALSE(shop.NeedsToShowStarterPack);
  ASSERT_EQ(journal.Of<CL::OfferWindowShowedEvent>().size(), 1u);
  EXPECT_EQ(journal.Of<CL::OfferWindowShowedEvent>()[0].WindowName, "starter_pack");

  Click(panel + "closeButton");
  EXPECT_FALSE(Shown(kWindow)) << "no confirmation for the starter pack";
  ASSERT_EQ(journal.Of<CL::Offer::Events::DiscardOfferEvent>().size(), 1u);
  EXPECT_EQ(journal.Of<CL::Offer::Events::DiscardOfferEvent>()[0].OfferId, "starter_pack");
  EXPECT_FALSE(camera.GetGameObject().ActiveSelf());
  EXPECT_TRUE(camera.OffersGoList().empty());
  EXPECT_EQ(camera.starterPackContainer.Get()->ChildCount(), 0u) << "the scene went with the window";
}

TEST_F(PlayedOfferWindows, AHeroPackAsksBeforeItIsTurnedDownAndItsTimeRunningOutClosesItQuietly) {
  EventRecorder<CL::Offer::Events::DiscardOfferEvent> discards(*game.Host().Core().EventManager());
  ASSERT_NO_FATAL_FAILURE(Open("hero_return_pack"));
  const std::string panel = kPanel;
  // The pack has a time limit, but nothing has started its countdown, unlike the starter pack
  // above; a limit without a running countdown shows no timer.
  ASSERT_GT(Pack("hero_return_pack").Time, 0);
  EXPECT_EQ(Service<CL::Shop::ShopManager>()->GetLeftTime(Pack("hero_return_pack")), 0)
      << "no countdown runs yet";
  EXPECT_FALSE(Shown(panel + "availableForText")) << "no \"Available for\" without a time";
  EXPECT_FALSE(Shown(panel + "timer"));
  EXPECT_TRUE(Shown(panel + "vampiressPack"));
  EXPECT_FALSE(Shown(panel + "starterPack"));
  EXPECT_EQ(Text(panel + "offerClass"), "HIT");
  EXPECT_EQ(Text(panel + "buyButton/oldPrice"), "5,98 $");
  EXPECT_TRUE(Shown(panel + "onlyNowText")) << "an offer of now only";
  EXPECT_EQ(Text(panel + "onlyNowText"), "Only now!");
  EXPECT_EQ(Camera().vampiressPackContainer.Get()->ChildCount(), 1u);

  Click(panel + "closeButton");
  EXPECT_TRUE(Shown(panel + "closeConfirm"));
  EXPECT_TRUE(Shown(kWindow));
  // No must leave the offer untouched, so the refusal is recorded after Yes and not at the first
  // press on close.
  Click(panel + "closeConfirm/box/noButton");
  EXPECT_FALSE(Shown(panel + "closeConfirm"));
  EXPECT_TRUE(Shown(kWindow)) << "No closes only the question";
  EXPECT_TRUE(discards.Of<CL::Offer::Events::DiscardOfferEvent>().empty());
  Click(panel + "closeButton");
  Click(panel + "closeConfirm/box/yesButton");
  EXPECT_FALSE(Shown(kWindow));
  ASSERT_EQ(discards.Of<CL::Offer::Events::DiscardOfferEvent>().size(), 1u);
  EXPECT_EQ(discards.Of<CL::Offer::Events::DiscardOfferEvent>()[0].OfferId, "hero_return_pack");

  ASSERT_NO_FATAL_FAILURE(Open("hero_return_pack"));
  EXPECT_FALSE(Shown(panel + "closeConfirm")) << "the question starts closed";
  // The same event for another offer comes first, to show that the window compares the offer and
  // does not close for just any expiry.
  Push(CL::Shop::Events::OfferTimeIsOverEvent{&Pack("starter_pack")});
  game.Run(2);
  EXPECT_TRUE(Shown(kWindow)) << "another offer's time";
  Push(CL::Shop::Events::OfferTimeIsOverEvent{&Pack("hero_return_pack")});
  game.Run(2);
  EXPECT_FALSE(Shown(kWindow));
  // The one refusal is the Yes given earlier; the count would be 2 if running out were also
  // treated as turning the offer down.
  EXPECT_EQ(discards.Of<CL::Offer::Events::DiscardOfferEvent>().size(), 1u) << "running out is no refusal";
}

TEST_F(PlayedOfferWindows, TheBackKeyAsksFirstAndASecondPressTurnsTheOfferDown) {
  EventRecorder<CL::Offer::Events::DiscardOfferEvent> discards(*game.Host().Core().EventManager());
  ASSERT_NO_FATAL_FAILURE(Open("hero_return_pack"));
  Driver().PressBack();
  game.Run(2);
  EXPECT_TRUE(Shown(std::string(kPanel) + "closeConfirm"));
  EXPECT_TRUE(discards.Of<CL::Offer::Events::DiscardOfferEvent>().empty());
  // With the question open, back counts as Yes and not as No: the window goes and the refusal is
  // recorded.
  Driver().PressBack();
  game.Run(2);
  EXPECT_FALSE(Shown(kWindow));
  EXPECT_EQ(discards.Of<CL::Offer::Events::DiscardOfferEvent>().size(), 1u);
}

TEST_F(PlayedOfferWindows,
       APlainPackShowsItsPriceAloneAndItsFirstPartsAndAKindWithoutASceneShowsTheRigAlone) {
  // The hide comes before any offer window has been opened here, so the rig has no scene to remove
  // and must still end up off with an empty list.
  Push(SL::Meta::Meta_OffersCameraEvent{false, CL::Offer::OfferType::StarterPack});
  EXPECT_FALSE(Camera().GetGameObject().ActiveSelf()) << "a hide without a show turns the rig off";
  EXPECT_TRUE(Camera().OffersGoList().empty());
  ASSERT_NO_FATAL_FAILURE(Open("queen_pack"));
  const std::string panel = kPanel;
  EXPECT_EQ(Text(panel + "buyButton/price"), "4,99 $");
  EXPECT_FALSE(Shown(panel + "buyButton/oldPrice"));
  EXPECT_FALSE(Shown(panel + "discountGo"));
  EXPECT_FLOAT_EQ(Driver().Get(panel + "buyButton/price").SizeDelta().y, 56.0f);
  EXPECT_FALSE(Shown(panel + "offerClass")) << "status None";
  EXPECT_FALSE(Shown(panel + "timer")) << "no time limit";
  EXPECT_FALSE(Shown(panel + "availableForText"));
  EXPECT_EQ(Slots("vampiressQueenPack", 4), (std::vector<std::string>{"x1", "x2", "x3", "x500"}))
      << "six parts in four slots: the random piece, the keys, the scrolls and the crystals";
  EXPECT_EQ(Camera().vampiressQueenPackContainer.Get()->ChildCount(), 1u);
  Click(panel + "closeButton");

  ASSERT_NO_FATAL_FAILURE(Open("base_pack"));
  EXPECT_TRUE(Shown(panel + "extraPackOne"));
  EXPECT_EQ(Text(panel + "offerClass"), "LIMITED");
  auto& camera = Camera();
  EXPECT_TRUE(camera.GetGameObject().ActiveSelf());
  EXPECT_TRUE(camera.OffersGoList().empty()) << "no scene for this kind";
}

TEST_F(PlayedOfferWindows, APurchaseClosesTheWindowAndShowsTheRewardAndAFailedOneOnlyDropsTheLoader) {
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent,
                CL::Shop::Events::OfferBoughtEvent, CL::Rewards::RewardPopupEvent>
      journal(*game.Host().Core().EventManager());
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  const int64_t hard = wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard);
  // Serves the next purchase alone; the later one has no queued outcome and goes through.
  Service<CL::Shop::LocalStore>()->QueueOutcome(CL::Shop::StoreOutcome::Error);
  ASSERT_NO_FATAL_FAILURE(Open("starter_pack"));
  Click(std::string(kPanel) + "buyButton");
  ASSERT_TRUE(
      game.RunUntil([&] { return journal.Of<SL::Meta::HideProcessingLoaderEvent>().size() == 1; }, 120));
  EXPECT_EQ(journal.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u);
  EXPECT_TRUE(Shown(kWindow)) << "a failed purchase leaves the window";
  EXPECT_TRUE(journal.Of<CL::Shop::Events::OfferBoughtEvent>().empty());
  // Pressed again within a second of the failed try: the press is swallowed, so the loader count
  // stays at 1.
  Click(std::string(kPanel) + "buyButton");
  EXPECT_EQ(journal.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u) << "one request a second";

  // Moves the clock past that second, after which the button sells again.
  game.Loop().StepWith(1.1);
  Click(std::string(kPanel) + "buyButton");
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(kWindow); }, 120));
  // One hide per try, the failed and the successful one.
  EXPECT_EQ(journal.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 2u);
  ASSERT_EQ(journal.Of<CL::Shop::Events::OfferBoughtEvent>().size(), 1u);
  EXPECT_EQ(journal.Of<CL::Shop::Events::OfferBoughtEvent>()[0].Data, &Pack("starter_pack"));
  ASSERT_EQ(journal.Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  EXPECT_FALSE(journal.Of<CL::Rewards::RewardPopupEvent>()[0].ShowExperience);
  // The pack's x300 slot is hard currency, added to the balance read before either try.
  EXPECT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard), hard + 300);
  EXPECT_EQ(Service<CL::Offer::OfferManager>()->GetOfferState("starter_pack")->BuyCount, 1);

  (void)game.Host().Core().StateProvider()->Save(false);
  game.Run(30);
  // The services are asked for again after this and wallet is not reused, since it belongs to the
  // game that ended. A count of 1 and the same sum show that the purchase was saved and is not
  // paid out a second time.
  game.Restart();
  ASSERT_TRUE(game.RunUntil([&] { return FindHub(game.Host()) != nullptr; }, 3600));
  EXPECT_EQ(Service<CL::Offer::OfferManager>()->GetOfferState("starter_pack")->BuyCount, 1)
      << "after a restart";
  EXPECT_EQ(Service<CL::Currency::CurrencyManager>()->GetCurrencyAmount(CL::Currency::CurrencyType::Hard),
            hard + 300)
      << "paid once";
}

TEST_F(PlayedOfferWindows, TheOfferIconFollowsTheIconOfferOpensItsWindowAndGoesWhenItIsBought) {
  EXPECT_FALSE(Shown(kIcon)) << "no icon offer at start";
  const auto offers = Service<CL::Offer::OfferManager>();
  const auto session = Service<CL::BattleLogic::BattleManager>();
  ASSERT_TRUE(session && session->State() && session->State()->ProgressionState);
  session->State()->ProgressionState->level = 2;
  std::string offerId;
  // More than a question: it fills in offerId and also makes that offer the icon's, with its
  // countdown running, which is why the icon is shown after the short run below.
  ASSERT_TRUE(offers->CanShowAnyOffer(CL::Offer::OfferTriggers::Death, offerId));
  ASSERT_EQ(offerId, "hero_return_pack");
  game.Run(2);
  ASSERT_TRUE(Shown(kIcon));
  EXPECT_TRUE(Shown(std::string(kIcon) + "/Timer"));
  // Parts of a second are dropped, so the text reads 01:59:59 as soon as the two hours have begun
  // to run and until a whole second has gone.
  EXPECT_EQ(Text(std::string(kIcon) + "/Timer"), "01:59:59") << "two hours, a moment ago";
  EXPECT_FALSE(Driver().Sprite(std::string(kIcon) + "/Back").empty()) << "the offer's artwork";

  EventRecorder<SL::Battle::BattleShowWindowEvent> requests(*game.Host().Core().EventManager());
  Click(kIcon);
  ASSERT_EQ(requests.Of<SL::Battle::BattleShowWindowEvent>().size(), 1u);
  EXPECT_TRUE(requests.Of<SL::Battle::BattleShowWindowEvent>()[0].CloseActive);
  ASSERT_TRUE(game.RunUntil([&] { return Shown(kWindow); }, 120));
  EXPECT_EQ(Text(std::string(kPanel) + "title"), "Back on your feet");

  Push(CL::Shop::Events::OfferBoughtEvent{&Pack("base_pack")});
  game.Run(2);
  EXPECT_TRUE(Shown(kIcon)) << "another offer bought";
  Click(std::string(kPanel) + "buyButton");
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(kWindow); }, 120));
  EXPECT_FALSE(Shown(kIcon)) << "its offer bought";
  // The offer leaves the rules as well as the HUD.
  EXPECT_FALSE(offers->TryGetIconOffer(offerId));
}

TEST_F(PlayedOfferWindows, TheMergeOfferSellsOneMoreCopyOfTheItemAndItsCloseTurnsTheMergeOfferDown) {
  EventRecorder<CL::Offer::Events::DiscardOfferEvent, CL::Shop::Events::MergeOfferBoughtEvent> journal(
      *game.Host().Core().EventManager());
  const auto items = Service<CL::Items::ItemsManager>();
  // The item lookup returns a more general type; the cast gives null for an item that is not
  // equipment, which the check below catches before the window data is built.
  const auto item =
      std::dynamic_pointer_cast<const CL::Equipment::EquipmentData>(items->GetItemDataById("flame_bow"));
  ASSERT_NE(item, nullptr);
  // Opens the merge window for the same item both times. As with Open, a failed wait leaves just
  // the lambda.
  const auto open = [&] {
    Push(SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::MergePackWindowData>(item),
                                           true));
    ASSERT_TRUE(game.RunUntil([&] { return Shown(Tests::WindowPaths::MergePackWindow::kWindow); }, 120));
    game.Run(2);
  };
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string panel = kMergePanel;
  EXPECT_EQ(Text(panel + "offer/slots/slot0/frameIcon/text"), "x1");
  EXPECT_EQ(Text(panel + "buyButton/price"), "1,99 $") << "the rare item's product";
  // 1.99 x 2 = 3.98, of which the price is half, hence the -50% on the badge.
  EXPECT_EQ(Text(panel + "buyButton/oldPrice"), "3,98 $");
  EXPECT_EQ(Text(panel + "discountGo/discount"), "-50%");
  Click(panel + "closeButton");
  EXPECT_FALSE(Shown(Tests::WindowPaths::MergePackWindow::kWindow));
  // The merge window asks no question, and the refusal names the merge offer and not the item it
  // was opened for.
  ASSERT_EQ(journal.Of<CL::Offer::Events::DiscardOfferEvent>().size(), 1u);
  EXPECT_EQ(journal.Of<CL::Offer::Events::DiscardOfferEvent>()[0].OfferId, "merge_offer");

  ASSERT_NO_FATAL_FAILURE(open());
  Click(panel + "buyButton");
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(Tests::WindowPaths::MergePackWindow::kWindow); }, 120));
  EXPECT_EQ(journal.Of<CL::Shop::Events::MergeOfferBoughtEvent>().size(), 1u);
  // Still the refusal from the first closing: the window also closes after a purchase, but that
  // must not be counted as turning the offer down.
  EXPECT_EQ(journal.Of<CL::Offer::Events::DiscardOfferEvent>().size(), 1u);
}

}  // namespace
}  // namespace TW::RH::Tests::PlayedOfferWindows
