// The packed game, headless, as a player meets the hub: a fresh start lands in it with the session's
// chapter and the upper panel; Play takes the hero to the session's stage; every end of a stage (the
// results closed, the pause window left, a defeat) brings the hub back; a restart from the saves lands in it
// again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Chapters/ChaptersManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/Shop/ShopManager.h"
#include "CoreLogic/TimeManagement/Timestamp.h"
#include "Engine/Ui/ScrollArea.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCoreExtensions.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/Hub/MainMetaScreen.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"
#include "ScenicLogic/Meta/ShopScreen/PackScrollView.h"
#include "ScenicLogic/Meta/ShopScreen/ShopScreen.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hub {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;

constexpr const char* kFinishWindow = Tests::WindowPaths::FinishBattleWindow::kWindow;

class PlayedHub : public ::testing::Test {
 protected:
  PlayedHub() : game_(4242), host_(&game_.Host()), loop_(&game_.Loop()) {}

  // The player quits; the next start reads what was saved.
  void Restart() {
    game_.Restart();
    host_ = &game_.Host();
    loop_ = &game_.Loop();
  }

  std::function<void()> Step() {
    return [this] { loop_->Step(); };
  }
  bool RunUntil(const std::function<bool()>& done) { return game_.RunUntil(done, 900); }
  [[nodiscard]] std::shared_ptr<CL::BattleLogic::BattleManager> Battle() const {
    return SL::GameCoreExtensions::BattleManager(host_->Core());
  }
  [[nodiscard]] bool InHubAlone() {
    return host_->World().FindScene("Hub") != nullptr && host_->World().FindScene("Core") == nullptr &&
           host_->World().FindScene("Core_ResourceManagement_Chapter_1") == nullptr;
  }
  [[nodiscard]] bool Up(const std::string& path) const {
    const TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
    return ui.Exists(path) && ui.IsActive(path);
  }
  // Closes the results by a tap, or by their close button when they offer loot for an advert.
  bool CloseResults() {
    TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
    const std::string window = kFinishWindow;
    if (!RunUntil([&] { return Up(window); })) return false;
    return RunUntil([&] {
      for (const std::string control : {"/FinishView/background", "/FinishView/buttons/close"}) {
        if (!ui.IsActive(window + control) || !ui.Interactable(window + control)) continue;
        ui.Press(window + control);
        return true;
      }
      return false;
    });
  }

  HeadlessGame game_;
  SL::GameHost* host_;
  TW::RH::Engine::TestLoop* loop_;
};

TEST_F(PlayedHub, AFreshStartLandsInTheHubWithTheSessionsChapterAndTheUpperPanel) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  EXPECT_TRUE(InHubAlone()) << "no battle scene before Play";
  const auto provider = CL::Container::GlobalServiceProvider::GetProvider();
  const auto chapters = provider->GetService<CL::Chapters::ChaptersManager>();
  ASSERT_EQ(chapters->CurrentChapter(), "chapter_1");
  ASSERT_TRUE(Battle()->HasSavedSession()) << "the prepared session is saved before Play";
  loop_->Step(10);

  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kChapterBannerTitle), "1. Whispering Forest");
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kChapterStages),
            "Stages passed: 0/" + std::to_string(chapters->GetChapterStagesCount("chapter_1")));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kPlay), "Play");
  const auto wallet = provider->GetService<CL::Currency::CurrencyManager>();
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelSoftAmount),
            CL::Currency::CurrencyManager::ConvertCurrency(
                wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft)));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelHardAmount),
            CL::Currency::CurrencyManager::ConvertCurrency(
                wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Hard)));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyAmount), "20/20");
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kUpperPanelEnergyTimer))
      << "a full meter has no countdown";
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelLevelValue), "1");
  // The main page is the hub's first page, enabled and selected from the start.
  const auto* main = host_->World().FindObjectOfType<SL::Meta::Hub::MainMetaScreen>();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->ScreenIsEnabled());
  EXPECT_TRUE(main->ScreenIsSelected());
}

