// The battle pass window in the packed game, headless, as a player reaches it from the hub: the hub
// button, the track's rows and level numbers, taking and explaining rewards, buying a level and premium
// through the local store, and what a restart keeps. The packed season 1 has 10 levels of 100
// experience, a level costs 50 hard currency, and the store sells its premium pass. Then one session
// through the pass and the festival's exchanger. Last, the track's rows and level numbers over small
// trees of their own.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattlePass/BattlePassManager.h"
#include "CoreLogic/BattlePass/BattlePassReward.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/DailyQuests/Events/DailyQuestsEvents.h"
#include "CoreLogic/Debug.h"
#include "CoreLogic/Festivals/FestivalManager.h"
#include "CoreLogic/Items/IInventoryItemData.h"
#include "CoreLogic/Rewards/RewardInfo.h"
#include "CoreLogic/Rewards/RewardsEvents.h"
#include "CoreLogic/Shop/IAPManager.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "RulesLogSink.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassEvents.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/BattlePass/BattlePassWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::BattlePass {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace BP = SL::Battle::UI::WindowManagement::Windows::BattlePass;
using CL::Currency::CurrencyType;

const std::string kWindow = Tests::WindowPaths::BattlePassWindow::kWindow;
// Built from kWindow, so it has to stay below it: constants in one source file are initialized in
// the order they are written.
const std::string kContent = kWindow + "/Panel/track/Viewport/Content";
const std::string kHubButton = Tests::WindowPaths::MainScreen::kBattlePassButton;

// The first cell of a row has no number and later ones do: Cell("Free", 0) ends in "Free/Cell" and
// Cell("Free", 1) in "Free/Cell_1". The index equals the season level at which the reward becomes
// ready.
std::string Cell(const std::string& row, int index) {
  return kContent + "/" + row + "/Cell" + (index == 0 ? std::string() : "_" + std::to_string(index));
}

using Recorder = EventRecorder<CL::Rewards::RewardPopupEvent, SL::Meta::ShowProcessingLoaderEvent,
                               SL::Meta::HideProcessingLoaderEvent, SL::Meta::ShopEquipmentInfoViewEvent,
                               BP::BattlePassInfoPopUpShowEvent, SL::Battle::BattleShowWindowEvent,
                               SL::Meta::Meta_ScreenRequestedEvent>;

// Runs a whole headless game and keeps plain pointers into it, so game_ is declared before them.
// The recorder is declared last and so destroyed first, while the bus it listens to still exists.
class BattlePassWindowTest : public ::testing::Test {
 protected:
  // The waiting is in Ready because ASSERT macros return from the function they are in, which a
  // constructor doesn't allow. If the hub never comes, events_ stays null.
  BattlePassWindowTest() : host_(&game_.Host()), loop_(&game_.Loop()) { Ready(); }

  void Ready() {
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    // Created once the hub is up, so events from the start of the game aren't in the counts.
    events_ = std::make_unique<Recorder>(*host_->Bus());
  }
  // The recorder is dropped before the old game goes, and both pointers are fetched again from the
  // new one. References to services taken before a restart must not be used after it, and event
  // counts begin again at zero.
  void Restart() {
    events_.reset();
    game_.Restart();
    host_ = &game_.Host();
    loop_ = &game_.Loop();
    Ready();
  }

  // Looks the service up on each call instead of keeping it, so the same expression works on both
  // sides of a restart. Wallet, Ui and Window do likewise.
  [[nodiscard]] CL::BattlePass::BattlePassManager& Pass() const {
    return *Service<CL::BattlePass::BattlePassManager>();
  }
  [[nodiscard]] CL::Currency::CurrencyManager& Wallet() const {
    return *Service<CL::Currency::CurrencyManager>();
  }
  [[nodiscard]] Engine::Ui::UiTestDriver Ui() const { return Engine::Ui::UiTestDriver(host_->Ui()); }
  // Exists is asked first, so IsActive is reached only for a path that is there. A false result
  // can mean either missing or hidden.
  [[nodiscard]] bool Up(const std::string& path) const { return Ui().Exists(path) && Ui().IsActive(path); }
  [[nodiscard]] BP::BattlePassWindow* Window() const {
    return host_->World().FindObjectOfType<BP::BattlePassWindow>();
  }
  // Reaches the amount through the wallet's own spend and add calls. With 80 held, SetHard(50)
  // spends 30; with 20 held it adds 30; an equal amount changes nothing.
  void SetHard(int64_t amount) const {
    const int64_t now = Wallet().GetCurrencyAmount(CurrencyType::Hard);
    if (now > amount) ASSERT_TRUE(Wallet().TryToSpendCurrency(CurrencyType::Hard, now - amount));
    if (now < amount) Wallet().AddCurrencyAmount(CurrencyType::Hard, amount - now);
  }

