// The hub's bottom bar: the window rule that shows it and moves its selection, the change on real time
// with the player's clicks refused, the cell widths, the shop's count of packs ready, and the hub's
// host showing it on the main page.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Ui/Button.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/UiTemplate.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/Meta/IMetaScreenData.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelButton.h"
#include "ScenicLogic/Meta/ScrollPanel/ScrollPanelController.h"
#include "ScenicLogic/ScenicComponents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Hub {
namespace {

namespace SL = TW::RH::ScenicLogic;
using SL::Battle::BattleShowBottomScrollPanelEvent;
using SL::Battle::Types::IWindowData;
using SL::Meta::ScreenType;
using SL::Meta::ScrollPanel::ScrollPanelButton;
using SL::Meta::ScrollPanel::ScrollPanelController;
using TW::RH::Engine::Ui::Element;

// Any name not listed, a misspelt one included, falls through to the dummy button, so slot names
// have to match exactly.
const char* ButtonType(const std::string& slot) {
  if (slot == "Shop") return "ShopButton";
  if (slot == "Inventory") return "InventoryButton";
  if (slot == "Main") return "MainScreenButton";
  if (slot == "Talents") return "TalentsButton";
  return "DummyButton";
}

// A bar of five cells listed in `order`, started on the test world's bus.
class Bar {
 public:
  // Builds the bar from JSON as a template would, with `order` setting both the child order and
  // the controller's button list. The element belongs to the interface and Bar has no destructor
  // to remove it, so a test that makes several bars destroys each root itself.
  Bar(ScenicTestWorld& scene, const std::vector<std::string>& order, float seconds) : scene_(scene) {
    nlohmann::json cells = nlohmann::json::array();
    // nlohmann reads a braced list of pairs that start with strings as an object, so the widget
    // and child lists carry an extra level of braces to stay arrays. The badge starts inactive, so
    // a test that sees it active knows the shop button turned it on.
    for (const std::string& slot : order)
      cells.push_back({{"name", slot},
                       {"widgets",
                        {{{"type", "Button"}},
                         {{"type", ButtonType(slot)},
                          {"icon", "Icon"},
                          {"label", "label"},
                          {"panelNotification", "Badge"},
                          {"textNotification", "Badge/count"}}}},
                       {"children",
                        {{{"name", "Icon"}},
                         {{"name", "label"}},
                         {{"name", "Badge"},
                          {"active", false},
                          {"children", {{{"name", "count"}, {"widgets", {{{"type", "Text"}}}}}}}}}}});
    const nlohmann::json bar = {{"name", "Bar"},
                                {"widgets",
                                 {{{"type", "Canvas"}},
                                  {{"type", "ScrollPanelController"},
                                   {"buttons", order},
                                   {"timeToChangeButton", seconds},
                                   {"defaultScreenType", "Main"}}}},
                                {"children", cells}};
    root_ = &scene.ui->AddRoot(TW::RH::Engine::Ui::BuildElement(bar, SL::WidgetTypes()));
    controller = root_->Get<ScrollPanelController>();
    controller->Start(scene.bus);
  }
  // The slot has to be one of the names given in `order`: neither lookup is checked before it is
  // dereferenced.
  [[nodiscard]] ScrollPanelButton& Cell(const std::string& slot) const {
    return *root_->Find(slot)->Get<ScrollPanelButton>();
  }
  [[nodiscard]] bool Shown() const { return root_->ActiveSelf(); }
  // The request goes over the bus and not straight to the controller, so the rule that maps window
  // data to a slot is tested too; null data is a valid case.
  void Show(std::shared_ptr<IWindowData> data) const {
    scene_.bus->PushEvent(BattleShowBottomScrollPanelEvent{std::move(data)});
  }
  [[nodiscard]] Element& Root() const { return *root_; }

  // Owned by the root element, so it must not be used once that root is destroyed.
  ScrollPanelController* controller = nullptr;

