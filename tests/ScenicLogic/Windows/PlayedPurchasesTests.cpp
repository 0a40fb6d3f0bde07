// One player's purchases and claims in the played game, headless, each window reached from its opener:
// the daily-reward windows from the hub's button on two days, then on chapter_1's first stage the offer
// from the HUD's offer icon, the merge offer after the fusion window, the free currency for an advert from
// the HUD's rewarded offer, the subscription from the HUD's crown and the no-ads product in the shop. After
// a restart from the save files each is credited once, and a second claim that day pays nothing.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "CoreLogic/Advertisement/Events/AdvertisementEvents.h"
#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyRewards/DailyRewardsStartManager.h"
#include "CoreLogic/Inventory/InventoryItem.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Offer/Data/OfferDataContainer.h"
#include "CoreLogic/Offer/OfferManager.h"
#include "CoreLogic/Rewards/RewardItems.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/Subscription/SubscriptionStateManager.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::PlayedPurchases {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Currency::CurrencyType;

constexpr int64_t kDay = 86400000;
constexpr const char* kDailyButton = Tests::WindowPaths::MainScreen::kDailyRewardsButton;
constexpr const char* kStartWindow = Tests::WindowPaths::DailyRewardsStartWindow::kWindow;
constexpr const char* kOfferWindow = Tests::WindowPaths::StarterPackWindow::kWindow;
constexpr const char* kMergeWindow = Tests::WindowPaths::MergePackWindow::kWindow;
constexpr const char* kInventory = Tests::WindowPaths::InventoryBattleWindow::kWindow;
constexpr const char* kFusion = Tests::WindowPaths::FusionWindow::kWindow;
constexpr const char* kFreeCurrency = Tests::WindowPaths::FreeHardCurrencyWindow::kWindow;
constexpr const char* kSubscription = Tests::WindowPaths::SubscriptionWindow::kWindow;
constexpr const char* kNoAds =
    Tests::WindowPaths::LootBoxShopWindow::kPanelScrollViewportContentNoAdsRectNoAdsContent;
// An Epic armour: two pieces of it held make the merge offer's item.
constexpr const char* kMergeItem = "flame_armor";

class PlayedPurchases : public ::testing::Test {
 protected:
  template <class T>
  [[nodiscard]] std::shared_ptr<T> Get() {
    return game.Host().Core().GetManager<T>();
  }
  [[nodiscard]] bool Shown(const std::string& path) {
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    return driver.Exists(path) && driver.IsActive(path);
  }
  // A player's tap on `button`, then frames until `shown` is up (or, with `gone`, down).
  void Tap(const std::string& button, const std::string& shown, bool gone = false) {
    ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(button)) << button;
    ASSERT_TRUE(game.RunUntil([&] { return Shown(shown) != gone; }, 240)) << button << " -> " << shown;
    game.Run(3);
  }
  void ClosePopup() {
    if (!game.RunUntil([&] { return Shown(Tests::WindowPaths::RewardPopup::kClose); }, 120)) return;
    ASSERT_NO_FATAL_FAILURE(
        Tap(Tests::WindowPaths::RewardPopup::kClose, Tests::WindowPaths::RewardPopup::kClose, true));
  }
  void ClaimStartDay(int day) {
    ASSERT_NO_FATAL_FAILURE(Tap(kDailyButton, kStartWindow));
    const std::string view =
        std::string(kStartWindow) + "/Panel/Scroll/Viewport/Content/Day" + std::to_string(day);
    ASSERT_TRUE(Shown(view + "/getButton")) << "day " << day << " is due";
    ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(view + "/getButton"));
    game.Run(3);
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
    ASSERT_NO_FATAL_FAILURE(Tap(std::string(kStartWindow) + "/Panel/closeButton", kStartWindow, true));
  }
  [[nodiscard]] std::map<CurrencyType, int64_t> Wallet() {
    const auto wallet = SL::GameCoreExtensions::CurrencyManager(game.Host().Core());
    std::map<CurrencyType, int64_t> amounts;
    for (const CurrencyType type : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Amethyst})
      amounts[type] = wallet->GetCurrencyAmount(type);
    return amounts;
  }
  [[nodiscard]] int MergeItemsHeld() {
    int held = 0;
    for (const auto& info : Get<CL::Inventory::InventoryManager>()->GetEquipment())
      held += info.State && info.State->ID == kMergeItem ? 1 : 0;
    return held;
  }
  // Seconds of the wall clock with the battle standing still, until `done` holds (at most `seconds`).
  bool WaitStillUntil(const std::function<bool()>& done, int seconds) {
    auto& time = game.Loop().GetTime();
    const float scale = time.TimeScale();
    time.SetTimeScale(0.0f);
    for (int second = 0; second < seconds && !done(); ++second) game.Loop().StepWith(1.0);
    time.SetTimeScale(scale);
    game.Run(2);
    return done();
  }

  HeadlessGame game;
};