  // Presses the hub button and waits for the window.
  void OpenFromHub() {
    Ui().Press(kHubButton);
    // A failed ASSERT in a helper leaves just the helper, and the calling test goes on with its
    // next line.
    ASSERT_TRUE(game_.RunUntil([&] { return Up(kWindow + "/Panel"); }));
    loop_->Step(2);
  }
  // Opens the window by its event and skips the hub button. The flag is passed for both arguments
  // of the window data; true makes the premium offer appear whether or not it was shown before.
  void Open(bool fromPromo) {
    host_->Bus()->PushEvent(SL::Battle::BattleShowWindowEvent(
        std::make_shared<SL::Battle::Types::BattlePassWindowData>(fromPromo, fromPromo), true));
    ASSERT_TRUE(game_.RunUntil([&] { return Up(kWindow + "/Panel"); }));
    loop_->Step(2);
  }
  void Close() {
    Ui().Press(kWindow + "/Panel/closeButton");
    // Waits until the window is gone from the tree, not merely hidden, so the next opening builds
    // on a closed state.
    ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(kWindow); }));
  }
  // The two frames let the window react to the press before the test looks at it.
  void Tap(const std::string& path) {
    Ui().Press(path);
    loop_->Step(2);
  }
  [[nodiscard]] bool PremiumOfferOpen() const { return Up(kWindow + "/PremiumPopup/Panel"); }

  HeadlessGame game_;
  SL::GameHost* host_;
  Engine::TestLoop* loop_;
  std::unique_ptr<Recorder> events_;
};

TEST_F(BattlePassWindowTest, TheHubButtonShowsTheSeasonAndOpensTheWindowWithThePremiumOfferOnlyTheFirstTime) {
  // The later checks make no sense without a running season, so this one ends the test.
  ASSERT_TRUE(Pass().IsActive()) << "the packed season covers the game's clock";
  EXPECT_EQ(Ui().Text(kHubButton + "/title"), "Season 1");
  EXPECT_EQ(Ui().Text(kHubButton + "/progress/label"), "0/100");
  EXPECT_TRUE(Up(kHubButton + "/Badge")) << "the first free reward is ready from the start";

  OpenFromHub();
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/title"), "Battle pass 1");
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/name"), "Season of the First Frost");
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/progress/label"), "0/100");
  EXPECT_FALSE(Ui().Text(kWindow + "/Panel/timer").empty()) << "the season's time left";
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/buyPremiumButton/price"), "4,99 $");
  EXPECT_TRUE(PremiumOfferOpen()) << "the first opening of a season without premium";
  // The saved mark behind the once-per-season rule. It is set by showing the offer, with no
  // purchase needed, and the reopening after the restart depends on it.
  EXPECT_TRUE(Pass().Processor().State().IsNotificationShowed);
  Close();

  OpenFromHub();
  EXPECT_FALSE(PremiumOfferOpen()) << "once per season";
  Close();
  // From a promotion it opens every time.
  for (int opening = 0; opening < 2; ++opening) {
    Open(true);
    EXPECT_TRUE(PremiumOfferOpen()) << opening;
    Close();
  }
  Restart();
  OpenFromHub();
  EXPECT_FALSE(PremiumOfferOpen()) << "the notice is saved";
}

TEST_F(BattlePassWindowTest, TheBarsBattlePassCellOpensTheWindowAndTheBarFollowsIt) {
  loop_->Step(10);
  EXPECT_FALSE(Up(Tests::WindowPaths::MainScreen::kBottomBarDummyLock)) << "the window is built";
  // Click reports whether it worked, unlike the Press calls above, so a covered or missing cell
  // fails here and not in the wait below.
  ASSERT_TRUE(Ui().Click(Tests::WindowPaths::MainScreen::kBottomBarDummy));
  ASSERT_TRUE(game_.RunUntil([&] { return Up(kWindow + "/Panel"); }));
  loop_->Step(30);
  EXPECT_TRUE(Up(kWindow + "/PremiumPopup/Panel"));
  Close();
}

TEST_F(BattlePassWindowTest, AReadyRewardIsTakenOnceShownInThePopupAndStaysTakenAfterARestart) {
  OpenFromHub();
  // The starting balance is read, not assumed, so the checks compare gains: one reward of x200
  // must give exactly soft + 200 through the second tap and the restart.
  const int64_t soft = Wallet().GetCurrencyAmount(CurrencyType::Soft);
  EXPECT_TRUE(Up(Cell("Free", 0) + "/readyToTakeView"));
  EXPECT_EQ(Ui().Text(Cell("Free", 0) + "/counterLabel"), "x200");
  Tap(Cell("Free", 0));
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 200);
  ASSERT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  EXPECT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>()[0].Items->SoftCurrency, 200);
  EXPECT_TRUE(Up(Cell("Free", 0) + "/takenView"));
  EXPECT_FALSE(Up(Cell("Free", 0) + "/readyToTakeView"));

  Tap(Cell("Free", 0));
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 200) << "a taken reward pays once";
  EXPECT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  Close();

  Restart();
  // The wallet is checked before the window opens, so the coins come from the save and not from
  // anything the window does.
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 200);
  OpenFromHub();
  EXPECT_TRUE(Up(Cell("Free", 0) + "/takenView")) << "taken rewards stay taken";
  Tap(Cell("Free", 0));
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Soft), soft + 200);
}

