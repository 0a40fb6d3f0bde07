// The packed game in a window (1280 x 720), reached the player's way: with the battle interface's advert
// offer up, a mouse click on its icon opens the free-currency window over the battle, its
// slate panel and green watch button in their colours.
#include <gtest/gtest.h>

#include <string>

#include "Common/Events/EventManager.h"
#include "CoreLogic/AdaptiveRV/AdaptiveRVEvents.h"
#include "Engine/Rendering/SceneCamera.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Advertisement/MediationAdsProvider.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

// The window pixel at the fractions (fx, fy) of the element's rectangle, from its lower left corner.
TW::RH::Common::Vector2 PixelAt(ScenicLogic::GameHost& host, const std::string& path, float fx, float fy) {
  const Engine::Ui::Element& element = *host.Ui().Find(path);
  const Engine::Ui::Rect rect = element.LocalRect();
  const TW::RH::Common::Vector2 local = rect.min + (rect.max - rect.min) * TW::RH::Common::Vector2(fx, fy);
  const glm::vec3 canvas = element.WorldMatrix() * glm::vec3(local, 1.0f);
  return host.Ui().CanvasToScreen({canvas.x, canvas.y});
}

TEST(HudAdOfferWindowed, TheOfferIconClickedOpensTheFreeCurrencyWindowOverTheBattle) {
  if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  WindowedGame::Def def;
  def.title = "RH advert offer";
  def.width = kGameWidth;
  def.height = kGameHeight;
  def.input = true;
  // A replaying run: the stage's seed and a device clock that moves with the frames, so that what the
  // rules time by the clock comes at the same frame however slow the machine.
  def.seed = 6262;
  def.startMilliseconds = HeadlessGame::kStartMilliseconds;
  WindowedGame game(def);
  auto& host = game.Host();
  ASSERT_TRUE(game.LoadStage());
  ASSERT_TRUE(game.RunUntil([&] { return LoadingScreenIsGone(host); }, 600));
  auto* ads = host.Core().AdsProvider();
  ASSERT_NE(ads, nullptr);
  ASSERT_TRUE(game.RunUntil([&] { return ads->IsInitialized(); }, 600));
  const Engine::Ui::UiTestDriver driver(host.Ui());
  const auto shown = [&driver](const std::string& path) {
    return driver.Exists(path) && driver.IsActive(path);
  };

  // The windowed game's rules run on the real clock, so the offer the rules raise after their wait (played
  // headless) is raised here at once.
  host.Core().EventManager()->PushEvent(CoreLogic::AdaptiveRV::ShowRvEvent(10));
  ASSERT_TRUE(game.RunUntil([&] { return shown(Tests::WindowPaths::BattleHud::kAdReward); }, 60))
      << "no offer on the battle interface";
  game.Loop().Step(30);  // the icon has come in

  game.ClickAt(game.PixelOf(Tests::WindowPaths::BattleHud::kAdRewardButton));
  const std::string window = Tests::WindowPaths::FreeHardCurrencyWindow::kWindow;
  ASSERT_TRUE(game.RunUntil([&] { return shown(window + "/Panel"); }, 120)) << "the click opened nothing";
  game.Loop().Step(30);  // the window has faded in

  const auto* camera = Engine::Rendering::SceneCamera::Main(host.World());
  ASSERT_NE(camera, nullptr);
  const auto shot = DrawWorld(game.Renderer(), host.World(), host.Ui(), camera->ToCamera());
  ASSERT_EQ(shot.width, kGameWidth);
  EXPECT_TRUE(SaveShot(shot, "hud-ad-offer", "free-currency-window.png"));
  // The slate panel at its left, clear of its centred texts; the watch button's green clear of its label.
  const auto slate = PixelAt(host, window + "/Panel", 0.08f, 0.5f);
  EXPECT_TRUE(Near(shot.At(static_cast<int>(slate.x), static_cast<int>(slate.y)), Hex("#262A36FF"), 12))
      << Describe(shot.At(static_cast<int>(slate.x), static_cast<int>(slate.y)));
  const auto watch = PixelAt(host, window + "/Panel/adsButton", 0.08f, 0.5f);
  EXPECT_TRUE(Near(shot.At(static_cast<int>(watch.x), static_cast<int>(watch.y)), Hex("#2E9A4CFF"), 12))
      << Describe(shot.At(static_cast<int>(watch.x), static_cast<int>(watch.y)));
}

}  // namespace
}  // namespace TW::RH::Tests