 private:
  ScenicTestWorld& scene_;
  Element* root_ = nullptr;
};

// Each test gets a fresh world whose time scale is zero, so whatever a test sees progress here is
// running on unscaled time.
class BottomBar : public ::testing::Test {
 protected:
  BottomBar() {
    scene.Install();
    scene.loop.GetTime().SetTimeScale(0.0f);  // the windows that bring the bar may pause the game
  }
  ScenicTestWorld scene{ContentDir()};
};

TEST_F(BottomBar, TheWindowRuleMapsEachBarWindowToItsSlotAndIgnoresTheRest) {
  using namespace SL::Battle::Types;
  using CoreLogic::Shop::ShopType;
  // Rows that leave the bar hidden expect Main, the default slot, because the selection must not
  // move either. For the pass, only the pair (true, true) is refused; either flag alone shows the
  // bar on Dummy.
  const struct {
    const char* name;
    std::shared_ptr<IWindowData> data;
    bool shown;
    ScreenType slot;
  } cases[] = {
      {"no data", nullptr, false, ScreenType::Main},
      {"one shop type", std::make_shared<LootBoxWindowData>(std::vector{ShopType::ChestPack}), false,
       ScreenType::Main},
      {"two shop types",
       std::make_shared<LootBoxWindowData>(std::vector{ShopType::ChestPack, ShopType::CoinPack}), true,
       ScreenType::Shop},
      {"achievements", std::make_shared<AchievementsWindowData>(), true, ScreenType::Talents},
      {"promotion pass", std::make_shared<BattlePassWindowData>(true, true), false, ScreenType::Main},
      {"pass from promo only", std::make_shared<BattlePassWindowData>(true, false), true, ScreenType::Dummy},
      {"pass at its start only", std::make_shared<BattlePassWindowData>(false, true), true,
       ScreenType::Dummy},
      {"daily quests", std::make_shared<DailyQuestsWindowData>(), true, ScreenType::Inventory},
      {"regular daily rewards", DailyRewardsRegularWindowData::Default(), true, ScreenType::Main},
      {"start daily rewards", DailyRewardsStartWindowData::Default(), true, ScreenType::Main},
      {"festival achievements", std::make_shared<FestivalAchievementsWindowData>(), false, ScreenType::Main},
      {"talents", std::make_shared<TalentsWindowData>(), false, ScreenType::Main},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bar for each row keeps an earlier selection from carrying over, which would spoil the
    // rows that expect Main untouched.
    Bar bar(scene, {"Shop", "Inventory", "Main", "Talents", "Dummy"}, 0.0f);
    EXPECT_FALSE(bar.Shown()) << "hidden at start";
    bar.Show(c.data);
    EXPECT_EQ(bar.Shown(), c.shown);
    EXPECT_EQ(bar.controller->SelectedButtonType(), c.slot) << "a change of 0 s completes at once";
    // The bar's root was added last, so it is at the back. It is destroyed and the loop stepped
    // before the next row adds its own.
    scene.ui->Roots().back()->Destroy();
    scene.loop.Step();
  }
}

TEST_F(BottomBar, CellsAreLaidOutShopToDummyWithTheSelectedOneTwiceAsWideFromAnyListOrder) {
  // Four plain cells and one of double width fill the bar: 4w + 2w = 1 gives w = 1/6 and 1/3 for
  // the selected cell.
  const auto [unselected, selected] = ScrollPanelController::CalculateButtonWidthsForDifferentStates();
  EXPECT_FLOAT_EQ(unselected, 1.0f / 6.0f);
  EXPECT_FLOAT_EQ(selected, 1.0f / 3.0f);
  // The second list is shuffled, yet the cells must still run from Shop to Dummy, so position
  // comes from the slot and not from the list.
  for (const std::vector<std::string>& order :
       {std::vector<std::string>{"Shop", "Inventory", "Main", "Talents", "Dummy"},
        std::vector<std::string>{"Dummy", "Main", "Shop", "Talents", "Inventory"}}) {
    Bar bar(scene, order, 0.0f);
    // x is the running left edge. With Main selected the cells end at 1/6, 1/3, 2/3, 5/6 and 1.
    float x = 0.0f;
    for (const char* slot : {"Shop", "Inventory", "Main", "Talents", "Dummy"}) {
      SCOPED_TRACE(slot);
      const Element& cell = bar.Cell(slot).RectTransform();
      EXPECT_NEAR(cell.AnchorMin().x, x, 1e-5f);
      const float width = std::string(slot) == "Main" ? selected : unselected;
      EXPECT_NEAR(cell.AnchorMax().x, x + width, 1e-5f);
      x += width;
    }
    EXPECT_NEAR(x, 1.0f, 1e-5f) << "five cells fill the bar";
    scene.ui->Roots().back()->Destroy();
    scene.loop.Step();
  }
}

TEST_F(BottomBar, AChangeRunsOnRealTimeRefusesClicksAndDropsASecondRequest) {
  // A change of 0.5 s leaves room to look at the bar midway, which the 0 s bars of the other tests
  // do not.
  Bar bar(scene, {"Shop", "Inventory", "Main", "Talents", "Dummy"}, 0.5f);
  EventRecorder<SL::Meta::Meta_ScreenRequestedEvent> requests(*scene.bus);
  bar.Show(std::make_shared<SL::Battle::Types::AchievementsWindowData>());
  EXPECT_TRUE(bar.Shown());
  EXPECT_TRUE(bar.controller->IsSelectingButtonNow());
  scene.loop.Advance(0.25);
  // 0.25 s of 0.5 s is half; the tolerance of 0.05 allows about 0.025 s of drift from the frame
  // steps.
  EXPECT_NEAR(bar.Cell("Talents").BeingSelectedNormalized(), 0.5f, 0.05f) << "half way with the game paused";
  // The cell must already be wider than its resting sixth, so the width grows during the change
  // and does not jump at its end.
  EXPECT_GT(
      bar.Cell("Talents").RectTransform().AnchorMax().x - bar.Cell("Talents").RectTransform().AnchorMin().x,
      1.0f / 6.0f + 0.01f);
  // Both a second window and a click arrive while Talents is still being selected; neither may
  // take effect, now or later.
  bar.Show(std::make_shared<SL::Battle::Types::DailyQuestsWindowData>());
  bar.Root().Find("Shop")->Get<TW::RH::Engine::Ui::Button>()->Press();
  EXPECT_EQ(requests.Count(), 0u) << "a click during a change does nothing";
  // 0.25 s + 0.3 s passes the 0.5 s mark. Had the second request been queued or restarted the
  // change, the bar would still be moving or would stand on Inventory.
  scene.loop.Advance(0.3);
  EXPECT_FALSE(bar.controller->IsSelectingButtonNow());
  EXPECT_EQ(bar.controller->SelectedButtonType(), ScreenType::Talents) << "the second request was dropped";
  EXPECT_FLOAT_EQ(bar.Cell("Main").BeingSelectedNormalized(), 0.0f);
  EXPECT_TRUE(bar.Root().Find("Talents/label")->ActiveSelf()) << "the title follows the selection";
  EXPECT_FALSE(bar.Root().Find("Main/label")->ActiveSelf());

  // The same press now goes through, which shows that the change was what refused it before. The
  // screen data is compared by address, so the event has to carry the shared default instance.
  bar.Root().Find("Shop")->Get<TW::RH::Engine::Ui::Button>()->Press();
  ASSERT_EQ(requests.Count(), 1u);
  EXPECT_EQ(requests.Of<SL::Meta::Meta_ScreenRequestedEvent>()[0].screenData,
            &SL::Meta::ShopMetaScreenData::Default());
}

TEST_F(BottomBar, HidingDuringAChangeEndsItInItsTargetWithTheButtonsFree) {
  Bar bar(scene, {"Shop", "Inventory", "Main", "Talents", "Dummy"}, 0.5f);
  bar.Show(std::make_shared<SL::Battle::Types::DailyQuestsWindowData>());
  // Only a fifth of the 0.5 s change has run when the windows close, so the values below cannot
  // come from it finishing by itself.
  scene.loop.Advance(0.1);
  // Nothing steps the loop after this event: hiding itself has to carry the change to its target,
  // not back to Main, and free the buttons.
  scene.bus->PushEvent(SL::Battle::BattleCloseAllWindowsEvent{});
  EXPECT_FALSE(bar.Shown());
  EXPECT_FALSE(bar.controller->IsSelectingButtonNow());
  EXPECT_EQ(bar.controller->SelectedButtonType(), ScreenType::Inventory);
  EXPECT_FLOAT_EQ(bar.Cell("Inventory").BeingSelectedNormalized(), 1.0f);
  EXPECT_TRUE(bar.Cell("Shop").MayInteractWithUser());
  // Were the hidden change still marked as running, this request would be dropped like any second
  // one.
  bar.Show(std::make_shared<SL::Battle::Types::AchievementsWindowData>());
  EXPECT_TRUE(bar.controller->IsSelectingButtonNow()) << "later changes still start";
}

TEST_F(BottomBar, ALockedButtonStaysStillThroughAChangeAndRaisesNothing) {
  Bar bar(scene, {"Shop", "Inventory", "Main", "Talents", "Dummy"}, 0.0f);
  EventRecorder<SL::Meta::Meta_ScreenRequestedEvent> requests(*scene.bus);
  // Locked before the change, because a change's end frees the buttons again and must leave this
  // one out.
  bar.Cell("Dummy").SetLocked(true);
  bar.Show(std::make_shared<SL::Battle::Types::AchievementsWindowData>());
  EXPECT_FALSE(bar.Root().Find("Dummy")->Get<TW::RH::Engine::Ui::Button>()->Interactable());
  // With a 0 s change nothing is in progress any more, so only the lock can be what stops this
  // press.
  bar.Root().Find("Dummy")->Get<TW::RH::Engine::Ui::Button>()->Press();
  EXPECT_EQ(requests.Count(), 0u);
}

TEST_F(BottomBar, TheShopCountShowsThreeAndGoesAtTheNextRefreshAfterThePacksAreTaken) {
  Bar bar(scene, {"Shop", "Inventory", "Main", "Talents", "Dummy"}, 0.0f);
  bar.controller->SelectButtonInTime(ScreenType::Main);
  int32_t ready = 3;
  // The cast is unchecked and relies on ButtonType having given the "Shop" cell the shop button's
  // type.
  auto& shop = static_cast<SL::Meta::ScrollPanel::ShopButton&>(bar.Cell("Shop"));
  // The count is supplied as a callback reading `ready` by reference, so the test can change the
  // number without telling the button.
  shop.SetPackCount([&] { return ready; });
  TW::RH::Engine::Ui::UiTestDriver ui(*scene.ui);
  EXPECT_TRUE(ui.IsActive("Bar/Shop/Badge"));
  EXPECT_EQ(ui.Text("Bar/Shop/Badge/count"), "3");
  ready = 0;
  // The count is polled, not pushed: at 0.9 s the old badge still stands, and at 0.9 + 0.15 = 1.05
  // s it is gone, so a refresh falls between the two.
  scene.loop.Advance(0.9);
  EXPECT_TRUE(ui.IsActive("Bar/Shop/Badge")) << "until the next refresh";
  scene.loop.Advance(0.15);
  EXPECT_FALSE(ui.IsActive("Bar/Shop/Badge"));
}

// Runs the whole game without a window instead of the fixture's lone bar, so the bar here is the
// one the hub builds and hosts itself.
TEST(PlayedBottomBar, TheHubShowsTheBarOnMainAtStartAndAfterItsWindowsClose) {
  HeadlessGame game(321);
  ASSERT_TRUE(WaitForHub(game.Host(), [&] { game.Loop().Step(); }));
  game.Run(5);
  auto* hub = FindHub(game.Host());
  ASSERT_NE(hub, nullptr);
  ScrollPanelController* bar = hub->BottomBar();
  ASSERT_NE(bar, nullptr);
  TW::RH::Engine::Ui::UiTestDriver ui(game.Host().Ui());
  EXPECT_TRUE(ui.IsActive(Tests::WindowPaths::MainScreen::kBottomBar));
  EXPECT_EQ(bar->SelectedButtonType(), ScreenType::Main);
  // The expected count is asked of the running game's shop and not written down, so the test holds
  // whether or not any pack is ready at the start.
  const int32_t ready = TW::RH::CoreLogic::Container::GlobalServiceProvider::GetProvider()
                            ->GetService<TW::RH::CoreLogic::Shop::ShopManager>()
                            ->TotalPackAvailableForPurchase();
  EXPECT_EQ(ui.IsActive(Tests::WindowPaths::MainScreen::kBottomBarShopBadge), ready > 0)
      << "the count the shop's rules give";
  // With no pack ready the badge is hidden and its text means nothing, so the number is compared
  // only when there is one.
  if (ready > 0)
    EXPECT_EQ(ui.Text(Tests::WindowPaths::MainScreen::kBottomBarShopBadgeCount), std::to_string(ready));

  ASSERT_TRUE(ui.Click(Tests::WindowPaths::MainScreen::kSideButtonsTalents));
  // The window may not have been built yet, so its existence is tested before its active state on
  // each pass.
  ASSERT_TRUE(game.RunUntil([&] {
    return ui.Exists(Tests::WindowPaths::TalentsWindow::kWindow) &&
           ui.IsActive(Tests::WindowPaths::TalentsWindow::kWindow);
  }));
  // The bar hides on this event too, as the fixture tests show, so finding it active straight
  // afterwards means the main page has brought it back without waiting for a step.
  game.Host().Bus()->PushEvent(SL::Battle::BattleCloseAllWindowsEvent{});
  EXPECT_TRUE(ui.IsActive(Tests::WindowPaths::MainScreen::kBottomBar))
      << "hidden by the record, shown again by the main page";
  EXPECT_EQ(bar->SelectedButtonType(), ScreenType::Main);
}

}  // namespace
}  // namespace TW::RH::Tests::Hub