TEST_F(BattlePassWindowTest, ExperienceRaisesALevelWhoseFreeRewardIsThenTaken) {
  OpenFromHub();
  EXPECT_TRUE(Up(Cell("Free", 1) + "/disabledView"));
  // A claimed daily quest fills the pass, as after a battle.
  host_->Bus()->PushEvent(CL::DailyQuests::Events::DailyQuestCompletedEvent{"kill", 100});
  // One level takes 100 experience, so the event's 100 raises level 0 to level 1 with nothing left
  // over. The label counts within the level and therefore reads 0/100 again.
  loop_->Step(2);
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 1);
  EXPECT_TRUE(Up(Cell("Free", 1) + "/readyToTakeView")) << "the open window redraws on the experience";
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/progress/label"), "0/100");
  Tap(Cell("Free", 1));
  EXPECT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  EXPECT_TRUE(Up(Cell("Free", 1) + "/takenView"));
}

TEST_F(BattlePassWindowTest, LockedRewardsAreExplainedNotTaken) {
  OpenFromHub();
  // Kept to show that tapping the gold bundle pays nothing.
  const int64_t hard = Wallet().GetCurrencyAmount(CurrencyType::Hard);
  // Premium rewards without premium: disabled, and a tap explains them.
  for (int level = 0; level < 10; ++level) EXPECT_TRUE(Up(Cell("Premium", level) + "/disabledView")) << level;

  // A bundle (gold and coins) opens the bundle pop-up beside the cell, on the premium row's side.
  Tap(Cell("Premium", 0));
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Hard), hard) << "not taken";
  ASSERT_TRUE(Up(kWindow + "/BundleInfo"));
  BP::BattlePassBundleInfoPopup* bundle = Window()->BundleInfo();
  EXPECT_EQ(bundle->Back()->LocalScale().x, 1.0f) << "the left side is not mirrored";
  EXPECT_EQ(bundle->PanelElement()->AnchoredPosition().x, 0.0f);
  // The tiles' names are read from the tree and joined to the path, so the test depends on their
  // order and not on how they are named.
  const Engine::Ui::Element& tiles = *bundle->RewardPanel()->Content();
  const std::string tilesPath = kWindow + "/BundleInfo/popup/rewardPanel/content/";
  ASSERT_GE(tiles.ChildCount(), 2u);
  EXPECT_EQ(Ui().Text(tilesPath + tiles.Child(0).Name()), "x15") << "the gold first";
  EXPECT_EQ(Ui().Text(tilesPath + tiles.Child(1).Name()), "x800") << "then the coins";
  Tap(kWindow + "/BundleInfo/closeButton");
  EXPECT_FALSE(Up(kWindow + "/BundleInfo"));

  // One piece of equipment: the item information.
  Tap(Cell("Premium", 6));
  // The event counts cover the whole test: one for each kind of explanation means that no earlier
  // tap led to the wrong pop-up.
  ASSERT_EQ(events_->Of<SL::Meta::ShopEquipmentInfoViewEvent>().size(), 1u);
  EXPECT_EQ(events_->Of<SL::Meta::ShopEquipmentInfoViewEvent>()[0].InventoryData->ID(), "flame_bow");

  // One amount of coins with an icon: the single-reward pop-up.
  Tap(Cell("Premium", 1));
  ASSERT_EQ(events_->Of<BP::BattlePassInfoPopUpShowEvent>().size(), 1u);
  EXPECT_EQ(events_->Of<BP::BattlePassInfoPopUpShowEvent>()[0].Icon, "Rewards/Soft");
  EXPECT_TRUE(Up(kWindow + "/InfoPopUp"));
  EXPECT_EQ(Ui().Text(kWindow + "/InfoPopUp/Panel/title"), "Premium reward");
  EXPECT_EQ(Ui().Sprite(kWindow + "/InfoPopUp/Panel/icon"), "Rewards/Soft");
  Tap(kWindow + "/InfoPopUp/Panel/closeButton");
  EXPECT_FALSE(Up(kWindow + "/InfoPopUp"));

  // A chest key is drawn in the key slot.
  EXPECT_TRUE(Up(Cell("Free", 5) + "/keyRewardIcon"));
  EXPECT_FALSE(Up(Cell("Free", 5) + "/rewardIcon"));
  EXPECT_EQ(Ui().Sprite(Cell("Free", 5) + "/keyRewardIcon"), "Rewards/CommonKey");
  // Looks back over every tap in the test: none of the locked rewards was paid out.
  EXPECT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>().size(), 0u);
}