TEST_F(PlayedPurchases, EachPurchaseAndClaimReachedAsAPlayerDoesIsCreditedOnceAndKeptThroughARestart) {
  ASSERT_TRUE(WaitForHub(game.Host(), [this] { game.Run(1); }));
  ASSERT_TRUE(game.RunUntil([&] { return Shown(kDailyButton); }, 120));

  // The start track: day 1 today, day 2 a day later.
  ASSERT_NO_FATAL_FAILURE(ClaimStartDay(1));
  game.Loop().WallClock().Set(game.Loop().WallClock().NowMilliseconds() + kDay);
  game.Run(3);
  ASSERT_NO_FATAL_FAILURE(ClaimStartDay(2));
  EXPECT_EQ(Get<CL::DailyRewards::DailyRewardsStartManager>()->GetNextAvailableDayNumber(), 3);

  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  ASSERT_TRUE(game.RunUntil([&] { return Get<CL::Shop::ShopManager>()->IsActive(); }, 600));

  // The offer rules announce the hero pack to a level-2 hero: its icon opens its window, which sells it.
  const auto session = Get<CL::BattleLogic::BattleManager>();
  ASSERT_TRUE(session && session->State() && session->State()->ProgressionState);
  session->State()->ProgressionState->level = 2;
  std::string offerId;
  ASSERT_TRUE(Get<CL::Offer::OfferManager>()->CanShowAnyOffer(CL::Offer::OfferTriggers::Death, offerId));
  game.Run(2);
  ASSERT_TRUE(Shown(Tests::WindowPaths::BattleHud::kOfferIcon));
  auto before = Wallet();
  ASSERT_NO_FATAL_FAILURE(Tap(Tests::WindowPaths::BattleHud::kOfferIcon, kOfferWindow));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kOfferWindow) + "/Panel/buyButton", kOfferWindow, true));
  ASSERT_NO_FATAL_FAILURE(ClosePopup());
  EXPECT_FALSE(Shown(Tests::WindowPaths::BattleHud::kOfferIcon)) << "its offer is bought";
  EXPECT_EQ(Get<CL::Offer::OfferManager>()->GetOfferState(offerId)->BuyCount, 1);
  EXPECT_NE(Wallet(), before) << "the pack paid out";

  // Two Epic pieces held: leaving the fusion window, opened from the inventory, brings the merge offer.
  const auto inventory = Get<CL::Inventory::InventoryManager>();
  for (int piece = 0; piece < 2; ++piece)
    inventory->AddItem(CL::Inventory::InventoryItem(kMergeItem, 1), true);
  ASSERT_NO_FATAL_FAILURE(Tap(Tests::WindowPaths::BattleHud::kInventoryButton, kInventory));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kInventory) + "/Panel/lists/fusionButton", kFusion));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kFusion) + "/Panel/window/bottom/closeButton", kMergeWindow));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kMergeWindow) + "/Panel/buyButton", kMergeWindow, true));
  ASSERT_NO_FATAL_FAILURE(ClosePopup());
  EXPECT_EQ(MergeItemsHeld(), 3) << "one more copy";
  if (Shown(kInventory))
    ASSERT_NO_FATAL_FAILURE(Tap(std::string(kInventory) + "/Panel/closeButton", kInventory, true));

  // The HUD's rewarded offer comes after its cooldown; its window pays for an advert (the stand-in shows it).
  auto* ads = game.Host().Core().AdsProvider();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return ads->IsInitialized(); }, 600));
  ASSERT_TRUE(WaitStillUntil([&] { return Shown(Tests::WindowPaths::BattleHud::kAdReward); }, 180));
  EventRecorder<SL::Battle::BattleShowWindowEvent, CL::Advertisement::Events::RewardedGameHudEvent> journal(
      *game.Host().Core().EventManager());
  ASSERT_NO_FATAL_FAILURE(Tap(Tests::WindowPaths::BattleHud::kAdRewardButton, kFreeCurrency));
  ASSERT_EQ(journal.Of<SL::Battle::BattleShowWindowEvent>().size(), 1u);
  const auto offered = std::dynamic_pointer_cast<SL::Battle::Types::FreeHardCurrencyWindowData>(
      journal.Of<SL::Battle::BattleShowWindowEvent>()[0].windowData);
  ASSERT_NE(offered, nullptr);
  before = Wallet();
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kFreeCurrency) + "/Panel/adsButton", kFreeCurrency, true));
  ASSERT_TRUE(game.RunUntil(
      [&] { return !journal.Of<CL::Advertisement::Events::RewardedGameHudEvent>().empty(); }, 240));
  EXPECT_EQ(journal.Of<CL::Advertisement::Events::RewardedGameHudEvent>()[0].PlayerActionOnReward,
            CL::Advertisement::Events::PlayerActionOnReward::Watched);
  auto expected = before;
  switch (offered->TypeReward) {
    case CL::Advertisement::TypeReward::Hard:
      expected[CurrencyType::Hard] += offered->CurrencyAmount;
      break;
    case CL::Advertisement::TypeReward::Soft:
      expected[CurrencyType::Soft] += offered->CurrencyAmount;
      break;
    case CL::Advertisement::TypeReward::Amethyst:
      expected[CurrencyType::Amethyst] += offered->CurrencyAmount;
      break;
    default:
      ADD_FAILURE() << "an offer of " << static_cast<int>(offered->TypeReward) << " has no wallet check here";
  }
  EXPECT_EQ(Wallet(), expected) << "the advert's reward, once";

  // The crown opens the subscription window; its plan is bought through the local store.
  ASSERT_NO_FATAL_FAILURE(Tap(Tests::WindowPaths::BattleHud::kSubscriptionButton, kSubscription));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kSubscription) + "/Panel/subscribeButton", kSubscription, true));
  ASSERT_NO_FATAL_FAILURE(ClosePopup());
  EXPECT_TRUE(Get<CL::Subscription::SubscriptionStateManager>()->HasSubscription());

  // From level 3 the HUD's shop lists the no-ads product, which is bought once and leaves the list.
  session->Progression()->SetLevel(3);
  game.Run(3);
  ASSERT_NO_FATAL_FAILURE(Tap(Tests::WindowPaths::BattleHud::kMenuShopButton, kNoAds));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kNoAds) + "/buy", kNoAds, true));
  EXPECT_TRUE(Get<CL::NoAds::NoAdsManager>()->IsBoughtInApp());

  const auto wallet = Wallet();
  (void)game.Host().Core().StateProvider()->Save(false);
  game.Run(30);
  game.Restart(game.Loop().WallClock().NowMilliseconds());
  ASSERT_TRUE(WaitForHub(game.Host(), [this] { game.Run(1); }));
  EXPECT_EQ(Get<CL::Offer::OfferManager>()->GetOfferState(offerId)->BuyCount, 1);
  EXPECT_EQ(MergeItemsHeld(), 3);
  EXPECT_TRUE(Get<CL::Subscription::SubscriptionStateManager>()->HasSubscription());
  EXPECT_TRUE(Get<CL::NoAds::NoAdsManager>()->IsBoughtInApp());
  EXPECT_EQ(Wallet(), wallet) << "nothing paid twice, nothing lost";
  const auto start = Get<CL::DailyRewards::DailyRewardsStartManager>();
  EXPECT_EQ(start->GetNextAvailableDayNumber(), 3);
  std::shared_ptr<CL::Rewards::RewardItems> items;
  EXPECT_FALSE(start->TryGetTodayReward(items)) << "day 2 is taken";
  EXPECT_EQ(Wallet(), wallet) << "a second claim that day pays nothing";
}