// The bar's windows (shop, daily quests, achievements) and the inventory are stand-ins
// today: their buttons are locked and a press raises nothing. The talents window is built: its side
// button opens it over the hub.
TEST_F(PlayedHub, TheChapterRowShowsBothChaptersSelectsTheSessionsAndShowsTheLockedMessageForTheSecond) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(5);
  auto* hub = host_->World().FindObjectOfType<SL::Meta::Hub::HubController>();
  ASSERT_NE(hub, nullptr);
  auto* row = hub->ChapterRow();
  ASSERT_NE(row, nullptr);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string views = "MainScreen/Chapter/Row/Viewport/Content/";
  EXPECT_EQ(row->SelectedViewChapterId(), std::optional<std::string>("chapter_1"));
  EXPECT_TRUE(ui.IsActive(views + "Chapter0/Available"));
  EXPECT_FALSE(ui.IsActive(views + "Chapter0/Available/Locked")) << "the first chapter is open";
  EXPECT_TRUE(ui.IsActive(views + "Chapter1/Available/Locked")) << "the second is locked";
  EXPECT_EQ(ui.Text(views + "Chapter0/Available/Description"), "Bats and spiders guard the old forest road.");
  EXPECT_TRUE(ui.IsActive(Tests::WindowPaths::MainScreen::kPlay));
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kLocked));

  row->SelectChapterViewInstantly("chapter_2");
  loop_->Step(30);
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kPlay)) << "a locked chapter cannot be played";
  EXPECT_TRUE(ui.IsActive(Tests::WindowPaths::MainScreen::kLocked));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kLocked), "Complete chapter 1 to open")
      << "formatted with the chapter before";
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kChapterBannerTitle), "2. Sunken Sands");

  // A drag away drops the selection and the banner shrinks away; the snap brings a selection back.
  auto* scroll = row->ScrollRect();
  ASSERT_NE(scroll, nullptr);
  scroll->SetHorizontalNormalizedPosition(0.5f);
  EXPECT_FALSE(row->SelectedViewChapterId().has_value());
  loop_->Step(30);
  EXPECT_LT(ui.Get(Tests::WindowPaths::MainScreen::kChapterBanner).LocalScale().x, 0.01f);
  row->OnDragEnd();
  loop_->Step(30);
  EXPECT_TRUE(row->SelectedViewChapterId().has_value()) << "a snap always ends in a selection";
  EXPECT_GT(ui.Get(Tests::WindowPaths::MainScreen::kChapterBanner).LocalScale().x, 0.99f)
      << "reselected: the banner is back";
}

TEST_F(PlayedHub, NoHubButtonIsLockedAndTheTalentsButtonOpensItsWindow) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(10);
  const auto* hub = FindHub(*host_);
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->LockedButtons(), std::vector<std::string>{}) << "every window the hub leads to is built";
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  EventRecorder<SL::Meta::Meta_ScreenRequestedEvent, SL::Battle::BattleShowWindowEvent> requests(
      *host_->Bus());
  EXPECT_FALSE(ui.Interactable(Tests::WindowPaths::MainScreen::kBottomBarMain))
      << "the open slot takes no click";
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kBottomBarMainLock)) << "but it is not locked";

  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kSideButtonsTalentsLock));
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kSideButtonsTalents));
  ASSERT_EQ(requests.Of<SL::Meta::Meta_ScreenRequestedEvent>().size(), 1u);
  EXPECT_EQ(requests.Of<SL::Meta::Meta_ScreenRequestedEvent>()[0].screenData,
            &SL::Meta::TalentsMetaScreenData::Default());
  ASSERT_TRUE(RunUntil([&] { return Up(Tests::WindowPaths::TalentsWindow::kWindow); }))
      << "the talents window never opened";
  loop_->Step(30);

  // A request for the shop (too little gold) closes the talents and opens the hub's shop page at its coin
  // packs, never the shop window; one for the main page closes the page.
  host_->Bus()->PushEvent(SL::Meta::Meta_ScreenRequestedEvent{&SL::Meta::ShopMetaScreenData::HardCurrency()});
  const auto* shop = host_->World().FindObjectOfType<SL::Meta::ShopScreen::ShopScreen>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(shop->ScreenIsEnabled() && shop->ScreenIsSelected());
  ASSERT_NE(shop->PackScroll(), nullptr);
  EXPECT_EQ(shop->PackScroll()->State(), SL::Meta::ShopMetaScreenData::ShopShowState::HardCurrency);
  EXPECT_TRUE(RunUntil([&] { return !Up(Tests::WindowPaths::TalentsWindow::kWindow); }));
  loop_->Step(30);
  EXPECT_FALSE(ui.Exists(Tests::WindowPaths::LootBoxShopWindow::kWindow) &&
               Up(Tests::WindowPaths::LootBoxShopWindow::kWindow));
  host_->Bus()->PushEvent(SL::Meta::Meta_ScreenRequestedEvent{&SL::Meta::MainMetaScreenData::Default()});
  EXPECT_FALSE(shop->ScreenIsEnabled()) << "the main page's request closes it";
  const auto* main = host_->World().FindObjectOfType<SL::Meta::Hub::MainMetaScreen>();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->ScreenIsEnabled() && main->ScreenIsSelected());
}