TEST_F(BattlePassWindowTest, TheBundlePopUpSitsOnTheRowsSideAndAnEmptyDescriptionShowsNothing) {
  OpenFromHub();
  BP::BattlePassBundleInfoPopup* bundle = Window()->BundleInfo();
  auto info = std::make_shared<CL::Rewards::RewardInfo>(nullptr, nullptr);
  // The second call for the same currency doesn't replace or add to the first. The two amounts
  // become the ends of a range, shown below as "100 - 200".
  info->SetReward("SoftCurrency", 100);
  info->SetReward("SoftCurrency", 200);
  info->SetReward("common_key", 1);
  info->Validate();
  struct Case {
    BP::BattlePassBundleInfoPopup::FrameSide side;
    float scaleX;
    float panelX;
  };
  // The right side mirrors the frame with a scale of -1 and shifts the panel by 25. The second
  // Show runs without a Hide between, so it also has to replace the first one's placement and
  // tiles.
  for (const Case c : {Case{BP::BattlePassBundleInfoPopup::FrameSide::Left, 1.0f, 0.0f},
                       Case{BP::BattlePassBundleInfoPopup::FrameSide::Right, -1.0f, 25.0f}}) {
    bundle->Show({0.0f, 200.0f}, c.side, info);
    EXPECT_EQ(bundle->Back()->LocalScale().x, c.scaleX);
    EXPECT_EQ(bundle->PanelElement()->AnchoredPosition().x, c.panelX);
    const Engine::Ui::Element& content = *bundle->RewardPanel()->Content();
    const std::string tilesPath = kWindow + "/BundleInfo/popup/rewardPanel/content/";
    ASSERT_GE(content.ChildCount(), 2u);
    EXPECT_TRUE(content.Child(0).ActiveSelf() && content.Child(1).ActiveSelf());
    // An amount of one is drawn without a number, so the text is empty.
    EXPECT_EQ(Ui().Text(tilesPath + content.Child(0).Name()), "") << "the single key first";
    EXPECT_EQ(Ui().Text(tilesPath + content.Child(1).Name()), "100 - 200") << "then the coins' range";
  }
  bundle->Hide();

  // Warnings are written in development builds.
  std::vector<std::string> warnings;
  {
    // The sink collects while this block lasts, so the warning has to be written during PushEvent
    // itself. The list is declared outside the block and can still be read after it.
    const TW::RH::Tests::RulesLogSink sink(
        [&](CL::LogType type, std::string_view message) {
          if (type == CL::LogType::Warning) warnings.emplace_back(message);
        },
        true);
    host_->Bus()->PushEvent(
        BP::BattlePassInfoPopUpShowEvent{"Rewards/Soft", "BattlePass_reward_soft_name", ""});
  }
  EXPECT_FALSE(Up(kWindow + "/InfoPopUp"));
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "Hasn't info to show battle pass info"),
            warnings.end());
}

