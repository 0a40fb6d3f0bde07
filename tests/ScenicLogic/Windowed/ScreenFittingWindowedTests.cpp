// The packed game's battle HUD in a window of two shapes, on a device that reports notches: the corner
// buttons, the top bar and the currency panel stand clear of the safe area's insets, the side menu's
// buttons are laid out inside it, the rewarded-video offer stands clear of the corner buttons, and the
// stick and the ultimate button rise above the bottom inset and, while a banner may be shown, the whole HUD
// above the banner's room. Pictures of both shapes go to the screenshot folder.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "HubPlay.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/UI/Common/BannerUISizeFitter.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

using TW::RH::Common::Vector2;

// The notches of the device the test stands in for, in pixels from each edge.
constexpr float kLeftInset = 60.0f;
constexpr float kRightInset = 40.0f;
constexpr float kTopInset = 30.0f;
constexpr float kBottomInset = 24.0f;

struct WindowShape {
  const char* name;
  int width;
  int height;
  // Where the HUD's template puts the corner buttons on this shape: their top and their right edges'
  // distances from the screen's edges (a portrait screen stacks them under the top bar, smaller), the bar's
  // and the currency's tops, and the rewarded-video offer's right edge (left of the announcements on a wide
  // screen).
  float buttonsTop, pauseRight, settingsRight, barTop, currencyTop, rewardRight;
};

class ScreenFittingWindowed : public ::testing::TestWithParam<WindowShape> {
 protected:
  void SetUp() override {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    const WindowShape shape = GetParam();
    WindowedGame::Def def;
    def.title = "RH screen fitting";
    def.width = shape.width;
    def.height = shape.height;
    def.safeArea = [](Vector2 screen) {
      return ScenicLogic::ScreenRect{kLeftInset, kBottomInset, screen.x - kLeftInset - kRightInset,
                                     screen.y - kTopInset - kBottomInset};
    };
    game_ = std::make_unique<WindowedGame>(def);
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    renderer_ = &game_->Renderer();
  }
  void TearDown() override { game_.reset(); }

  bool RunUntil(const std::function<bool()>& done, int frames = 600) { return game_->RunUntil(done, frames); }
  // The first stage loaded, with no level-up window over the HUD.
  void StartBattle() {
    ASSERT_TRUE(TW::RH::Tests::PlayFromHub(*host_, [this] { loop_->Step(); }));
    if (auto* levelUps =
            host_->World()
                .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                    true))
      levelUps->Destroy();
    loop_->Step(180);  // past the entrance, with the loading screen gone
  }
  void Shot(const std::string& name) {
    Engine::Rendering::Camera camera;
    Engine::Rendering::SceneDrawList scene;
    Engine::Rendering::UiDrawList uiList;
    if (const auto* main = Engine::Rendering::SceneCamera::Main(host_->World())) {
      camera = main->ToCamera();
      Engine::Rendering::CollectScene(host_->World(), scene, &camera);
    }
    Engine::Ui::PaintUi(host_->Ui(), nullptr, uiList);
    renderer_->Draw({&camera, &scene, &uiList});
    EXPECT_TRUE(SaveShot(renderer_->ReadPixels(), "screen-fitting", name));
  }
  [[nodiscard]] ScreenBox Box(const std::string& path) const {
    const Engine::Ui::Element* element = host_->Ui().Find(path);
    EXPECT_NE(element, nullptr) << path;
    return element ? BoxOf(host_->Ui(), *element) : ScreenBox{};
  }

  std::unique_ptr<WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Platform::Sdl::GlRenderer* renderer_ = nullptr;
};