// Short of crystals, the talents' price opens the shop page, which closes the talents window; the page's
// close is the way back, and the talents window comes back with it.
TEST_F(PlayedHub, TheShopPageOpenedFromTheTalentsPriceGivesTheTalentsWindowBackWhenItCloses) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(10);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const auto wallet =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Currency::CurrencyManager>();
  ASSERT_EQ(wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft), 0) << "a fresh wallet pays nothing";
  auto* shop = host_->World().FindObjectOfType<SL::Meta::ShopScreen::ShopScreen>();
  ASSERT_NE(shop, nullptr);
  const std::string talents = Tests::WindowPaths::TalentsWindow::kWindow;
  const std::string upgrade = talents + "/Panel/Talents/UpgradePanel/upgradeButton";
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kSideButtonsTalents));
  ASSERT_TRUE(RunUntil([&] { return Up(talents) && ui.Interactable(upgrade); }));
  loop_->Step(30);
  ASSERT_TRUE(ui.Click(upgrade));
  ASSERT_TRUE(RunUntil([&] { return shop->ScreenIsEnabled() && !Up(talents); })) << "the price's detour";
  loop_->Step(30);
  ASSERT_TRUE(ui.Click("LootBoxShopWindow/Panel/closeButton"));
  EXPECT_TRUE(RunUntil([&] { return Up(talents); })) << "back from the shop, the talents are up again";
  EXPECT_FALSE(shop->ScreenIsEnabled());
}

// The bottom bar's shop cell opens the shop page over the main page, with every section it can fill in its
// pack scroll (the crystal packs at level 1 too), the bar's Shop slot selected; the page's close button
// brings the main page back.
TEST_F(PlayedHub, TheBarsShopCellOpensTheShopPageWithItsPackScrollAndItsCloseGoesBackToMain) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(10);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  auto* shop = host_->World().FindObjectOfType<SL::Meta::ShopScreen::ShopScreen>();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->ScreenIsEnabled()) << "closed at start";
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kBottomBarShop));
  ASSERT_TRUE(shop->ScreenIsEnabled() && shop->ScreenIsSelected());
  loop_->Step(30);
  const std::string content = "LootBoxShopWindow/Panel/Scroll/Viewport/Content";
  EXPECT_TRUE(ui.IsActive(content + "/cristalRect")) << "the crystal packs sell from level 1";
  EXPECT_FALSE(ui.IsActive(content + "/empty")) << "the page never says nothing is on sale";
  const auto* bar = FindHub(*host_)->BottomBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->SelectedButtonType(), SL::Meta::ScreenType::Shop);
  const auto* main = host_->World().FindObjectOfType<SL::Meta::Hub::MainMetaScreen>();
  EXPECT_TRUE(main->ScreenIsEnabled() && !main->ScreenIsSelected()) << "under the page, with the bar";
  EXPECT_FALSE(Up(Tests::WindowPaths::LootBoxShopWindow::kWindow)) << "the page, not the window";

  ASSERT_TRUE(ui.Click("LootBoxShopWindow/Panel/closeButton"));
  EXPECT_FALSE(shop->ScreenIsEnabled());
  EXPECT_TRUE(main->ScreenIsSelected());
  loop_->Step(30);
  EXPECT_EQ(bar->SelectedButtonType(), SL::Meta::ScreenType::Main);

  // The back key closes the open page, and on the main page is the quit hint's again.
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kBottomBarShop));
  loop_->Step(30);
  ASSERT_TRUE(shop->ScreenIsEnabled());
  ui.PressBack();
  loop_->Step(2);
  EXPECT_FALSE(shop->ScreenIsEnabled());
}

