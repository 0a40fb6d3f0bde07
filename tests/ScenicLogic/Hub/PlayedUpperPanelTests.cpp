// The hub's upper panel and main page as a player meets them, headless: currency flying to its counter,
// which waits for it; the energy counter's spend and bought animations; the side buttons' count badges;
// the bar's cells that open a window of their own; the chapter pictures; and the texts that follow a
// language change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Currency/CurrencyManager.h"
#include "CoreLogic/Energy/EnergyManager.h"
#include "CoreLogic/Equipment/EquipmentManager.h"
#include "CoreLogic/Inventory/InventoryManager.h"
#include "CoreLogic/Talents/TalentManager.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Meta/ChapterSelectWindow/ChapterViewsScrollRectController.h"
#include "ScenicLogic/Meta/Hub/HubController.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/UI/IconFlight.h"
#include "ScenicLogic/UI/Events/UIEvents.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hub {
namespace {
namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using TW::RH::Engine::Ui::UiTestDriver;

constexpr const char* kPanel = Tests::WindowPaths::MainScreen::kUpperPanel;

// Each test builds its own headless game and starts from a loaded hub, so currency, language or
// time scale changed by one test can't reach the next. The tests read the screen by object path
// through UiTestDriver and act through the services, the event bus or the hub.
class PlayedUpperPanel : public ::testing::Test {
 protected:
  PlayedUpperPanel() : game_(777), host_(&game_.Host()), loop_(&game_.Loop()) {}

  void SetUp() override {
    // The wait is handed a step function, so the fixture's own loop drives the loading. A fatal
    // failure here or below ends SetUp, and gtest then skips the test body, so the tests may use
    // hub_ without checking it.
    ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
    loop_->Step(10);
    hub_ = FindHub(*host_);
    ASSERT_NE(hub_, nullptr);
  }
  // The flying copies of a counter's icon that are in the air now.
  [[nodiscard]] int IconsInFlight(const std::string& counter) const {
    int flying = 0;
    // Copies are told from the template by name: "FlyIcon" alone is the template and is left out,
    // while a longer name with that prefix is a copy. Landed copies stay as inactive children, so
    // the active check is what limits the count to icons in the air.
    for (const auto& child : UiTestDriver(host_->Ui()).Get(counter).Children())
      if (child->Name().starts_with("FlyIcon") && child->Name() != "FlyIcon" && child->ActiveSelf()) ++flying;
    return flying;
  }
  // Counts direct children only and, unlike the count above, doesn't leave out a child whose name
  // equals the prefix.
  [[nodiscard]] int ActiveChildren(const std::string& parent, const std::string& prefix) const {
    int active = 0;
    for (const auto& child : UiTestDriver(host_->Ui()).Get(parent).Children())
      if (child->Name().starts_with(prefix) && child->ActiveSelf()) ++active;
    return active;
  }