TEST_F(BattlePassWindowTest, TheLevelNumbersTheMarkerAndTheBarFollowTheSeasonsExperience) {
  OpenFromHub();
  const std::string separator = kContent + "/Separator";
  EXPECT_EQ(Ui().Text(separator + "/top"), "1");
  EXPECT_EQ(Ui().Text(separator + "/bottom"), "10");
  // Holds the numbers between the first and the last level, so number n is at index n - 2: 2 at
  // index 0 and 9 at index 7.
  const auto& middle = Window()->Separator()->Vertical().MiddleSegments();
  ASSERT_EQ(middle.size(), 8u) << "2 to 9";
  for (int n = 2; n <= 9; ++n) {
    EXPECT_TRUE(middle[n - 2]->ActiveSelf());
    EXPECT_EQ(Ui().Text(separator + "/middle/" + middle[n - 2]->Name()), std::to_string(n));
  }
  // At experience 0 the marker is at level 1 and the track at its top.
  EXPECT_TRUE(Up(kContent + "/Marker"));
  EXPECT_EQ(Ui().Get(kContent + "/Marker").AnchoredPosition().y, -55.0f);
  EXPECT_EQ(Ui().Get(kContent).AnchoredPosition().y, 0.0f);
  EXPECT_EQ(Ui().Text(kContent + "/Marker/buyLevelButton/price"), "50");

  // The last level of the track: no marker, price 0.
  Pass().AddExperience(900);
  // 900 experience is nine levels of 100, which puts the season at index 9, the tenth and last
  // row. No further level can be bought from there.
  loop_->Step(2);
  EXPECT_FALSE(Up(kContent + "/Marker"));
  EXPECT_EQ(Ui().Text(kContent + "/Marker/buyLevelButton/price"), "0");
  // Full experience reads MAX.
  Pass().AddExperience(10'000);
  loop_->Step(2);
  // 10,000 is far more than ten levels of 100 can hold, so the gain has to stop at the maximum and
  // not run past it.
  EXPECT_EQ(Pass().Processor().CurrentExperience(), Pass().Processor().MaxExperience());
  EXPECT_EQ(Ui().Text(kWindow + "/Panel/progress/label"), "MAX");
  // The bar stands at the level's required experience, its full value, although the label shows a
  // word and no numbers.
  EXPECT_FLOAT_EQ(Ui().SliderValue(kWindow + "/Panel/progress"),
                  static_cast<float>(Pass().Processor().CurrentLevelRequiredExperience()))
      << "full";
}

TEST_F(BattlePassWindowTest, ALevelIsBoughtWithEnoughGoldElseTheShopsGoldPacksOpen) {
  // One less than the price of 50, the closest amount that must still be refused. The second half
  // of the test uses exactly 50, which must be enough and leave 0.
  SetHard(49);
  OpenFromHub();
  Tap(kContent + "/Marker/buyLevelButton");
  ASSERT_TRUE(Up(kWindow + "/LevelPopup/Panel"));
  EXPECT_EQ(Ui().Text(kWindow + "/LevelPopup/Panel/price"), "50");
  Tap(kWindow + "/LevelPopup/Panel/buyButton");
  ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(kWindow); })) << "too little gold closes the window";
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 0);
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Hard), 49);
  bool coinPacks = false;
  // The recorder keeps every window request, so others are passed over by the cast. If several
  // shop requests were made, the last one decides.
  for (const auto& request : events_->Of<SL::Battle::BattleShowWindowEvent>())
    if (const auto* shop =
            dynamic_cast<const SL::Battle::Types::LootBoxWindowData*>(request.windowData.get()))
      coinPacks = shop->ShopTypes == std::vector{CL::Shop::ShopType::CoinPack};
  EXPECT_TRUE(coinPacks);
  // Checked first because back() on an empty list is undefined.
  ASSERT_FALSE(events_->Of<SL::Meta::Meta_ScreenRequestedEvent>().empty());
  // Compares addresses: the request has to carry the shared hard-currency screen data itself, not
  // an equal copy.
  EXPECT_EQ(events_->Of<SL::Meta::Meta_ScreenRequestedEvent>().back().screenData,
            &SL::Meta::ShopMetaScreenData::HardCurrency());
  // Closes the shop that took the window's place, so that the pass can be opened again on a clear
  // screen.
  host_->Bus()->PushEvent(SL::Battle::HideActiveBattleWindowEvent{});
  loop_->Step(5);

  SetHard(50);
  Open(false);
  Tap(kContent + "/Marker/buyLevelButton");
  Tap(kWindow + "/LevelPopup/Panel/buyButton");
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Hard), 0);
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 1);
  EXPECT_FALSE(Up(kWindow + "/LevelPopup/Panel"));
  // The marker was at -55 for level 1, so one level is 110 units further down.
  EXPECT_EQ(Ui().Get(kContent + "/Marker").AnchoredPosition().y, -165.0f) << "one level down";
  EXPECT_TRUE(Up(Cell("Free", 1) + "/readyToTakeView"));
}

TEST_F(BattlePassWindowTest, PremiumBoughtAtTheStoreMakesThePremiumRewardsReadyAndAFailureKeepsTheOffer) {
  // The store belongs to the running game, so outcomes have to be queued on it before the restart.
  const auto store = SL::GameCoreExtensions::IAPManager(host_->Core())->Store();
  OpenFromHub();
  ASSERT_TRUE(PremiumOfferOpen());
  // The season's features: the energy line stands for either energy feature.
  EXPECT_TRUE(Up(kWindow + "/PremiumPopup/Panel/features/Energy30+Energy40"));
  EXPECT_TRUE(Up(kWindow + "/PremiumPopup/Panel/features/AccountExp10"));
  EXPECT_FALSE(Up(kWindow + "/PremiumPopup/Panel/features/BattleMasterNoAds"));
  EXPECT_TRUE(Up(kWindow + "/PremiumPopup/Panel/noAds/off")) << "adverts are not removed";

  // Decides how the next purchase ends and therefore has to come before the tap. The second
  // purchase queues an outcome of its own.
  store->QueueOutcome(CL::Shop::StoreOutcome::UserCancelled);
  Tap(kWindow + "/PremiumPopup/Panel/buyButton");
  loop_->Step(10);
  // Each loader shown must be matched by one hidden, or the player would be left behind it after
  // cancelling.
  EXPECT_EQ(events_->Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u);
  EXPECT_EQ(events_->Of<SL::Meta::HideProcessingLoaderEvent>().size(), 1u) << "a refusal hides the loader";
  EXPECT_TRUE(PremiumOfferOpen());
  EXPECT_FALSE(Pass().HasBoughtBattlePass());

  store->QueueOutcome(CL::Shop::StoreOutcome::Success);
  Tap(kWindow + "/PremiumPopup/Panel/buyButton");
  ASSERT_TRUE(game_.RunUntil([&] { return Pass().HasBoughtBattlePass(); }));
  loop_->Step(5);
  // Counted from the start of the test: one for the cancelled purchase and one for the successful
  // one.
  EXPECT_EQ(events_->Of<SL::Meta::HideProcessingLoaderEvent>().size(), 2u);
  EXPECT_FALSE(PremiumOfferOpen());
  EXPECT_FALSE(Up(kWindow + "/Panel/buyPremiumButton"));
  EXPECT_TRUE(Up(Cell("Premium", 0) + "/readyToTakeView"));
  // Index 0 is within reach at season level 0, so buying premium makes it ready without any
  // experience.
  Tap(Cell("Premium", 0));
  EXPECT_TRUE(Up(Cell("Premium", 0) + "/takenView"));
  Close();

  Restart();
  EXPECT_TRUE(Pass().HasBoughtBattlePass()) << "premium stays";
  OpenFromHub();
  EXPECT_FALSE(PremiumOfferOpen());
  EXPECT_TRUE(Up(Cell("Premium", 0) + "/takenView"));
}