// Bought from the shop page, the no-ads section goes, and the page's close button still closes it.
TEST_F(PlayedHub, AfterTheNoAdsPurchaseTheShopPagesCloseButtonStillClosesIt) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  Battle()->Progression()->SetLevel(3);
  loop_->Step(10);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kBottomBarShop));
  loop_->Step(30);
  const std::string noAds = "LootBoxShopWindow/Panel/Scroll/Viewport/Content/noAdsRect/NoAds";
  ASSERT_TRUE(Up(noAds + "/content")) << "offered from level 3";
  ASSERT_TRUE(ui.Click(noAds + "/content/buy"));
  ASSERT_TRUE(RunUntil([&] { return !Up(noAds); })) << "bought, the section goes";
  loop_->Step(60);  // the processing loader fades away
  auto* shop = host_->World().FindObjectOfType<SL::Meta::ShopScreen::ShopScreen>();
  ASSERT_TRUE(shop->ScreenIsEnabled());
  ASSERT_TRUE(ui.TakesPointer("LootBoxShopWindow/Panel/closeButton")) << "nothing lies over the close button";
  ASSERT_TRUE(ui.Click("LootBoxShopWindow/Panel/closeButton"));
  EXPECT_FALSE(shop->ScreenIsEnabled());
}

// The bar's shop cell counts the chests ready to open (free openings and keys held), refreshed every second.
TEST_F(PlayedHub, TheShopCellCountsThePacksReadyToOpenAndTheAchievementsCellOpensItsWindow) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(10);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const auto shop = CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Shop::ShopManager>();
  ASSERT_NE(shop, nullptr);
  const int32_t before = shop->TotalPackAvailableForPurchase();
  shop->AddChestKey(CL::Shop::ChestKeyType::Old, 3);
  ASSERT_EQ(shop->TotalPackAvailableForPurchase(), before + 3);
  loop_->Step(70);
  EXPECT_TRUE(Up(Tests::WindowPaths::MainScreen::kBottomBarShopBadge));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kBottomBarShopBadgeCount), std::to_string(before + 3));

  EventRecorder<SL::Battle::BattleShowWindowEvent> shown(*host_->Bus());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kBottomBarTalents));
  ASSERT_EQ(shown.Of<SL::Battle::BattleShowWindowEvent>().size(), 1u)
      << "one request, from the cell's controller";
  EXPECT_TRUE(shown.Of<SL::Battle::BattleShowWindowEvent>()[0].CloseActive);
  EXPECT_TRUE(RunUntil([&] { return Up(Tests::WindowPaths::AchievementsWindow::kWindow); }))
      << "the achievements never opened";
}

TEST_F(PlayedHub, PlayStartsTheStageAndClosingTheResultsBringsTheHubWhosePlayStartsTheNextStage) {
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  EXPECT_EQ(host_->World().FindScene("Hub"), nullptr) << "the hub makes way for the battle";
  ASSERT_NE(Battle()->CurrentStageData(), nullptr);
  EXPECT_EQ(Battle()->CurrentStageData()->StageData.ID, 1);
  loop_->Step(120);

  Battle()->CompleteStage();
  ASSERT_TRUE(CloseResults()) << "the results never came, or never closed";
  ASSERT_TRUE(WaitForHub(*host_, Step())) << "closing the results leads back to the hub";
  EXPECT_TRUE(InHubAlone());
  EXPECT_EQ(Battle()->CurrentStageData()->StageData.ID, 2) << "the session moved on to its next stage";
  loop_->Step(30);
  EXPECT_EQ(TW::RH::Engine::Ui::UiTestDriver(host_->Ui())
                .Text(Tests::WindowPaths::MainScreen::kChapterStages)
                .substr(0, 17),
            "Stages passed: 1/");

  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  EXPECT_EQ(Battle()->CurrentStageData()->StageData.ID, 2);
  EXPECT_NE(host_->World().FindScene("Core"), nullptr);
}