  // game_ must stay declared first: members are initialised in declaration order, and the two
  // pointers below are taken from it and stay valid only as long as it lives.
  HeadlessGame game_;
  SL::GameHost* host_;
  TW::RH::Engine::TestLoop* loop_;
  SL::Meta::Hub::HubController* hub_ = nullptr;
};

TEST_F(PlayedUpperPanel, AGainFliesTenToNineteenIconsToItsCounterWhichCountsOnlyAfterThem) {
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  UiTestDriver ui(host_->Ui());
  const std::string soft = std::string(kPanel) + "/Soft";
  const std::string hard = std::string(kPanel) + "/Hard";
  // Text and landing point are both read before the gain, because the checks below compare against
  // the state before any icon moved.
  const std::string before = ui.Text(soft + "/Amount");
  const auto landing = SL::Meta::UI::WorldPosition(ui.Get(soft + "/FlyIcon"));

  // The wallet holds the new amount from here on. The event, which carries the point the icons
  // start from, launches the flight, and only the shown text lags behind.
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, 500);
  host_->Bus()->PushEvent(SL::UI::Events::Currency_AddSoftAnimationEvent{{640.0f, 360.0f, 0.0f}});
  loop_->Step();
  // Kept for the pool check below, which needs to know how many copies the first gain left behind.
  const int flying = IconsInFlight(soft);
  EXPECT_GE(flying, 10);
  EXPECT_LE(flying, 19);
  EXPECT_EQ(IconsInFlight(hard), 0) << "a soft gain moves no other counter's icons";
  loop_->Advance(0.9);
  EXPECT_EQ(ui.Text(soft + "/Amount"), before) << "the count waits while the icons fly";
  loop_->Advance(2.5);
  EXPECT_EQ(ui.Text(soft + "/Amount"), CL::Currency::CurrencyManager::ConvertCurrency(
                                           wallet->GetCurrencyAmount(CL::Currency::CurrencyType::Soft)));
  EXPECT_EQ(IconsInFlight(soft), 0) << "every icon landed and went out";
  // Landed copies are switched off but not moved back, so their final positions can still be
  // compared with the template's.
  for (const auto& child : ui.Get(soft).Children())
    if (child->Name().starts_with("FlyIcon") && child->Name() != "FlyIcon") {
      const auto at = SL::Meta::UI::WorldPosition(*child);
      EXPECT_NEAR(at.x, landing.x, 0.01f) << child->Name();
      EXPECT_NEAR(at.y, landing.y, 0.01f) << child->Name();
    }

  // The pool is reused: a second gain makes no copies while enough icons are idle.
  const size_t children = ui.Get(soft).Children().size();
  host_->Bus()->PushEvent(SL::UI::Events::Currency_AddSoftAnimationEvent{{100.0f, 100.0f, 0.0f}});
  loop_->Step();
  // Example: if 12 icons flew first, 12 idle copies exist, and a second gain of at most 19 may add
  // no more than 7 children. Adding 19 before subtracting keeps the unsigned sum from wrapping.
  EXPECT_LE(ui.Get(soft).Children().size(), children + 19 - static_cast<size_t>(flying));
  // Lets the second soft flight finish, otherwise its icons would still be counted in the zero
  // check after the hard gain.
  loop_->Advance(3.0);

  host_->Bus()->PushEvent(SL::UI::Events::Currency_AddHardAnimationEvent{{640.0f, 360.0f, 0.0f}});
  loop_->Step();
  EXPECT_GE(IconsInFlight(hard), 10) << "a hard gain flies to the gems";
  EXPECT_EQ(IconsInFlight(soft), 0);
}

TEST_F(PlayedUpperPanel, IconsFlyOnRealTimeSoAPausedGameStillShowsThemLand) {
  // With the scale at zero game time stands still, so a flight driven by it would never end and
  // the last check would fail.
  host_->World().GetTime().SetTimeScale(0.0f);
  host_->Bus()->PushEvent(SL::UI::Events::Currency_AddSoftAnimationEvent{{640.0f, 360.0f, 0.0f}});
  loop_->Step();
  // Without this check the zero at the end would also pass if no icon had ever started.
  EXPECT_GT(IconsInFlight(std::string(kPanel) + "/Soft"), 0);
  loop_->Advance(2.0);  // at most 0.5 + 0.5 + 0.4 + 0.5 s
  EXPECT_EQ(IconsInFlight(std::string(kPanel) + "/Soft"), 0);
}