TEST_F(BattlePassWindowTest, TheNotableRewardPanelShowsTheRewardBeforeItsLevel) {
  OpenFromHub();
  // The panel is driven directly with level numbers here, so no experience has to be earned first.
  BP::RewardNotificationController* notice = Window()->Notice();
  ASSERT_NE(notice, nullptr);
  const std::string panel = kWindow + "/Panel/notice";
  notice->Setup(1);
  const std::string first = Ui().Text(panel + "/name");
  EXPECT_EQ(Ui().Text(panel + "/level"), "1");
  notice->Setup(2);
  EXPECT_EQ(Ui().Text(panel + "/level"), "2");
  EXPECT_EQ(Ui().Text(panel + "/name"), first) << "levels 1 and 2 both show the reward at index 1";
  EXPECT_EQ(first, "Bag of crystals");
}

// One session from the hub, as the player goes: the pass's button and window with its premium offer
// once, a refused purchase, rewards taken as the season fills, a level bought, premium bought at the
// store; then the festival's exchanger used up and its first chest opened; too little gold for the next
// level leads to the shop. A restart keeps the taken rewards, the lowered limits and premium.
TEST_F(BattlePassWindowTest, ASessionThroughThePassAndTheFestivalIsKeptByARestart) {
  const auto store = SL::GameCoreExtensions::IAPManager(host_->Core())->Store();
  EXPECT_EQ(Ui().Text(kHubButton + "/title"), "Season 1");
  EXPECT_EQ(Ui().Text(kHubButton + "/progress/label"), "0/100");
  OpenFromHub();
  ASSERT_TRUE(PremiumOfferOpen()) << "the season's first opening";
  store->QueueOutcome(CL::Shop::StoreOutcome::UserCancelled);
  Tap(kWindow + "/PremiumPopup/Panel/buyButton");
  loop_->Step(10);
  // Compares the two counts with each other: whatever number of loaders was shown, as many have to
  // be hidden.
  EXPECT_EQ(events_->Of<SL::Meta::HideProcessingLoaderEvent>().size(),
            events_->Of<SL::Meta::ShowProcessingLoaderEvent>().size())
      << "a refusal hides the loader";
  EXPECT_TRUE(PremiumOfferOpen()) << "and keeps the offer";
  Tap(kWindow + "/PremiumPopup/Panel/closeButton");
  EXPECT_FALSE(PremiumOfferOpen());

  Tap(Cell("Free", 0));
  EXPECT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>().size(), 1u);
  // A claimed daily quest fills the season, as the hero's kills in a battle do.
  host_->Bus()->PushEvent(CL::DailyQuests::Events::DailyQuestCompletedEvent{"kill", 100});
  loop_->Step(2);
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 1);
  Tap(Cell("Free", 1));
  EXPECT_EQ(events_->Of<CL::Rewards::RewardPopupEvent>().size(), 2u) << "the level's reward in the popup";

  SetHard(50);
  const float marker = Ui().Get(kContent + "/Marker").AnchoredPosition().y;
  Tap(kContent + "/Marker/buyLevelButton");
  Tap(kWindow + "/LevelPopup/Panel/buyButton");
  // One level came from the quest's 100 experience and one was bought, which makes 2. The 50 set
  // just before is spent to the last coin.
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 2);
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::Hard), 0);
  EXPECT_LT(Ui().Get(kContent + "/Marker").AnchoredPosition().y, marker) << "the marker moved down";

  store->QueueOutcome(CL::Shop::StoreOutcome::Success);
  Tap(kWindow + "/Panel/buyPremiumButton");
  ASSERT_TRUE(PremiumOfferOpen());
  Tap(kWindow + "/PremiumPopup/Panel/buyButton");
  ASSERT_TRUE(game_.RunUntil([&] { return Pass().HasBoughtBattlePass(); }));
  loop_->Step(5);
  // The season level is 2, so indexes 0 to 2 are reached. Premium makes earlier levels ready too,
  // not just the current one.
  for (int level = 0; level <= 2; ++level)
    EXPECT_TRUE(Up(Cell("Premium", level) + "/readyToTakeView")) << "every level reached: " << level;
  Tap(Cell("Premium", 0));
  EXPECT_TRUE(Up(Cell("Premium", 0) + "/takenView"));
  Close();

  // The festival's exchanger: three exchanges use up the first offer and open the first chest.
  const std::string festival = Tests::WindowPaths::FestivalAchievementsWindow::kWindow;
  const std::string offer = festival + "/Panel/Exchanger/Offers/Viewport/Content/Offer0";
  const std::string chest = festival + "/Panel/Exchanger/Milestones/Chests/Chest0";
  // Belongs to the game before the restart. The checks at the end fetch the service again for that
  // reason.
  auto& festivals = *Service<CL::Festivals::FestivalManager>();
  Wallet().AddCurrencyAmount(CurrencyType::FestivalCurrency, 200);
  ASSERT_TRUE(Up(Tests::WindowPaths::MainScreen::kFestivalButton));
  Ui().Press(Tests::WindowPaths::MainScreen::kFestivalButton);
  ASSERT_TRUE(game_.RunUntil([&] { return Up(festival + "/Panel"); }));
  loop_->Step(2);
  Tap(festival + "/Panel/Tabs/rewardButton");
  // Taps once more than the offer allows. Three exchanges at 40 each take 120 of the 200 and leave
  // 80; a fourth that went through would leave 40.
  for (int exchange = 0; exchange < 4; ++exchange) Tap(offer + "/getButton");
  EXPECT_EQ(Ui().Text(offer + "/availableCount"), "Left: 0/3");
  EXPECT_EQ(Wallet().GetCurrencyAmount(CurrencyType::FestivalCurrency), 80) << "within the offer's limit";
  Tap(chest + "/getButton");
  EXPECT_EQ(festivals.GetMilestoneRewardStatus("festival_milestone_100"),
            CL::Festivals::RewardStatus::Collected);
  EXPECT_TRUE(Up(chest + "/opened"));
  Ui().Press(festival + "/Panel/closeButton");
  ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(festival); }));

  // Too little gold for the next level: the window gives way to the shop's gold packs.
  SetHard(49);
  // Opened by event, since 49 gold is all this step needs. It is one short of the price, so the
  // level must stay at 2 while the window closes.
  Open(false);
  Tap(kContent + "/Marker/buyLevelButton");
  Tap(kWindow + "/LevelPopup/Panel/buyButton");
  ASSERT_TRUE(game_.RunUntil([&] { return !Ui().Exists(kWindow); }));
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 2);
  ASSERT_FALSE(events_->Of<SL::Meta::Meta_ScreenRequestedEvent>().empty());
  EXPECT_EQ(events_->Of<SL::Meta::Meta_ScreenRequestedEvent>().back().screenData,
            &SL::Meta::ShopMetaScreenData::HardCurrency());

  Restart();
  EXPECT_TRUE(Pass().HasBoughtBattlePass()) << "premium stays";
  EXPECT_EQ(Pass().Processor().SeasonLevel(), 2);
  OpenFromHub();
  EXPECT_FALSE(PremiumOfferOpen());
  // The three rewards taken before the restart, two free and one premium. Premium at index 1 was
  // ready but never tapped, so it must come back as ready and not as taken.
  for (const auto& [row, level] : {std::pair{"Free", 0}, std::pair{"Free", 1}, std::pair{"Premium", 0}})
    EXPECT_TRUE(Up(Cell(row, level) + "/takenView")) << row << level;
  EXPECT_TRUE(Up(Cell("Premium", 1) + "/readyToTakeView"));
  Close();
  EXPECT_EQ(Service<CL::Festivals::FestivalManager>()->GetAvailableExchangeCount("festival_coins"), 0)
      << "the limit stays lowered";
  EXPECT_EQ(Service<CL::Festivals::FestivalManager>()->GetMilestoneRewardStatus("festival_milestone_100"),
            CL::Festivals::RewardStatus::Collected);
}