// chapter_1 has three stages, the first one played too: its card, the results and the stages passed all
// count three, and a save holding more passed stages than the chapter has shows them all passed.
TEST_F(PlayedHub, TheChapterCardTheResultsAndTheStagesPassedCountTheSameStages) {
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  const std::string card = Tests::WindowPaths::MainScreen::kChapterRowViewportContentChapter0AvailableLength;
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(5);
  EXPECT_EQ(ui.Text(card), "Stages: 3");
  for (int stage = 1; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    ASSERT_TRUE(PlayFromHub(*host_, Step()));
    ASSERT_EQ(Battle()->CurrentStageData()->StageData.ID, stage);
    // At once: the hero's spot on a later stage lies in reach of windows that would cover the results.
    loop_->Step(2);
    Battle()->CompleteStage();
    ASSERT_TRUE(RunUntil([&] { return Up(kFinishWindow); }));
    EXPECT_EQ(ui.Text(std::string(kFinishWindow) + "/FinishView/statistic/stage"), std::to_string(stage));
    // The account's level-up view may come first: a tap passes it.
    const std::string levelUp = std::string(kFinishWindow) + "/AccountLevelUp/background";
    if (game_.RunUntil([&] { return Up(levelUp) && ui.Interactable(levelUp); }, 240)) ui.Press(levelUp);
    ASSERT_TRUE(CloseResults());
    ASSERT_TRUE(WaitForHub(*host_, Step()));
    loop_->Step(30);
    EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kChapterStages),
              "Stages passed: " + std::to_string(stage) + "/3");
    EXPECT_EQ(ui.Text(card), "Stages: 3");
  }
  CL::Container::GlobalServiceProvider::GetProvider()
      ->GetService<CL::Chapters::ChaptersManager>()
      ->ChapterPassedToStage("chapter_1", 5);
  Restart();
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(30);
  EXPECT_EQ(
      TW::RH::Engine::Ui::UiTestDriver(host_->Ui()).Text(Tests::WindowPaths::MainScreen::kChapterStages),
      "Stages passed: 3/3");
}

// The shop cell's colour badge follows the level the session holds, in the hub it comes back to and after
// a restart, not only once a battle raises it: the chests unlock at level 2 and the first opens for nothing.
TEST_F(PlayedHub, TheShopCellsColourBadgeShowsForTheSessionsLevelWhenTheHubComesBack) {
  const std::string badge = Tests::WindowPaths::MainScreen::kBottomBarShopColourBadge;
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(5);
  EXPECT_FALSE(Up(badge)) << "level 1: nothing unlocked";
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  // The session's level as the saves hold it, with no level-up on the way.
  Battle()->State()->ProgressionState->level = 3;
  loop_->Step(2);
  Battle()->CompleteStage();
  ASSERT_TRUE(CloseResults());
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(5);
  EXPECT_TRUE(Up(badge)) << "back in the hub at level " << Battle()->ProgressionLevel();
  Restart();
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(5);
  EXPECT_TRUE(Up(badge)) << "after a restart, at level " << Battle()->ProgressionLevel();
}

TEST_F(PlayedHub, LeavingFromThePauseWindowShowsTheResultsThenTheHub) {
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  loop_->Step(120);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::BattleHud::kPauseButton));
  ASSERT_TRUE(RunUntil([&] { return Up(Tests::WindowPaths::PauseWindow::kWindow); }));
  ASSERT_TRUE(RunUntil([&] { return ui.Interactable(Tests::WindowPaths::PauseWindow::kPanelExitButton); }));
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::PauseWindow::kPanelExitButton));
  ASSERT_TRUE(RunUntil([&] { return ui.IsActive(Tests::WindowPaths::PauseWindow::kPanelExitPanel); }));
  ASSERT_TRUE(ui.Click(Tests::WindowPaths::PauseWindow::kPanelExitPanelOkButton));
  ASSERT_TRUE(CloseResults()) << "leaving shows the results first";
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  EXPECT_TRUE(InHubAlone());
  ASSERT_TRUE(PlayFromHub(*host_, Step())) << "the new run starts from the hub";
  EXPECT_EQ(Battle()->CurrentStageData()->StageData.ID, 1);
}

