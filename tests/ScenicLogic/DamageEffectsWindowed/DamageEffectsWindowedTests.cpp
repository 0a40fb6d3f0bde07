// A burning goblin standing in the hero's poison puddle, drawn in a window: the puddle on the ground, the
// goblin in it with the fire on its head, the hero beside it (written as a PNG and checked where the
// camera projects each of them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectController.h"
#include "ScenicLogic/EffectsBed.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/ProbeEffects.h"

namespace TW::RH::Tests::DamageEffects {
namespace {

namespace EE = SL::Battle::EnvironmentEffect;
using TW::RH::Tests::kVgaHeight;
using TW::RH::Tests::kVgaWidth;

std::string Describe(std::array<uint8_t, 4> p) {
  return std::to_string(p[0]) + " " + std::to_string(p[1]) + " " + std::to_string(p[2]);
}

TEST(DamageEffectsWindowed, ABurningGoblinStandsInThePuddleBesideTheHero) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH effects", kVgaWidth, kVgaHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  ProbeRegistration probes;
  EffectsBed bed;
  Engine::GameObject& hero = bed.MakeHero({2.6f, 0, -0.6f});
  Engine::GameObject& goblin = bed.MakeEnemy("Goblin", {0, 0, 0});
  auto& puddle = *bed.Take("PoisonPuddle", {0, 0, 0}).GetComponent<EE::LastingEEController>();
  puddle.Init(&EffectsBed::ViewOf(hero), bed.applier, 0.0f, 10.0f, "Enemy");
  EffectsBed::HolderOf(goblin).AddEffect(DE::DamageEffectData{
      std::make_shared<ProbeModel>(ActiveEffectKind::Fire), &EffectsBed::ViewOf(goblin)});
  bed.Advance(1.0);
  // Standing in it when its window opened, the goblin has had its first hit.
  ASSERT_EQ(bed.applier->hits.size(), 1u);
  EXPECT_EQ(bed.applier->hits.front().rfind("Goblin PoisonPuddle ", 0), 0u);

  const auto camera = Engine::Rendering::Camera::LookAt({1.2f, 4.5f, -4.8f}, {1.2f, 0.9f, 0});
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::CollectScene(bed.world(), scene, &camera);
  renderer.Draw({&camera, &scene, nullptr});
  const auto pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.width, kVgaWidth);
  ASSERT_TRUE(Tests::SaveShot(pixels, "effects", "burning-goblin-in-puddle.png"));

  // Which channel stands out at each point: red for the goblin, orange (red over green over blue) for
  // the fire, green for the puddle, blue for the hero.
  const TW::RH::Common::Vector2 screen{kVgaWidth, kVgaHeight};
  const struct {
    const char* what;
    Vector3 world;
    int strongest;
    int weakest;
  } probes_[] = {
      {"the goblin's body", {0, 0.9f, 0}, 0, 1},
      {"the fire on its head", {0, 2.35f, 0}, 0, 2},
      {"the puddle around its feet", {1.0f, 0.03f, -0.6f}, 1, 2},
      {"the hero beside it", {2.6f, 1.0f, -0.6f}, 2, 0},
  };
  for (const auto& probe : probes_) {
    const auto projected = camera.WorldToScreen(probe.world, screen);
    ASSERT_TRUE(projected) << probe.what;
    const auto pixel = pixels.At(static_cast<int>(projected->x), static_cast<int>(projected->y));
    EXPECT_GT(pixel[probe.strongest], pixel[probe.weakest] + 60) << probe.what << ": " << Describe(pixel);
    for (int channel = 0; channel < 3; ++channel)
      EXPECT_GE(pixel[probe.strongest], pixel[channel]) << probe.what << ": " << Describe(pixel);
  }
}

}  // namespace
}  // namespace TW::RH::Tests::DamageEffects
