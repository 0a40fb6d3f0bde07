// The shop's no-ads section in the played game, headless: hidden below its unlock level, shown above it
// with the store price; a purchase shows the loader and hides it again whether it fails or succeeds, and
// a success hides the section for good, through a restart.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/NoAds/NoAdsManager.h"
#include "CoreLogic/Shop/LocalStore.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTemplate.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/Meta/MetaEvents.h"
#include "ScenicLogic/Meta/UI/Screens/ShopScreen/NoAdsController.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::NoAdsSection {
namespace {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
using CL::Shop::ShopType;

constexpr const char* kShop = Tests::WindowPaths::LootBoxShopWindow::kWindow;
constexpr const char* kContent =
    Tests::WindowPaths::LootBoxShopWindow::kPanelScrollViewportContentNoAdsRectNoAdsContent;

class NoAdsSectionPlayed : public ::testing::Test {
 protected:
  // WaitForStage can fail fatally, and gtest then skips the test body, so no test runs against a
  // game that has not reached its stage.
  void SetUp() override { game.WaitForStage(); }

  [[nodiscard]] bool Shown(const std::string& path) {
    const Engine::Ui::UiTestDriver driver(game.Host().Ui());
    // Existence is checked first, so a path missing from the tree counts as hidden and IsActive is
    // not asked about it.
    return driver.Exists(path) && driver.IsActive(path);
  }
  void SetLevel(int32_t level) {
    game.Host().Core().GetManager<CL::BattleLogic::BattleManager>()->Progression()->SetLevel(level);
    game.Run(2);
  }
  // Opens the window through its event, asking for the chest and no-ads sections. The assertions
  // inside only leave this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test
  // as well.
  void OpenShop() {
    game.Host().Core().EventManager()->PushEvent(
        SL::Battle::BattleShowWindowEvent(std::make_shared<SL::Battle::Types::LootBoxWindowData>(
                                              std::vector<ShopType>{ShopType::ChestPack, ShopType::NoAds}),
                                          true));
    ASSERT_TRUE(game.RunUntil([&] { return Shown(kShop); }, 60));
    // The wait ends as soon as the window is active; two more frames let its sections settle
    // before a test looks at them.
    game.Run(2);
  }
  void CloseShop() {
    ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(std::string(kShop) + "/Panel/closeButton"));
    ASSERT_TRUE(game.RunUntil([&] { return !Shown(kShop); }, 120));
  }
  [[nodiscard]] CL::Shop::LocalStore& Store() {
    // Looked up on each call and not kept, because Restart replaces the running game.
    return *CL::Container::GlobalServiceProvider::GetProvider()->GetService<CL::Shop::LocalStore>();
  }
  [[nodiscard]] std::shared_ptr<CL::NoAds::NoAdsManager> NoAds() {
    return game.Host().Core().GetManager<CL::NoAds::NoAdsManager>();
  }

  HeadlessGame game;
};

TEST_F(NoAdsSectionPlayed, TheContentWaitsForItsLevelAndShowsTheStorePrice) {
  // Levels 2 and 3 lie on either side of the unlock, so the pair pins the exact boundary. The shop
  // is closed and opened again in between, so the new level is judged on a new opening.
  SetLevel(2);
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  EXPECT_FALSE(Shown(kContent)) << "below the unlock level";
  ASSERT_NO_FATAL_FAILURE(CloseShop());

  SetLevel(3);
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  ASSERT_TRUE(Shown(kContent));
  EXPECT_EQ(Engine::Ui::UiTestDriver(game.Host().Ui()).Text(std::string(kContent) + "/buy/price"), "2,99 $");
}