// The first death offers no revive, so the fall ends the run at once: the hub comes back and its Play
// starts a new run on the stage the chapter has reached.
TEST_F(PlayedHub, ADefeatOnTheStageEndsTheRunAndBringsTheHubWhosePlayContinuesTheChapter) {
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  loop_->Step(120);
  Battle()->CompleteStage();
  ASSERT_TRUE(CloseResults());
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  ASSERT_EQ(Battle()->CurrentStageData()->StageData.ID, 2);
  loop_->Step(120);

  auto* root = host_->World().FindObjectOfType<SL::Battle::BattleController>();
  ASSERT_NE(root, nullptr);
  ASSERT_NE(root->PlayerController(), nullptr);
  root->PlayerController()->Kill();
  ASSERT_TRUE(WaitForHub(*host_, Step())) << "the defeat leads back to the hub";
  EXPECT_TRUE(InHubAlone());
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  EXPECT_EQ(Battle()->CurrentStageData()->StageData.ID, 2) << "the stage the chapter has reached";
  ASSERT_NE(Battle()->Player(), nullptr);
  ASSERT_NE(Battle()->Player()->HealthCharacteristic(), nullptr);
  EXPECT_TRUE(Battle()->Player()->HealthCharacteristic()->IsAlive()) << "a new run, with a new hero";
  EXPECT_EQ(Battle()->ProgressionLevel(), 1);
}

TEST_F(PlayedHub, TheEnergyCountdownShowsBelowTheCapCountsDownAndGoesWhenTheMeterIsFull) {
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  const auto energy =
      CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Energy::EnergyManager>();
  ASSERT_EQ(energy->CalculateMaxEnergy(), 20);
  const int64_t now = loop_->WallClock().NowMilliseconds();
  energy->SetEnergy(19);
  energy->SetRenewTime(CL::TimeManagement::Timestamp(now + 65'000));
  loop_->Step(30);
  TW::RH::Engine::Ui::UiTestDriver ui(host_->Ui());
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyAmount), "19/20");
  ASSERT_TRUE(ui.IsActive(Tests::WindowPaths::MainScreen::kUpperPanelEnergyTimer));
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyTimer), "01:05");
  loop_->WallClock().Set(now + 63'200);
  loop_->Step(30);
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyTimer), "00:02") << "it counts down";
  loop_->WallClock().Set(now + 65'100);
  loop_->Step(30);
  EXPECT_EQ(energy->Energy(), 20) << "the point came due in the hub";
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kUpperPanelEnergyAmount), "20/20");
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kUpperPanelEnergyTimer));
}

TEST_F(PlayedHub, ARestartFromTheSavesLandsInTheHubWithTheSameWalletAndStage) {
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  loop_->Step(120);
  Battle()->CompleteStage();
  ASSERT_TRUE(CloseResults());
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  loop_->Step(30);
  const std::string soft = TW::RH::Engine::Ui::UiTestDriver(host_->Ui())
                               .Text(Tests::WindowPaths::MainScreen::kUpperPanelSoftAmount);

  Restart();
  ASSERT_TRUE(WaitForHub(*host_, Step()));
  EXPECT_TRUE(InHubAlone());
  loop_->Step(30);
  EXPECT_EQ(TW::RH::Engine::Ui::UiTestDriver(host_->Ui())
                .Text(Tests::WindowPaths::MainScreen::kUpperPanelSoftAmount),
            soft);
  ASSERT_TRUE(PlayFromHub(*host_, Step()));
  EXPECT_EQ(Battle()->CurrentStageData()->StageData.ID, 2) << "the saved session's stage";
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
