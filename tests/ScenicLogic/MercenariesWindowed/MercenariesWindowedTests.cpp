// A hired mercenary post in a window: its headstone, its label with the gathered amount over it and its
// patrolman on its patrol path, the hero standing by. Written as a PNG and checked where the camera
// projects them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/MercenaryBed.h"

namespace TW::RH::Tests::Mercenaries {
namespace {

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

// Draws the world and the interface as the camera sees them and writes the PNG `file`.
std::pair<TW::RH::Engine::Rendering::Camera, Platform::Sdl::Pixels> Shot(MercenaryBed& bed,
                                                                         Platform::Sdl::GlRenderer& renderer,
                                                                         const std::string& file) {
  const auto* sceneCamera = TW::RH::Engine::Rendering::SceneCamera::Main(bed.scene.world);
  if (sceneCamera == nullptr) throw std::runtime_error("no camera");
  const TW::RH::Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  auto pixels = DrawWorld(renderer, bed.scene.world, *bed.scene.ui, camera);
  EXPECT_TRUE(SaveShot(pixels, "mercenaries", file));
  return {camera, std::move(pixels)};
}

TEST(MercenariesWindowed, AHiredPostWithItsLabelAndItsPatrolman) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH mercenaries", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  MercenaryBed bed;
  bed.scene.ui->SetFontMetrics(&renderer.Ui());
  bed.scene.ui->SetScreen(renderer.ScreenPixels());

  Ent::MercenaryController& post = bed.Post("miner");
  bed.Hire("miner");
  for (int step = 0; step < 30; ++step) bed.Gather();
  // The hero stands below the post; the camera follows him there; the patrolman is on its way.
  bed.heroObject->GetTransform().SetPosition(post.GetTransform().Position() + Vector3(0.5f, 0.0f, -3.0f));
  bed.scene.loop.Advance(1.2);
  auto* bar = post.InfoBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Text(), "150");

  const auto shot = Shot(bed, renderer, "mercenary-post.png");
  const auto& camera = shot.first;
  const auto& pixels = shot.second;
  ASSERT_EQ(pixels.width, kPortraitWidth);

  const auto at = [&](Vector3 point) {
    const auto projected =
        camera.WorldToScreen(point, TW::RH::Common::Vector2{kPortraitWidth, kPortraitHeight});
    EXPECT_TRUE(projected);
    return projected ? pixels.At(static_cast<int>(projected->x), static_cast<int>(projected->y))
                     : std::array<uint8_t, 4>{};
  };
  const Vector3 base = post.GetTransform().Position();
  const auto headstone = at(base + Vector3(0.0f, 0.5f, 0.0f));
  EXPECT_TRUE(Tests::Near(headstone, TW::RH::Common::Color{0.5f, 0.5f, 0.55f, 1}, 12)) << Describe(headstone);
  Ent::PatrolmanController* patrolman = bed.Patrolman("miner");
  ASSERT_NE(patrolman, nullptr);
  const auto body = at(patrolman->GetTransform().Position() + Vector3(0.0f, 0.75f, 0.0f));
  EXPECT_TRUE(Tests::Near(body, TW::RH::Common::Color{0.55f, 0.85f, 0.95f, 1}, 12)) << Describe(body);
  // The label's backing sits over the post's label point, drawn on top of the world.
  const auto label = at(base + Vector3(0.0f, 2.1f, 0.0f) + Vector3(0.0f, 0.25f, 0.0f));
  EXPECT_FALSE(Tests::Near(label, TW::RH::Common::Color{0.5f, 0.5f, 0.55f, 1}, 12)) << Describe(label);
}

// The herbalist, hired to its last level with the altar free, leaves its post for the altar: its orange
// reincarnation burst shows around it, and the patroller's pale mist is gone.
TEST(MercenariesWindowed, APatrolmanLeavingForTheAltarBurstsIntoItsReincarnation) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH reincarnation", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  MercenaryBed bed;
  bed.scene.ui->SetScreen(renderer.ScreenPixels());
  Ent::MercenaryController& post = bed.Post("herbalist");
  bed.heroObject->GetTransform().SetPosition(post.GetTransform().Position() + Vector3(0.5f, 0.0f, -3.0f));
  bed.scene.loop.Advance(1.0);
  bed.Hire("herbalist");
  Ent::PatrolmanController* patrolman = bed.Patrolman("herbalist");
  ASSERT_NE(patrolman, nullptr);
  ASSERT_FALSE(patrolman->IsPatrolBehaviour()) << "on its way to the altar";
  bed.scene.loop.Advance(0.2);

  const auto shot = Shot(bed, renderer, "reincarnation.png");
  const auto& camera = shot.first;
  const auto& pixels = shot.second;
  ASSERT_EQ(pixels.width, kPortraitWidth);
  const auto centre = camera.WorldToScreen(patrolman->GetTransform().Position() + Vector3(0.0f, 0.9f, 0.0f),
                                           TW::RH::Common::Vector2{kPortraitWidth, kPortraitHeight});
  ASSERT_TRUE(centre);
  // Burst particles are drawn in the effect's colour within a unit or so of its centre.
  int orange = 0;
  for (int y = static_cast<int>(centre->y) - 60; y <= static_cast<int>(centre->y) + 60; ++y)
    for (int x = static_cast<int>(centre->x) - 60; x <= static_cast<int>(centre->x) + 60; ++x) {
      if (x < 0 || y < 0 || x >= kPortraitWidth || y >= kPortraitHeight) continue;
      const auto p = pixels.At(x, y);
      if (p[0] > 200 && p[1] > 70 && p[1] < 160 && p[2] < 110) ++orange;
    }
  EXPECT_GT(orange, 20) << "the burst";
}

}  // namespace
}  // namespace TW::RH::Tests::Mercenaries