// The hero pack's reward popup counts every tile it shows, the single random item among them.
TEST_F(PlayedPurchases, TheOfferPacksRewardPopupCountsEveryTile) {
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  ASSERT_TRUE(game.RunUntil([&] { return Get<CL::Shop::ShopManager>()->IsActive(); }, 600));
  Get<CL::BattleLogic::BattleManager>()->State()->ProgressionState->level = 2;
  std::string offerId;
  ASSERT_TRUE(Get<CL::Offer::OfferManager>()->CanShowAnyOffer(CL::Offer::OfferTriggers::Death, offerId));
  game.Run(2);
  ASSERT_NO_FATAL_FAILURE(Tap(Tests::WindowPaths::BattleHud::kOfferIcon, kOfferWindow));
  ASSERT_NO_FATAL_FAILURE(Tap(std::string(kOfferWindow) + "/Panel/buyButton", kOfferWindow, true));
  ASSERT_TRUE(game.RunUntil([&] { return Shown(Tests::WindowPaths::RewardPopup::kClose); }, 120));
  game.Run(30);
  const Engine::Ui::UiTestDriver ui(game.Host().Ui());
  int tiles = 0;
  for (const auto& tile : ui.Get(Tests::WindowPaths::RewardPopup::kContentRewardsContent).Children()) {
    if (!tile->ActiveSelf()) continue;
    ++tiles;
    for (const char* face : {"frameIcon", "bigIcon"}) {
      const Engine::Ui::Element* shown = tile->Find(face);
      if (shown == nullptr || !shown->ActiveSelf()) continue;
      const std::string path = "RewardPopup/Content/Rewards/content/" + tile->Name() + "/" + face;
      EXPECT_FALSE(ui.Text(path + "/text").empty())
          << path << " (" << ui.Sprite(path + "/icon") << ") shows no count";
    }
  }
  EXPECT_GE(tiles, 2) << "the gems and the random common item, drawn as the piece it turned out to be";

  // Once the popups are closed the HUD's map button opens the map at once.
  for (int popup = 0; popup < 3 && Shown(Tests::WindowPaths::RewardPopup::kClose); ++popup)
    ASSERT_NO_FATAL_FAILURE(ClosePopup());
  ASSERT_TRUE(game.RunUntil([&] { return !Shown(Tests::WindowPaths::RewardPopup::kClose); }, 120));
  ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(Tests::WindowPaths::BattleHud::kMapButton));
  int frames = 0;
  while (frames < 600 && !Shown(Tests::WindowPaths::LocationMapWindow::kTopBar)) {
    game.Run(1);
    ++frames;
  }
  EXPECT_LT(frames, 30) << "the map came " << frames << " frames after its button";
}

}  // namespace
}  // namespace TW::RH::Tests::PlayedPurchases
