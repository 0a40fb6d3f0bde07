// The packed game in a window (1280 x 720): a stage loads for a hero at level 2 and the offer of that moment
// comes over the running battle, the battle darkened behind its backdrop and the offer's panel in its own
// colour at the centre.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/BattleLogic/BattleManagerState.h"
#include "Engine/Rendering/SceneCamera.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/GameCore.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

TEST(StageOfferWindowed, TheStageLoadedOfferIsDrawnOverTheDarkenedBattle) {
  if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  WindowedGame::Def def;
  def.title = "RH stage offer";
  def.width = kGameWidth;
  def.height = kGameHeight;
  // A replaying run: the stage's seed and a device clock that moves with the frames, so that what the
  // rules time by the clock comes at the same frame however slow the machine.
  def.seed = 6363;
  def.startMilliseconds = HeadlessGame::kStartMilliseconds;
  WindowedGame game(def);
  auto& host = game.Host();
  // A hero who reached level 2 in the session: the starter offer's condition.
  ASSERT_TRUE(WaitForHub(host, [&] { game.Loop().Step(); }));
  const auto session = host.Core().GetManager<CoreLogic::BattleLogic::BattleManager>();
  ASSERT_TRUE(session && session->State() && session->State()->ProgressionState);
  session->State()->ProgressionState->level = 2;
  ASSERT_TRUE(PlayFromHub(
      host, [&] { game.Loop().Step(); }, 900, /*closeOffer=*/false));
  const Engine::Ui::UiTestDriver driver(host.Ui());
  ASSERT_TRUE(game.RunUntil(
      [&] {
        return driver.Exists(Tests::WindowPaths::StarterPackWindow::kPanel) &&
               driver.IsActive(Tests::WindowPaths::StarterPackWindow::kPanel);
      },
      300));
  ASSERT_TRUE(game.RunUntil([&] { return LoadingScreenIsGone(host); }, 600));
  game.Loop().Step(30);  // the window has faded in

  const auto* camera = Engine::Rendering::SceneCamera::Main(host.World());
  ASSERT_NE(camera, nullptr);
  const auto shot = DrawWorld(game.Renderer(), host.World(), host.Ui(), camera->ToCamera());
  ASSERT_EQ(shot.width, kGameWidth);
  EXPECT_TRUE(SaveShot(shot, "stage-offer", "stage-offer.png"));

  // The panel's slate at the centre, clear of its title and button; the battle dimmed at the edge.
  const auto& panel = driver.Get(Tests::WindowPaths::StarterPackWindow::kPanel);
  const auto centre = host.Ui().CanvasToScreen(panel.WorldCenter());
  const auto slate = shot.At(static_cast<int>(centre.x) - 200, static_cast<int>(centre.y));
  EXPECT_NEAR(slate[0], 0x26, 12);
  EXPECT_NEAR(slate[1], 0x2A, 12);
  EXPECT_NEAR(slate[2], 0x36, 12);
  const auto edge = shot.At(20, kGameHeight / 2);
  EXPECT_LT(static_cast<int>(edge[0]) + edge[1] + edge[2], 3 * 255 * 45 / 100) << "darkened by the backdrop";
}

}  // namespace
}  // namespace TW::RH::Tests
