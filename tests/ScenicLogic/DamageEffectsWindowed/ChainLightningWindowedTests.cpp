// Chain lightning among three enemies, drawn in a window: a goblin struck by a bolt, its lines running
// to the three enemies around it (written as a PNG and checked where the camera projects a line).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Battle/DamageEffect/ChainLightningEffects.h"
#include "ScenicLogic/EnemyEffectsBed.h"
#include "ScenicLogic/InterfaceShot.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

using TW::RH::Tests::kVgaHeight;
using TW::RH::Tests::kVgaWidth;

TEST(ChainLightningWindowed, LinesRunFromTheStruckGoblinToTheThreeEnemiesAroundIt) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH lightning", kVgaWidth, kVgaHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  EnemyEffectsBed bed;
  auto& goblin = bed.Enemy("goblin", {0, 0, 5});
  bed.Enemy("left", {-3, 0, 6});
  bed.Enemy("right", {3, 0, 6});
  bed.Enemy("front", {0.5f, 0, 8.5f});
  bed.scene.loop.Step();
  bed.Give<AE::BoltEffect>(goblin, {{"multiplier", "0.5"}});
  // Until the lines have run half their way.
  DE::FX_ChainLightning* chain = nullptr;
  for (int frame = 0; frame < 60 && chain == nullptr; ++frame) {
    bed.scene.loop.Step();
    for (const auto& effect : EnemyEffectsBed::Holder(goblin).AllDamageEffects())
      if (auto* bolt = dynamic_cast<DE::Bolt*>(effect.get());
          bolt && bolt->Chain() && !bolt->Chain()->Lines().empty())
        chain = bolt->Chain();
  }
  ASSERT_NE(chain, nullptr);
  bed.scene.loop.Advance(0.2);
  ASSERT_EQ(chain->Lines().size(), 3u);

  const Vector3 centre = goblin.GetTransform().Position();
  const auto camera =
      Engine::Rendering::Camera::LookAt(centre + Vector3(0, 9, -6), centre + Vector3(0, 0, 1.5f));
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::CollectScene(bed.scene.world, scene, &camera);
  renderer.Draw({&camera, &scene, nullptr});
  const auto pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.width, kVgaWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "effects", "chain-lightning-three-enemies.png"));

  // The middle of each line is bright and warm (its white-yellow start fading to blue).
  const TW::RH::Common::Vector2 screen{kVgaWidth, kVgaHeight};
  for (const auto& handle : chain->Lines()) {
    const auto* line = handle.Get();
    ASSERT_NE(line, nullptr);
    const Vector3 middle = (line->GetPosition(0) + line->GetPosition(1)) * 0.5f;
    const auto projected = camera.WorldToScreen(middle, screen);
    ASSERT_TRUE(projected);
    int brightest = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const auto p = pixels.At(static_cast<int>(projected->x) + dx, static_cast<int>(projected->y) + dy);
        brightest = std::max(brightest, std::min<int>(p[0], p[1]));
      }
    EXPECT_GT(brightest, 150);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
