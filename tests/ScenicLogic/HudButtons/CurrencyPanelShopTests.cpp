// The HUD's coin panel in the played game: a tap opens the shop on its crystal packs, where coins are
// bought, and a second tap within the second after it opens nothing more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreLogic/Shop/ShopType.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "EventRecorder.h"
#include "HeadlessGame.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameCore.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::HudButtons {
namespace {

namespace SL = TW::RH::ScenicLogic;
using CoreLogic::Shop::ShopType;

constexpr const char* kPanel = Tests::WindowPaths::BattleHud::kCurrencyPanel;
constexpr const char* kShop = Tests::WindowPaths::LootBoxShopWindow::kWindow;
const std::string kContent = std::string(kShop) + "/Panel/Scroll/Viewport/Content";

TEST(CurrencyPanelShop, TwoQuickTapsOpenOneShopOnItsCrystalPacksAndATapASecondLaterOpensItAgain) {
  HeadlessGame game;
  ASSERT_NO_FATAL_FAILURE(game.WaitForStage());
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  const auto shown = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  EventRecorder<SL::Battle::BattleShowWindowEvent> requests(*game.Host().Core().EventManager());
  const auto shopRequests = [&] {
    size_t count = 0;
    for (const auto& request : requests.Of<SL::Battle::BattleShowWindowEvent>()) {
      const auto* data = dynamic_cast<const SL::Battle::Types::LootBoxWindowData*>(request.windowData.get());
      if (data == nullptr) continue;
      EXPECT_EQ(data->ShopTypes, std::vector<ShopType>{ShopType::CrystalPack});
      ++count;
    }
    return count;
  };

  ASSERT_TRUE(ui.Click(kPanel));
  game.Run(1);  // the next frame: the shop is on its way, not yet over the panel
  ASSERT_FALSE(shown(kShop)) << "the second tap lands on the panel";
  ASSERT_TRUE(ui.Click(kPanel));
  ASSERT_TRUE(game.RunUntil([&] { return shown(kShop); }, 240));
  game.Run(3);
  EXPECT_EQ(shopRequests(), 1u) << "a double tap opens the shop once";
  EXPECT_TRUE(shown(kContent + "/cristalRect"));
  EXPECT_FALSE(shown(kContent + "/coinRect")) << "only the section it names";

  ASSERT_TRUE(ui.Click(std::string(kShop) + "/Panel/closeButton"));
  ASSERT_TRUE(game.RunUntil([&] { return !shown(kShop); }, 240));
  game.Run(70);  // past the second the opener drops taps for
  ASSERT_TRUE(ui.Click(kPanel));
  ASSERT_TRUE(game.RunUntil([&] { return shown(kShop); }, 240));
  EXPECT_EQ(shopRequests(), 2u);
}

}  // namespace
}  // namespace TW::RH::Tests::HudButtons