TEST_F(PlayedUpperPanel, TheEnergyCounterDropsWhenEnergyIsSpentAndFliesTheBoughtPoints) {
  const auto energy = Service<CL::Energy::EnergyManager>();
  UiTestDriver ui(host_->Ui());
  const std::string spend = std::string(kPanel) + "/Energy/Spend";
  ASSERT_FALSE(ui.IsActive(spend));
  // Read before the signal, since the object stays where the drop ends and its start can't be
  // recovered afterwards.
  const float startY = SL::Meta::UI::WorldPosition(ui.Get(spend)).y;
  const float screenHeight = SL::Meta::UI::RootOf(ui.Get(spend)).Size().y;
  int called = 0;
  host_->World().GetTime().SetTimeScale(0.0f);  // real time: a paused game still shows it
  // The signal is raised directly, so no energy is really spent. Its argument is a callback for
  // the listener to run, and the counter shows that it ran exactly once.
  energy->OnSpendEnergy().Emit([&called] { ++called; });
  loop_->Step();
  EXPECT_TRUE(ui.IsActive(spend));
  loop_->Advance(0.6);
  EXPECT_EQ(called, 1) << "the callback runs once the drop ends";
  // The drop is a tenth of the root's height: on a root 720 units high it ends 72 below the start.
  EXPECT_NEAR(SL::Meta::UI::WorldPosition(ui.Get(spend)).y, startY - screenHeight / 10.0f, 0.01f);
  EXPECT_TRUE(ui.IsActive(spend)) << "it stays where it ended";
  // The bought points fly on game time, so at scale zero they would never land.
  host_->World().GetTime().SetTimeScale(1.0f);

  // Bought points fly as many icons as were bought, up to the three authored; on game time.
  const std::string counter = std::string(kPanel) + "/Energy";
  const auto landing = SL::Meta::UI::WorldPosition(ui.Get(counter + "/Icon"));
  energy->OnBoughtEnergyForHard().Emit(2);
  loop_->Step();
  EXPECT_EQ(ActiveChildren(counter, "Fly"), 2);
  loop_->Advance(2.5);
  EXPECT_EQ(ActiveChildren(counter, "Fly"), 0);
  const auto at = SL::Meta::UI::WorldPosition(ui.Get(counter + "/Fly0"));
  EXPECT_NEAR(at.x, landing.x, 0.01f) << "they land on the counter's icon";
  EXPECT_NEAR(at.y, landing.y, 0.01f);
  // The first two icons have already gone out, so the three counted next all belong to this
  // purchase: 25 points are capped at three.
  energy->OnBoughtEnergyForAds().Emit(25);
  loop_->Step();
  EXPECT_EQ(ActiveChildren(counter, "Fly"), 3) << "no more icons than authored";
}

TEST_F(PlayedUpperPanel, TheSideButtonsCountWhatCanBeUpgradedNow) {
  UiTestDriver ui(host_->Ui());
  const auto talents = Service<CL::Talents::TalentManager>();
  const auto wallet = Service<CL::Currency::CurrencyManager>();
  ASSERT_NE(talents, nullptr);
  const int64_t price = talents->CurrencyCost();
  const auto currency = talents->CurrencyType();
  const int64_t held = wallet->GetCurrencyAmount(currency);
  ASSERT_GT(price, 0);
  // Leaves the wallet at exactly price - 1 from any start. With a price of 100, holding 500 spends
  // 401 and holding 40 adds 59, both giving 99; holding 99 already needs neither branch.
  if (held >= price)
    ASSERT_TRUE(wallet->TryToSpendCurrency(currency, held - price + 1));
  else if (held < price - 1)
    wallet->AddCurrencyAmount(currency, price - 1 - held);
  loop_->Advance(0.5);
  EXPECT_FALSE(ui.IsActive(Tests::WindowPaths::MainScreen::kSideButtonsTalentsBadge))
      << "one coin short of the next talent";
  // One coin brings the wallet to exactly the price, so this checks that the badge counts an equal
  // amount as enough.
  wallet->AddCurrencyAmount(currency, 1);
  loop_->Advance(0.5);
  EXPECT_TRUE(ui.IsActive(Tests::WindowPaths::MainScreen::kSideButtonsTalentsBadge))
      << "the wallet pays the next talent";

  const auto inventory = Service<CL::Inventory::InventoryManager>();
  const auto equipment = Service<CL::Equipment::EquipmentManager>();
  wallet->AddCurrencyAmount(CL::Currency::CurrencyType::Soft, 1'000'000);
  loop_->Advance(0.5);
  // The expected number is computed from the live managers after the money is added, so the test
  // doesn't depend on the starting items. At zero the badge must be hidden, and its text isn't
  // read.
  const int32_t count = SL::Meta::ScrollPanel::InventoryButton::UpgradableCount(*inventory, *equipment);
  EXPECT_EQ(ui.IsActive(Tests::WindowPaths::MainScreen::kSideButtonsInventoryBadge), count > 0);
  if (count > 0) {
    EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kSideButtonsInventoryBadgeCount),
              std::to_string(count));
  }
}