TEST_P(ScreenFittingWindowed, TheHudStandsClearOfTheNotchesAndAboveTheBannersRoom) {
  StartBattle();
  if (HasFatalFailure()) return;
  const WindowShape shape = GetParam();
  const float width = static_cast<float>(shape.width);
  const float height = static_cast<float>(shape.height);
  ASSERT_EQ(host_->Ui().ScreenPixels(), Vector2(width, height));
  ASSERT_EQ(host_->Ui().PixelsPerUnit(), 1.0f) << "the insets are pixels, the HUD's offsets canvas units";

  // Where the HUD's template puts each element on a screen without notches, moved by the insets.
  const ScreenBox pause = Box(Tests::WindowPaths::BattleHud::kPauseButton);
  EXPECT_NEAR(pause.right, width - shape.pauseRight - kRightInset, 0.5f);
  EXPECT_NEAR(pause.top, shape.buttonsTop + kTopInset, 0.5f);
  const ScreenBox settings = Box(Tests::WindowPaths::BattleHud::kSettingsButton);
  EXPECT_NEAR(settings.right, width - shape.settingsRight - kRightInset, 0.5f);
  EXPECT_NEAR(settings.top, shape.buttonsTop + kTopInset, 0.5f);
  const ScreenBox topBar = Box(Tests::WindowPaths::BattleHud::kTopBar);
  EXPECT_NEAR(topBar.top, shape.barTop + kTopInset, 0.5f);
  EXPECT_NEAR((topBar.left + topBar.right) / 2, width / 2, 0.5f) << "centred still";
  EXPECT_GE(topBar.left, 0.0f) << "the bar shrinks to the screen rather than run off it";
  EXPECT_LE(topBar.right, width);
  const ScreenBox currency = Box(Tests::WindowPaths::BattleHud::kCurrencyPanel);
  EXPECT_NEAR(currency.left, 16 + kLeftInset, 0.5f);
  EXPECT_NEAR(currency.top, shape.currencyTop + kTopInset, 0.5f);
  // The menu's frame stays at the edge; the buttons it opens at their levels are laid out inside the
  // safe area.
  EXPECT_NEAR(Box(Tests::WindowPaths::BattleHud::kMenu).left, 16, 0.5f);
  EXPECT_EQ(host_->Ui()
                .Find(Tests::WindowPaths::BattleHud::kMenu)
                ->Get<Engine::Ui::LayoutGroup>()
                ->GetPadding()
                .left,
            kLeftInset);
  const ScreenBox stick = Box(Tests::WindowPaths::BattleHud::kControlsJoystick);
  EXPECT_NEAR(stick.bottom, height - 40 - kBottomInset, 0.5f);
  EXPECT_NEAR((stick.left + stick.right) / 2, width / 2, 0.5f);
  const ScreenBox ultimate = Box(Tests::WindowPaths::BattleHud::kControlsUltimateButton);
  EXPECT_NEAR(ultimate.right, width - 32 - kRightInset, 0.5f);
  EXPECT_NEAR(ultimate.bottom, height - 96 - kBottomInset, 0.5f);
  EXPECT_NEAR(Box("BattleHud").bottom, height, 0.5f) << "no banner may be shown here";
  // The rewarded-video offer, while it runs, covers none of the corner buttons, nor they it.
  host_->Ui().Find(Tests::WindowPaths::BattleHud::kAdReward)->SetActive(true);
  loop_->Step();
  const ScreenBox reward = Box(Tests::WindowPaths::BattleHud::kAdReward);
  for (const char* button :
       {"PauseButton", "SettingsButton", "SubscriptionButton", "InventoryButton", "MapButton"})
    EXPECT_TRUE(Apart(reward, Box(std::string("BattleHud/") + button))) << button;
  EXPECT_NEAR(reward.right, width - shape.rewardRight - kRightInset, 0.5f);
  EXPECT_TRUE(Apart(reward, Box(Tests::WindowPaths::BattleHud::kAnnouncements)))
      << "an announcement leaves the offer uncovered";
  // The offer icon, countdown and all, stands clear of the corner buttons, the currency, the festival and the
  // rewarded-video offer.
  host_->Ui().Find(Tests::WindowPaths::BattleHud::kOfferIcon)->SetActive(true);
  loop_->Step();
  const ScreenBox offer = Box(Tests::WindowPaths::BattleHud::kOfferIcon);
  for (const char* other : {"PauseButton", "SettingsButton", "SubscriptionButton", "InventoryButton",
                            "MapButton", "CurrencyPanel", "TopBar", "FestivalButton", "AdReward"})
    EXPECT_TRUE(Apart(offer, Box(std::string("BattleHud/") + other))) << other;
  Shot(std::string(shape.name) + "-notches.png");

  // While a banner may be shown, the HUD ends above its room, an adaptive banner's on this screen, and
  // the controls rise with it.
  auto* fitter = host_->Ui().Find("BattleHud")->Get<ScenicLogic::UI::Common::BannerUISizeFitter>();
  ASSERT_NE(fitter, nullptr);
  fitter->SetBannerActive(true);
  loop_->Step();
  const float banner = fitter->BannerHeight();
  EXPECT_EQ(banner, 90.0f) << "15% of the screen's height, at most 90";
  EXPECT_NEAR(Box("BattleHud").bottom, height - banner, 0.5f);
  EXPECT_NEAR(Box(Tests::WindowPaths::BattleHud::kControls).bottom, height - banner, 0.5f);
  EXPECT_NEAR(Box(Tests::WindowPaths::BattleHud::kControls).top, 0, 0.5f);
  EXPECT_NEAR(Box(Tests::WindowPaths::BattleHud::kControlsJoystick).bottom,
              height - banner - 40 - kBottomInset, 0.5f);
  EXPECT_NEAR(Box(Tests::WindowPaths::BattleHud::kControlsUltimateButton).bottom,
              height - banner - 96 - kBottomInset, 0.5f);
  EXPECT_NEAR(Box(Tests::WindowPaths::BattleHud::kPauseButton).top, shape.buttonsTop + kTopInset, 0.5f)
      << "the top of the HUD stays";
  Shot(std::string(shape.name) + "-banner.png");
}

INSTANTIATE_TEST_SUITE_P(TwoWindowShapes, ScreenFittingWindowed,
                         ::testing::Values(WindowShape{"landscape", 1280, 720, 24, 24, 124, 16, 16, 180},
                                           WindowShape{"portrait", 450, 800, 40, 16, 92, 8, 40, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace TW::RH::Tests
