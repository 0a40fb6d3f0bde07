// The demonstration scene, as `rh --demo` shows it, in its 1280 x 720 window: the fly-through camera flies
// forward while W is held, and the view moves with it.
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL2/SDL.h>

#include "Demo/DemoSceneTypes.h"
#include "Demo/Flythrough.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Transform.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"
#include "SdlEvents.h"

namespace {

using namespace TW::RH;

// Starts the game in a window, waits for the hub, swaps in the "Demo" scene and compares two
// rendered frames taken before and after simulated key presses. Movement is judged twice: by the
// camera object's change of position and by the share of sampled pixels that changed. DrawDemo
// renders through whichever camera SceneCamera::Drawn reports for the world, so a scene with a
// drawing camera has to be loaded before it is called.
Platform::Sdl::Pixels DrawDemo(Tests::WindowedGame& game) {
  const auto* camera = Engine::Rendering::SceneCamera::Drawn(game.Host().World());
  return Tests::DrawWorld(game.Renderer(), game.Host().World(), game.Host().Ui(), camera->ToCamera(), nullptr,
                          &game.Host().DebugWindows());
}

TEST(DemoSceneWindowed, TheFlythroughCameraFliesForwardWhileWIsHeld) {
  if (!Tests::WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  Tests::WindowedGame game(Tests::WindowedGame::Def{.title = "RH demo",
                                                    .width = Tests::kGameWidth,
                                                    .height = Tests::kGameHeight,
                                                    .input = true,
                                                    .configureHost = [](ScenicLogic::GameHostDef& def) {
                                                      def.registerSceneTypes = &RegisterDemoSceneTypes;
                                                    }});
  ASSERT_TRUE(Tests::WaitForHub(game.Host(), [&] { game.Loop().Step(); }));
  ASSERT_NE(game.Host().Scenes().LoadScene("Demo"), nullptr);
  game.Loop().Step(30);
  auto* fly = game.Host().World().FindObjectOfType<Flythrough>();
  ASSERT_NE(fly, nullptr);
  // If another camera were drawing, the frames compared below would say nothing about the
  // fly-through.
  ASSERT_EQ(Engine::Rendering::SceneCamera::Drawn(game.Host().World()), fly->mycamera.Get())
      << "its camera draws";
  const auto before = DrawDemo(game);
  EXPECT_TRUE(Tests::SaveShot(before, "demo", "demo-scene.png"));

  const Common::Vector3 start = fly->GetTransform().Position();
  Tests::PushKey(SDLK_w, true);
  Tests::PushKey(SDLK_LSHIFT, true);
  game.Loop().Step(40);
  // Both keys are up before the last 30 steps, so the position and the second frame are read with
  // no key held.
  Tests::PushKey(SDLK_LSHIFT, false);
  Tests::PushKey(SDLK_w, false);
  game.Loop().Step(30);
  const Common::Vector3 flown = fly->GetTransform().Position() - start;
  // The dot product keeps only the part of the displacement along the view direction: 6 units
  // straight ahead give 6 and pass, while 6 units sideways give 0.
  EXPECT_GT(glm::dot(flown, fly->GetTransform().Forward()), 5.0f) << "forward, running";
  const auto after = DrawDemo(game);
  EXPECT_TRUE(Tests::SaveShot(after, "demo", "demo-flown.png"));
  int changed = 0;
  // Every eighth pixel both ways gives 160 x 90 = 14400 samples, so 500 is about 3.5 percent of
  // the view.
  for (int y = 0; y < Tests::kGameHeight; y += 8)
    for (int x = 0; x < Tests::kGameWidth; x += 8) {
      const auto a = before.At(x, y);
      const auto b = after.At(x, y);
      bool same = true;
      // One colour channel off by more than 8 marks the sample as changed; smaller differences are
      // ignored.
      for (int c = 0; c < 3; ++c) same = same && std::abs(int(a[c]) - int(b[c])) <= 8;
      changed += same ? 0 : 1;
    }
  EXPECT_GT(changed, 500) << "the view moved with the camera";
}

}  // namespace