// ---- the track's pieces over small element trees of their own

std::unique_ptr<Engine::Ui::Element> Build(const nlohmann::json& tree) {
  // Static, so the built-in widgets are registered once and shared by all trees built here.
  static const Engine::Ui::WidgetRegistry registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  return Engine::Ui::BuildElement(tree, registry);
}

nlohmann::json Labelled(const std::string& name) {
  // The extra pair of braces matters: a list of string-and-value pairs becomes a JSON object, and
  // one more level around it makes the array that children and widgets need.
  return {{"name", name}, {"children", {{{"name", "label"}, {"widgets", {{{"type", "Text"}}}}}}}};
}

// Makes rewards numbered from 0 without any service behind them. Season(40) gives the indexes 0 to
// 39, and the returned vector shares ownership of them.
std::vector<std::shared_ptr<BP::Reward>> Season(int levels) {
  std::vector<std::shared_ptr<BP::Reward>> rewards;
  for (int level = 0; level < levels; ++level) {
    auto row = std::make_shared<CL::BattlePass::BattlePassProgressionRewardData>();
    row->_level = level;
    row->_icon = "icon_" + std::to_string(level);
    rewards.push_back(std::make_shared<BP::Reward>(row, nullptr, level));
  }
  return rewards;
}

TEST(BattlePassTrack, ALongerSeasonMakesCellsFromTheFirstAndAShorterOneHidesTheRest) {
  // The row has 30 cells to begin with. Only the first is called "Cell"; the others get names that
  // new cells must not pick up, which tells a copy of the first cell from a copy of the last.
  nlohmann::json row = {{"name", "Row"}, {"children", nlohmann::json::array()}};
  for (int i = 0; i < 30; ++i)
    row["children"].push_back({{"name", i == 0 ? std::string("Cell") : "Authored_" + std::to_string(i)},
                               {"widgets", {{{"type", "Button"}}}},
                               {"children", {{{"name", "rewardIcon"}, {"widgets", {{{"type", "Image"}}}}}}}});
  auto root = Build(row);
  // Works on the tree by reference, so root is declared first and outlives it.
  BP::RewardsRowController controller(*root, BP::BattlePassBundleInfoPopup::FrameSide::Right, {});

  // The cells point at the season's rewards, which the season keeps.
  const auto longer = Season(40);
  controller.Set(longer);
  ASSERT_EQ(controller.RewardViews().size(), 40u) << "10 more cells";
  EXPECT_EQ(root->ChildCount(), 40u);
  for (size_t i = 0; i < 40; ++i) {
    EXPECT_TRUE(controller.RewardViews()[i]->Root().ActiveSelf()) << i;
    EXPECT_EQ(controller.RewardViews()[i]->StoredReward()->Index(), static_cast<int32_t>(i));
  }
  // One of the ten added cells, since the row itself ends at index 29. Its name comes from the
  // first cell with its index appended.
  EXPECT_EQ(controller.RewardViews()[35]->Root().Name(), "Cell_35");

  // Kept in a variable of its own, like the longer season, so the rewards live as long as the
  // cells that point at them.
  const auto shorter = Season(25);
  controller.Set(shorter);
  ASSERT_EQ(controller.RewardViews().size(), 40u) << "cells stay for the row's life";
  // Indexes 0 to 24 stay visible and 25 to 39 are hidden, among them cells the row had from the
  // start.
  for (size_t i = 0; i < 40; ++i) EXPECT_EQ(controller.RewardViews()[i]->Root().ActiveSelf(), i < 25) << i;
}

