// The windows a player opens between battles, the shop among them, on the portrait phone's screen and on
// the landscape one: each panel lies whole on the screen, drawn in its colour just inside its corners, with
// its close button on the panel, clear of the title and drawn in its own colour. Pictures of both shapes go
// to the screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Shop/ShopType.h"
#include "Engine/Ui/Color.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/ScreenBox.h"
#include "SizedWindowedTest.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::WindowFitting {
namespace {
namespace Types = ScenicLogic::Battle::Types;

struct FittedWindow {
  const char* name;
  std::function<std::shared_ptr<Types::IWindowData>()> request;
  const char* closeColour;
  // False where the title spans the panel's top, its text centred clear of the close button in a corner.
  bool titleApart = true;
};

const FittedWindow kWindows[] = {
    {"DailyRewardsStartWindow", [] { return Types::DailyRewardsStartWindowData::Default(); }, "#4A5068FF"},
    {"DailyRewardsRegularWindow", [] { return Types::DailyRewardsRegularWindowData::Default(); },
     "#4A5068FF"},
    {"SubscriptionWindow", [] { return std::make_shared<Types::SubscriptionWindowData>(); }, "#4A5068FF"},
    {"FreeHardCurrencyWindow", [] { return std::make_shared<Types::FreeHardCurrencyWindowData>(); },
     "#4A5068FF"},
    {"SettingsWindow", [] { return Types::SettingsWindowData::Default(); }, "#3F6FC4FF"},
    {"FestivalAchievementsWindow", [] { return std::make_shared<Types::FestivalAchievementsWindowData>(); },
     "#3F6FC4FF"},
    {"InventoryBattleWindow", [] { return std::make_shared<Types::InventoryData>(); }, "#3F6FC4FF", false},
    {"TalentsWindow", [] { return std::make_shared<Types::TalentsWindowData>(); }, "#3F6FC4FF"},
    {"LootBoxShopWindow",
     [] {
       return std::make_shared<Types::LootBoxWindowData>(std::vector<CoreLogic::Shop::ShopType>{
           CoreLogic::Shop::ShopType::ChestPack, CoreLogic::Shop::ShopType::CoinPack});
     },
     "#3F6FC4FF"},
};

constexpr const char* kPanelColour = "#262A36FF";

class WindowFittingWindowed : public SizedWindowedTest {
 protected:
  void SetUp() override { Open("RH window fitting", "window-fitting"); }

  [[nodiscard]] bool Up(const std::string& path) const {
    const Engine::Ui::UiTestDriver ui(host_->Ui());
    return ui.Exists(path) && ui.IsActive(path);
  }
  [[nodiscard]] ScreenBox Box(const std::string& path) const {
    return BoxOf(host_->Ui(), Engine::Ui::UiTestDriver(host_->Ui()).Get(path));
  }
};

TEST_P(WindowFittingWindowed, EachPanelLiesWholeOnTheScreenWithItsCloseButtonOnIt) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  const ScreenBox screen{0.0f, 0.0f, static_cast<float>(GetParam().first),
                         static_cast<float>(GetParam().second)};
  for (const FittedWindow& window : kWindows) {
    SCOPED_TRACE(window.name);
    host_->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(window.request(), true));
    const std::string root = std::string("BattleWindows/") + window.name;
    ASSERT_TRUE(game_->RunUntil([&] { return Up(root + "/Panel"); }, 120));
    loop_->Step(40);
    const auto shot = Shot(std::string(window.name) + "-" + Size() + ".png");

    const ScreenBox panel = Box(root + "/Panel");
    EXPECT_TRUE(Inside(panel, screen)) << "the panel spans " << panel.left << ".." << panel.right << " x "
                                       << panel.top << ".." << panel.bottom;
    // Shrunk only as far as the screen needs, not to its window's own (unsized) rectangle.
    const float authored = Engine::Ui::UiTestDriver(host_->Ui()).Get(root + "/Panel").Size().x;
    EXPECT_GE(panel.right - panel.left, 0.5f * std::min(authored, screen.right))
        << "a panel drawn " << panel.right - panel.left << " wide";
    const auto corner = [&](float x, float y) { return shot.At(static_cast<int>(x), static_cast<int>(y)); };
    for (const auto& pixel :
         {corner(panel.left + 4, panel.top + 4), corner(panel.right - 5, panel.bottom - 5)})
      EXPECT_TRUE(Near(pixel, Hex(kPanelColour), 16)) << "a corner of the panel: " << Describe(pixel);

    const ScreenBox close = Box(root + "/Panel/closeButton");
    EXPECT_TRUE(Inside(close, panel)) << "the close button is on the panel";
    if (window.titleApart) EXPECT_TRUE(Apart(close, Box(root + "/Panel/title"))) << "and clear of the title";
    const auto face = corner(close.left + 6, (close.top + close.bottom) / 2);
    EXPECT_TRUE(Near(face, Hex(window.closeColour), 24)) << "its face: " << Describe(face);
  }
}

// The festival's header: the event's end and the exchanger's end side by side, neither past the header.
TEST_P(WindowFittingWindowed, TheFestivalHeadersDatesStandApartInsideIt) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(30);
  host_->Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<Types::FestivalAchievementsWindowData>(), true));
  const std::string header = Tests::WindowPaths::FestivalAchievementsWindow::kPanelHeader;
  ASSERT_TRUE(game_->RunUntil([&] { return Up(header); }, 120));
  loop_->Step(40);
  const ScreenBox box = Box(header);
  for (const char* text : {"endTitle", "endDate", "exchangerTitle", "exchangerEndDate"})
    EXPECT_TRUE(Inside(Box(header + "/" + text), box)) << text;
  EXPECT_TRUE(Apart(Box(header + "/endTitle"), Box(header + "/exchangerTitle")));
  EXPECT_TRUE(Apart(Box(header + "/endDate"), Box(header + "/exchangerEndDate")));
  EXPECT_TRUE(Apart(Box(header + "/currency"), Box(header + "/endTitle")));
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFittingWindowed,
                         ::testing::Values(std::pair{kPortraitWidth, kPortraitHeight},
                                           std::pair{kGameWidth, kGameHeight}));

}  // namespace
}  // namespace TW::RH::Tests::WindowFitting