TEST_F(PlayedUpperPanel, BarCellsThatOpenAWindowOfTheirOwnDoNotAlsoOpenTheirSlotsWindow) {
  UiTestDriver ui(host_->Ui());
  struct Case {
    const char* slot;
    bool raises;
  };
  // The daily quests sit in the inventory's slot and the achievements in the talents' slot: their
  // slots' requests would open the inventory and the talents windows beside them.
  for (const Case c : {Case{"Shop", true}, Case{"Inventory", false}, Case{"Main", true},
                       Case{"Talents", false}, Case{"Dummy", true}}) {
    SCOPED_TRACE(c.slot);
    const auto* cell =
        ui.Get(std::string("MainScreen/BottomBar/") + c.slot).Get<SL::Meta::ScrollPanel::ScrollPanelButton>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->RaisesScreenRequest(), c.raises);
  }
}

TEST_F(PlayedUpperPanel, ChapterViewsShowTheirPicturesAndTheRowsTextsFollowTheLanguage) {
  UiTestDriver ui(host_->Ui());
  const std::string views = "MainScreen/Chapter/Row/Viewport/Content/";
  // Views are numbered from 0 and pictures from 1, so Chapter0 shows chapter_1. The locked image
  // must carry the same picture as the available one.
  for (const auto& [view, sprite] :
       {std::pair{"Chapter0", "Chapters/chapter_1"}, std::pair{"Chapter1", "Chapters/chapter_2"}}) {
    SCOPED_TRACE(view);
    const auto* picture = ui.Get(views + view + "/Available/Location").Get<TW::RH::Engine::Ui::Image>();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Sprite(), sprite);
    EXPECT_EQ(ui.Get(views + view + "/Available/Locked").Get<TW::RH::Engine::Ui::Image>()->Sprite(), sprite);
  }
  auto* row = hub_->ChapterRow();
  ASSERT_NE(row, nullptr);
  // Chapter 2 is still locked in a new game, so selecting it brings up the text that names chapter
  // 1 as the condition.
  row->SelectChapterViewInstantly("chapter_2");
  loop_->Step(30);
  const std::string english = ui.Text(Tests::WindowPaths::MainScreen::kLocked);
  EXPECT_EQ(english, "Complete chapter 1 to open");

  const auto localization = Service<SL::Localization::LocalizationManager>();
  // Nothing is selected again after the switch, so the texts already on screen have to update by
  // themselves.
  localization->SwitchLanguage(SL::Localization::DeviceLanguage::Russian);
  loop_->Step(5);
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kLocked), "Пройдите главу 1, чтобы открыть");
  // The title is looked up after the switch and so is the Russian one; the "2. " in front isn't
  // part of the translation.
  EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kChapterBannerTitle),
            "2. " + localization->GetTranslation("Chapter_2_title"));
  // This label belongs to Chapter0, not to the selected chapter, so views beside the selection
  // must follow the language too. Only the prefix is compared, which leaves the stage numbers free
  // to change.
  EXPECT_TRUE(ui.Text(views + "Chapter0/Available/Length").starts_with("Этапов: "));
  EXPECT_TRUE(ui.Text(Tests::WindowPaths::MainScreen::kChapterStages).starts_with("Пройдено этапов: "));
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