TEST(BattlePassTrack, TheLevelNumbersRunFromTheFirstToTheLastLevel) {
  auto root = Build(
      {{"name", "Separator"},
       {"children",
        {Labelled("top"), {{"name", "middle"}, {"children", {Labelled("Segment")}}}, Labelled("bottom")}}});
  BP::VerticalSeparator separator(*root, nullptr);
  // Reads a number through the child named "label", which Labelled puts into each piece and which
  // a segment made from the single authored one must have too.
  const auto text = [&](const Engine::Ui::Element& segment) {
    return segment.Find("label")->Get<Engine::Ui::Text>()->Value();
  };

  separator.Set(30);
  EXPECT_EQ(text(*root->Find("top")), "1");
  EXPECT_EQ(text(*root->Find("bottom")), "30");
  // 30 levels without the first and the last leave 28, all grown from one segment in the tree.
  ASSERT_EQ(separator.MiddleSegments().size(), 28u);
  for (int n = 2; n <= 29; ++n) {
    EXPECT_TRUE(separator.MiddleSegments()[n - 2]->ActiveSelf());
    EXPECT_EQ(text(*separator.MiddleSegments()[n - 2]), std::to_string(n));
  }
  EXPECT_TRUE(root->Find("middle")->ActiveSelf());

  // The 28 segments remain after shrinking; five levels need three of them, so indexes 0 to 2 show
  // 2, 3 and 4.
  separator.Set(5);
  for (size_t i = 0; i < separator.MiddleSegments().size(); ++i)
    EXPECT_EQ(separator.MiddleSegments()[i]->ActiveSelf(), i < 3) << "2 to 4 only: " << i;

  // The smallest season with separate ends: 2 - 2 = 0 numbers lie between, so the whole middle
  // part is switched off while top and bottom still show 1 and 2.
  separator.Set(2);
  EXPECT_FALSE(root->Find("middle")->ActiveSelf()) << "only the first and the last level";
  EXPECT_EQ(text(*root->Find("top")), "1");
  EXPECT_EQ(text(*root->Find("bottom")), "2");
}

}  // namespace
}  // namespace TW::RH::Tests::BattlePass