TEST_F(NoAdsSectionPlayed, ThePurchaseHidesTheLoaderOnEveryEndAndASuccessHidesTheSectionForGood) {
  SetLevel(3);
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  ASSERT_TRUE(Shown(kContent));
  // Created once the shop is open, so the counts cover the purchases alone.
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent, SL::Meta::HideProcessingLoaderEvent> loader(
      *game.Host().Core().EventManager());

  // The queued outcome is used up by the first purchase. The second click below finds none queued
  // and goes through as a success.
  Store().QueueOutcome(CL::Shop::StoreOutcome::UserCancelled);
  ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(std::string(kContent) + "/buy"));
  // A cancelled purchase changes no state that could be waited for, so a fixed 120 frames pass.
  // That also leaves time for a surplus loader event to show up in the counts.
  game.Run(120);
  EXPECT_EQ(loader.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 1u);
  EXPECT_EQ(loader.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 1u)
      << "a cancelled purchase hides it too";
  EXPECT_FALSE(NoAds()->IsBoughtInApp());
  EXPECT_TRUE(Shown(kContent));

  ASSERT_TRUE(Engine::Ui::UiTestDriver(game.Host().Ui()).Click(std::string(kContent) + "/buy"));
  ASSERT_TRUE(game.RunUntil([&] { return NoAds()->IsBoughtInApp(); }, 240));
  game.Run(2);
  // The recorder keeps adding up: one event from the cancelled purchase and one from this one make
  // 2.
  EXPECT_EQ(loader.Of<SL::Meta::ShowProcessingLoaderEvent>().size(), 2u);
  EXPECT_EQ(loader.Of<SL::Meta::HideProcessingLoaderEvent>().size(), 2u);
  EXPECT_FALSE(Shown(kContent));
  ASSERT_NO_FATAL_FAILURE(CloseShop());

  (void)game.Host().Core().StateProvider()->Save(false);
  // Gives the save just requested some frames to finish before the game is restarted from it.
  game.Run(30);
  game.Restart();
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  EXPECT_TRUE(NoAds()->IsBoughtInApp()) << "kept by the save";
  // The level is set to 3 again so that it cannot be the reason the section is hidden; only the
  // purchase is left to explain it.
  SetLevel(3);
  ASSERT_NO_FATAL_FAILURE(OpenShop());
  EXPECT_FALSE(Shown(kContent)) << "bought: never offered again";
}

TEST_F(NoAdsSectionPlayed, AProductTheCatalogueLacksShowsNoPriceAndStartsNothing) {
  using SL::Meta::UI::Screens::ShopScreen::NoAdsController;
  auto registry = Engine::Ui::WidgetRegistry::WithBuiltins();
  registry.Register<NoAdsController>();
  // A cut-down section with just the content, the button and the price label, tied to a product id
  // that is not in the catalogue. The label starts as "-", so any price written to it would show.
  const nlohmann::json section = {
      {"name", "NoAds"},
      {"widgets", {{{"type", "NoAdsController"}, {"id", "no_such_product"}}}},
      {"children",
       {{{"name", "content"}},
        {{"name", "buy"},
         {"widgets", {{{"type", "Image"}}, {{"type", "Button"}}}},
         {"children", {{{"name", "price"}, {"widgets", {{{"type", "Text"}, {"text", "-"}}}}}}}}}}};
  const auto element = Engine::Ui::BuildElement(section, registry);
  auto* controller = element->Get<NoAdsController>();
  ASSERT_NE(controller, nullptr);
  EventRecorder<SL::Meta::ShowProcessingLoaderEvent> loader(*game.Host().Core().EventManager());
  // The element is built outside any window, so the test enables the controller by hand and pairs
  // that with OnDisabled at the end.
  controller->OnEnabled();
  EXPECT_EQ(element->Find("buy/price")->Get<Engine::Ui::Text>()->Value(), "-") << "no price written";
  controller->ClickBuyButton();
  // The click is followed by some frames before the check, so a loader event that arrives late
  // would be caught too.
  game.Run(30);
  EXPECT_TRUE(loader.Of<SL::Meta::ShowProcessingLoaderEvent>().empty()) << "no loader left up";
  EXPECT_FALSE(NoAds()->IsBoughtInApp());
  controller->OnDisabled();
}

}  // namespace
}  // namespace TW::RH::Tests::NoAdsSection
