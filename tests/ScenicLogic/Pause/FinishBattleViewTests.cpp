/*
 * Tests the results view shown at the end of a battle, the sums behind its advert reward, and the
 * window that hosts it in the game. The fixture drives the view alone over a hand-built tree: Show
 * starts a fade of the statistics, then the account bar, then loot and buttons, and tests advance
 * the loop to moments inside that sequence. The bar stops at each level gained and goes on only
 * when told to, so the caller controls the pace. Callbacks, the advert roll and the interstitial
 * requests end up in counters and flags of the fixture. The last test opens the window through the
 * event bus over the game's own content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/BattleLogic/BattleInventorySystem.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "CoreLogic/Currency/BattleCurrencySystem.h"
#include "CoreLogic/Items/ItemsManager.h"
#include "CoreLogic/Items/MaterialData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Text.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleView.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/FinishBattleWindow.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using ScenicLogic::Battle::UI::Finish::FinishBattleView;
using ScenicLogic::Battle::UI::WindowManagement::Windows::FinishBattleWindow;

// The view over a plain tree; the game clock stands still throughout, as under the finish window.
class FinishBattleViewTest : public testing::Test {
 protected:
  // The children have to be in place before Init, and their names have to match what the view
  // looks up.
  FinishBattleViewTest() : scenic_(Tests::FixturesDir() / "Windows") {
    scenic_.Install();
    root_ = &scenic_.ui->CreateRoot("Finish", 0);
    root_->Add<Engine::Ui::CanvasGroup>();
    for (const char* name : {"statistic", "loot", "buttons"})
      root_->AddChild(name).Add<Engine::Ui::CanvasGroup>();
    for (const char* name : {"level", "clickToContinue"}) root_->AddChild(name).Add<Engine::Ui::Text>();
    Engine::Ui::Element& statistic = *root_->Find("statistic");
    for (const char* name : {"chapter", "stage", "dropoutRate"})
      statistic.AddChild(name).Add<Engine::Ui::Text>();
    statistic.AddChild("bestStage");
    root_->AddChild("progressBar").Add<Engine::Ui::Image>();
    AddButton(*root_, "background");
    AddButton(*root_->Find("buttons"), "close");
    AddButton(*root_->Find("buttons"), "ads");
    // The roll is a function reading roll_ through the fixture, so a test sets the member before
    // Show to choose the outcome. The other function only counts the requests for an interstitial.
    view_.Init(*root_, {}, {scenic_.tweens, nullptr, [this] { return roll_; }, [this] { ++interstitials_; }});
    // Nothing below depends on game time: a view that used the scaled clock would stay at the
    // start of its first fade.
    scenic_.world.GetTime().SetTimeScale(0.0f);
  }

  // A button gets an image besides the button component, as the background does, so that each
  // control has a graphic of its own.
  static void AddButton(Engine::Ui::Element& parent, const char* name) {
    Engine::Ui::Element& button = parent.AddChild(name);
    button.Add<Engine::Ui::Image>();
    button.Add<Engine::Ui::Button>();
  }

  // Both callbacks write to the fixture: closed_ counts finished hides, levelUps_ keeps the levels
  // in the order they were announced.
  void Show(const FinishBattleView::Results& results, int32_t level, float progress, bool loot = true) {
    view_.Show(
        results, level, progress, [this] { ++closed_; },
        [this](int32_t gained) { levelUps_.push_back(gained); }, loot);
  }
  [[nodiscard]] float Fill() const {
    return root_->Find("progressBar")->Get<Engine::Ui::Image>()->FillAmount();
  }
  [[nodiscard]] std::string Text(const char* name) const {
    return root_->Find(name)->Get<Engine::Ui::Text>()->Value();  // a path below the view
  }

  // The world is declared before the view and so outlives it; the view holds the world's tweens.
  Tests::ScenicTestWorld scenic_;
  Engine::Ui::Element* root_ = nullptr;
  FinishBattleView view_;
  bool roll_ = true;
  int closed_ = 0;
  int interstitials_ = 0;
  std::vector<int32_t> levelUps_;
};

TEST_F(FinishBattleViewTest, TheAccountBarRunsAtTwoSecondsPerBarAndStopsAtEveryLevelGained) {
  // From level 3 at half a bar to level 5 at a quarter: 0.5 → 1 (1 s), celebrate 4, 0 → 1 (2 s), celebrate
  // 5, 0 → 0.25 (0.5 s). The statistics fade in first (1 s).
  FinishBattleView::Results results;
  results.reachedLevel = 5;
  results.progressToNextLevel = 0.25f;
  Show(results, 3, 0.5f);
  EXPECT_EQ(Text("level"), "3");
  // One second for the statistics, then half a second of bar at half a bar per second: 0.5 + 0.25
  // = 0.75.
  scenic_.loop.Advance(1.0 + 0.5);
  EXPECT_NEAR(Fill(), 0.75f, 0.02f);
  EXPECT_TRUE(levelUps_.empty());
  // The bar needs 1 s to get from 0.5 to full, so 1.05 s of running is just past the end and the
  // first level is announced.
  scenic_.loop.Advance(0.55);
  EXPECT_EQ(levelUps_, std::vector<int32_t>{4});
  EXPECT_EQ(Text("level"), "4");
  // The bar is emptied together with the change of the level text, before the celebration closes,
  // so it does not stand full next to the new level.
  EXPECT_EQ(Fill(), 0.0f);
  scenic_.loop.Advance(5.0);
  EXPECT_EQ(levelUps_.size(), 1u) << "the bar waits for the celebration to close";

  view_.ShowAccountProgressContinue();
  view_.ShowAccountProgressContinue();  // a stray second call does not run the bar twice
  scenic_.loop.Advance(1.0);
  // One second of a two-second bar gives 0.5. Had the second call started another run, the fill
  // would be ahead of this.
  EXPECT_NEAR(Fill(), 0.5f, 0.02f);
  scenic_.loop.Advance(1.05);
  EXPECT_EQ(levelUps_, (std::vector<int32_t>{4, 5}));

  view_.ShowAccountProgressContinue();
  // The last stretch is only a quarter of a bar and takes 0.5 s. No level is gained at its end, so
  // the view goes on to loot and buttons without another call.
  scenic_.loop.Advance(0.55);
  EXPECT_NEAR(Fill(), 0.25f, 0.001f);
  EXPECT_EQ(Text("level"), "5");
  EXPECT_FALSE(view_.CanClose()) << "loot and buttons still fading in";
  // The remaining fade takes about a second after the bar has stopped, and only then may the view
  // close.
  scenic_.loop.Advance(1.05);
  EXPECT_TRUE(view_.CanClose());
  EXPECT_EQ(levelUps_.size(), 2u);
}

// Half a bar, from 0.2 to 0.7, takes 1 s, so after 0.5 s it stands midway at 0.45. The level stays
// the same, so the bar must not pass through full or empty.
TEST_F(FinishBattleViewTest, WithoutALevelTheBarMovesFromTheOldProgressToTheNewOne) {
  FinishBattleView::Results results;
  results.reachedLevel = 2;
  results.progressToNextLevel = 0.7f;
  Show(results, 2, 0.2f);
  scenic_.loop.Advance(1.0 + 0.5);
  EXPECT_NEAR(Fill(), 0.45f, 0.02f);
  scenic_.loop.Advance(0.55);
  EXPECT_NEAR(Fill(), 0.7f, 0.001f);
  EXPECT_TRUE(levelUps_.empty());
}

TEST_F(FinishBattleViewTest, LootAndTheRollChooseBetweenATapAnywhereAndTheCloseAndAdvertButtons) {
  // Buttons need both loot and a positive roll; if either is missing, the tap anywhere is offered
  // instead.
  const struct {
    bool loot, roll, buttons;
  } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "loot " << c.loot << " roll " << c.roll);
    roll_ = c.roll;
    closed_ = 0;
    // Empty results against level 1 at progress 0 keep the bar from running, which leaves only the
    // fades to wait for.
    Show({}, 1, 0.0f, c.loot);
    scenic_.loop.Advance(2.5);  // statistics, an empty bar, loot and buttons
    ASSERT_TRUE(view_.CanClose());
    EXPECT_EQ(root_->Find("buttons")->ActiveSelf(), c.buttons);
    EXPECT_EQ(root_->Find("clickToContinue")->ActiveSelf(), !c.buttons);
    // Presses go to each control itself: the plain tree has no layout, so its elements overlap.
    scenic_.driver.Press("Finish/background");
    if (c.buttons) {
      EXPECT_TRUE(view_.CanClose()) << "with buttons a tap anywhere does not close";
      int ads = 0;
      // The handler captures ads by reference, so the subscription must not outlive this block.
      auto watch = view_.OnClickAdsButton().Subscribe([&] { ++ads; });
      scenic_.driver.Press("Finish/buttons/ads");
      EXPECT_EQ(ads, 1);
      // This is the first close when the buttons are shown; in the other cases the press on the
      // background above was it. Either way the Hide that follows finds a hide already running.
      scenic_.driver.Press("Finish/buttons/close");
    }
    view_.Hide();  // a second close while hiding is ignored
    EXPECT_EQ(closed_, 0) << "the hide runs first";
    // 0.3 s is enough for the hide, after which the callback has to have run exactly once.
    scenic_.loop.Advance(0.3);
    EXPECT_EQ(closed_, 1);
    EXPECT_FALSE(view_.IsShown());
  }
}

// The mark needs the stage to be strictly beyond the completed ones: 4 after 3 is a record, 4
// after 4 only repeats it, and 2 after 9 is far below.
TEST_F(FinishBattleViewTest, TheStatisticsShowTheStageAndMarkOnlyAStageBeyondTheChaptersRecord) {
  const struct {
    int32_t completed, stage;
    bool best;
  } cases[] = {{3, 4, true}, {4, 4, false}, {9, 2, false}};
  for (const auto& c : cases) {
    FinishBattleView::Results results;
    results.chapterSerialNumber = 2;
    results.stageId = c.stage;
    results.completedStages = c.completed;
    results.dropoutRate = 12.5f;
    Show(results, 1, 0.0f);
    EXPECT_EQ(Text("statistic/stage"), std::to_string(c.stage));
    EXPECT_EQ(root_->Find("statistic/bestStage")->ActiveSelf(), c.best) << c.completed << " / " << c.stage;
    // The view is hidden and given time to finish, so the next case starts from a closed view and
    // not in the middle of a fade.
    view_.Hide();
    scenic_.loop.Advance(0.3);
  }
  EXPECT_EQ(Text("statistic/chapter"), "Window_finish_battle_chapter") << "no translations: the key is shown";
}

// The first press comes after 1 s, when only the statistics are in. The 0.3 s that follow would be
// enough for a hide, so a count of 0 shows the press was dropped and not just slow.
TEST_F(FinishBattleViewTest, TheBackKeyClosesOnlyOnceTheCloseButtonCanBePressed) {
  roll_ = false;
  Show({}, 1, 0.0f);
  scenic_.loop.Advance(1.0);
  view_.OnBack();
  scenic_.loop.Advance(0.3);
  EXPECT_EQ(closed_, 0);
  // The total is now 2.8 s, past the 2.5 s the other tests allow for the whole sequence, so the
  // same key has to work.
  scenic_.loop.Advance(1.5);
  view_.OnBack();
  scenic_.loop.Advance(0.3);
  EXPECT_EQ(closed_, 1);
}

// The close button and the tap anywhere ask for an interstitial once, as the hiding starts; the back key
// closes without one.
TEST_F(FinishBattleViewTest, OnlyTheClosingPressesAskForAnInterstitialAndOnlyOnce) {
  enum class Closing { CloseButton, TapAnywhere, BackKey };
  const struct {
    const char* name;
    Closing closing;
    int asked;
  } cases[] = {{"close button", Closing::CloseButton, 1},
               {"tap anywhere", Closing::TapAnywhere, 1},
               {"back key", Closing::BackKey, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The close button comes with a roll; without one a tap anywhere closes.
    roll_ = c.closing == Closing::CloseButton;
    interstitials_ = 0;
    closed_ = 0;
    Show({}, 1, 0.0f);
    scenic_.loop.Advance(2.5);
    ASSERT_TRUE(view_.CanClose());
    // Two presses follow each other with no time between them, so the second one arrives during
    // the hide. Neither the close nor the interstitial may be counted twice.
    for (int press = 0; press < 2; ++press) {
      switch (c.closing) {
        case Closing::CloseButton:
          scenic_.driver.Press("Finish/buttons/close");
          break;
        case Closing::TapAnywhere:
          scenic_.driver.Press("Finish/background");
          break;
        case Closing::BackKey:
          view_.OnBack();
          break;
      }
    }
    scenic_.loop.Advance(0.3);
    EXPECT_EQ(closed_, 1);
    EXPECT_EQ(interstitials_, c.asked);
  }
}

// Only a last digit of 5 or more is raised: 15 becomes 20 and 29 becomes 30, while 14 stays 14
// instead of dropping to 10. A full ten and zero stay as they are.
TEST(FinishBattleWindowRoundUp, RoundsUpFromFiveToTheNextTen) {
  // The two large values do not fit in 32 bits, so they would come out wrong if any step of the
  // rounding were done in a narrower type.
  const struct {
    int64_t n, rounded;
  } cases[] = {{7, 10},
               {15, 20},
               {40, 40},
               {14, 14},
               {29, 30},
               {0, 0},
               {5'000'000'004, 5'000'000'004},
               {5'000'000'005, 5'000'000'010}};
  for (const auto& c : cases) EXPECT_EQ(FinishBattleWindow::RoundUp(c.n), c.rounded) << c.n;
}

// What the advert adds is worked out from the run's systems without changing them: the run's soft
// currency once more, and each material's way up to its ten, in the inventory's order. The window grants
// it to the wallet and the inventory (the played game's tests follow it there).
TEST(FinishBattleWindowAdvertReward,
     AddsTheSoftCurrencyOnceMoreAndEachMaterialsWayUpToItsTenAndChangesNothing) {
  using namespace CoreLogic;
  // The lazy dependencies get an empty weak pointer, so there is no provider to resolve them from.
  // The items manager is here only because the battle inventory's constructor takes one, and the
  // test must not reach for those services.
  const std::weak_ptr<Container::IServiceProvider> none;
  Items::ItemsManager items(nullptr, nullptr, Container::LazyDependency<Inventory::InventoryManager>(none),
                            nullptr, Container::LazyDependency<Shop::IShopManager>(none),
                            Container::LazyDependency<Energy::IEnergyManager>(none), nullptr, nullptr,
                            nullptr);
  BattleLogic::BattleInventorySystem inventory(std::make_shared<BattleLogic::BattleInventoryState>(), items);
  // The extra is the rounded count less the count: 7 goes to 10 and adds 3, 15 to 20 adds 5, 29 to
  // 30 adds 1. 40 is already a ten and 14 is not rounded up, so both add nothing.
  const struct {
    const char* id;
    int32_t count, extra;
  } materials[] = {{"wood", 7, 3}, {"stone", 15, 5}, {"iron", 40, 0}, {"silk", 14, 0}, {"bone", 29, 1}};
  for (const auto& m : materials) {
    auto data = std::make_shared<Items::MaterialData>();
    data->id_ = m.id;
    inventory.AddMaterials(data, m.count);
  }
  auto state = std::make_shared<Currency::BattleCurrencySystemState>();
  Currency::BattleCurrencySystem currency(state);
  currency.AddSoftCurrency(120.0f);

  const auto extra = FinishBattleWindow::ExtraFor(&currency, &inventory);
  EXPECT_EQ(extra.Soft, 120);
  std::vector<std::pair<std::string, int32_t>> granted;
  // Entries are copied out as pairs of id and value so that one comparison checks ids, amounts,
  // order and the absence of iron and silk.
  for (const auto& item : extra.Materials) granted.emplace_back(item.Id, item.Value);
  EXPECT_EQ(granted, (std::vector<std::pair<std::string, int32_t>>{{"wood", 3}, {"stone", 5}, {"bone", 1}}))
      << "in the inventory's order, nothing for a count already on its ten";
  // The total counts currency and materials alike: 120 + 9 = 129.
  EXPECT_EQ(extra.Total(), 120 + 3 + 5 + 1);
  EXPECT_EQ(currency.SoftCurrencyAmount(), 120) << "the run's counter is left as it was";
  // The index walks the table beside the inventory, which works because the materials were added
  // in table order. All five counts have to be unchanged, including the two that gave no extra.
  size_t i = 0;
  for (const auto& [material, count] : inventory.Materials()) EXPECT_EQ(count, materials[i++].count);
  // Without the run's systems there is nothing to add, so null for both has to give an empty
  // reward and not a crash.
  EXPECT_EQ(FinishBattleWindow::ExtraFor(nullptr, nullptr).Total(), 0);
}

// The game's own window over its template: a finished stage opens it, a run without loot closes on a tap
// anywhere once the results have played, and the results' callback runs before the window hides.
TEST(FinishBattleWindowInGame, ShowsTheResultsWithTheGameClockStoppedAndRunsItsCallbackOnClose) {
  // This test runs over the game's content directory, not the fixture windows used above, and adds
  // the localization before installing. That is why the chapter reads "Chapter 1" here and not as
  // its key.
  Tests::ScenicTestWorld scenic(Tests::ContentDir());
  scenic.AddLocalization();
  scenic.Install();
  auto& windows = scenic.world.CreateGameObject("BattleWindows");
  windows.AddComponent<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>();
  // The controller gets two steps to start before the event is pushed, and the window then gets
  // three to open.
  scenic.loop.Step(2);
  int callbacks = 0;
  // The callback travels inside the window data, so the window has to keep it until the close.
  scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::FinishBattleWindowData>([&] { ++callbacks; }), true));
  scenic.loop.Step(3);
  constexpr const char* kView = Tests::WindowPaths::FinishBattleWindow::kFinishView;
  ASSERT_TRUE(scenic.driver.Exists(kView));
  EXPECT_TRUE(scenic.pause->IsPaused());
  EXPECT_EQ(scenic.driver.Text(std::string(kView) + "/statistic/chapter"), "Chapter 1");
  EXPECT_FALSE(scenic.driver.IsActive(std::string(kView) + "/buttons")) << "no loot: no advert";
  scenic.world.GetTime().SetTimeScale(0.0f);
  // The result of this click is deliberately not checked: whether or not the press lands, the
  // callback must not have run half a second later.
  scenic.driver.Click(std::string(kView) + "/background");
  scenic.loop.Advance(0.5);
  EXPECT_EQ(callbacks, 0) << "not before the results have played";
  // With the earlier 0.5 s this makes 3.5 s, well beyond the time the results need, so the next
  // click has to be accepted.
  scenic.loop.Advance(3.0);
  ASSERT_TRUE(scenic.driver.Click(std::string(kView) + "/background"));
  // Half a second covers the hide. After it the callback has run once, the pause is released and
  // the view is inactive.
  scenic.loop.Advance(0.5);
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(scenic.pause->IsPaused());
  EXPECT_FALSE(scenic.driver.IsActive(kView));
}

}  // namespace
