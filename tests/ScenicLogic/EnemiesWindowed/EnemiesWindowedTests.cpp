// Enemies on the chapter_1 stage in a window: three with their health bars, one of them selected with its
// target ring; then the loot of a killed one round its corpse. Written as PNGs and checked where the camera
// projects them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <glm/geometric.hpp>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Aiming/AimingLineController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyAttackController.h"
#include "ScenicLogic/Battle/Loot/LootSpawnController.h"
#include "ScenicLogic/EnemyBed.h"
#include "ScenicLogic/InterfaceShot.h"

namespace TW::RH::Tests::Enemies {
namespace {

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

// Colours here are matched within 12 of their 8-bit values.
bool Near(std::array<uint8_t, 4> pixel, TW::RH::Common::Color expected) {
  return Tests::Near(pixel, expected, 12);
}

// Draws the bed's world and interface as `camera` sees them and writes the picture as `name`.
Platform::Sdl::Pixels DrawAndSave(EnemyBed& bed, Platform::Sdl::GlRenderer& renderer,
                                  const TW::RH::Engine::Rendering::Camera& camera, const std::string& name) {
  auto pixels = DrawWorld(renderer, bed.scene.world, *bed.scene.ui, camera);
  EXPECT_TRUE(SaveShot(pixels, "enemies", name));
  return pixels;
}

// The pixel where `camera` projects `point`.
std::array<uint8_t, 4> PixelAt(const TW::RH::Engine::Rendering::Camera& camera, const auto& pixels,
                               Vector3 point) {
  const auto projected =
      camera.WorldToScreen(point, TW::RH::Common::Vector2{kPortraitWidth, kPortraitHeight});
  EXPECT_TRUE(projected);
  return projected ? pixels.At(static_cast<int>(projected->x), static_cast<int>(projected->y))
                   : std::array<uint8_t, 4>{};
}

TEST(EnemiesWindowed, ThreeEnemiesWithTheirBarsOneSelectedWithItsRing) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH enemies", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  EnemyBed bed;
  bed.scene.ui->SetFontMetrics(&renderer.Ui());
  bed.scene.ui->SetScreen(renderer.ScreenPixels());

  // Between the hero and the wall row ahead of him.
  const Vector3 front = bed.Position() + Vector3(0.0f, 0.0f, 2.2f);
  const struct {
    Vector3 at;
    float damage;  // of 100
    bool selected;
  } enemies[] = {{{-2.0f, 0, 0}, 0, false}, {{0.0f, 0, 0.4f}, 70, true}, {{2.0f, 0, 0}, 30, false}};
  std::vector<En::EnemyController*> views;
  for (const auto& enemy : enemies) {
    En::EnemyController& view = bed.Spawn(front + enemy.at);
    if (enemy.damage > 0) EnemyBed::Hit(view, enemy.damage);
    if (enemy.selected) view.Select();
    views.push_back(&view);
  }
  // The hit flashes are over, the ring has turned a little.
  bed.scene.loop.Advance(0.6);

  auto& world = bed.scene.world;
  const auto* sceneCamera = TW::RH::Engine::Rendering::SceneCamera::Main(world);
  ASSERT_NE(sceneCamera, nullptr);
  const TW::RH::Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  const auto pixels = DrawAndSave(bed, renderer, camera, "enemies-on-stage.png");
  ASSERT_EQ(pixels.width, kPortraitWidth);

  auto at = [&](Vector3 point) { return PixelAt(camera, pixels, point); };
  const TW::RH::Common::Color body{0.85f, 0.2f, 0.2f, 1};
  const TW::RH::Common::Color fill{0.85f, 0.1f, 0.1f, 1};
  const TW::RH::Common::Color ring{1.0f, 0.85f, 0.1f, 1};
  for (size_t i = 0; i < views.size(); ++i) {
    const Vector3 base = views[i]->Transform().Position();
    const auto model = at(base + Vector3(0, 0.8f, 0));
    EXPECT_TRUE(Near(model, body)) << "enemy " << i << ": " << Describe(model);
    // The bar's left quarter is filled while the enemy has more than a quarter of its health; its right
    // quarter only while it has more than three quarters.
    const float health = 1.0f - enemies[i].damage / 100.0f;
    const auto left = at(base + Vector3(-0.3f, 2.1f, 0));
    const auto right = at(base + Vector3(0.3f, 2.1f, 0));
    EXPECT_EQ(Near(left, fill), health > 0.25f) << "enemy " << i << " bar left: " << Describe(left);
    EXPECT_EQ(Near(right, fill), health > 0.75f) << "enemy " << i << " bar right: " << Describe(right);
    const auto front = at(base + Vector3(0, 0.05f, -0.65f));
    EXPECT_EQ(Near(front, ring), enemies[i].selected) << "enemy " << i << " ring: " << Describe(front);
  }
}

TEST(EnemiesWindowed, TheLootOfAKilledEnemyLiesRoundItNextToLiveEnemiesWithTheirShadows) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH loot", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  EnemyBed bed;
  bed.scene.ui->SetFontMetrics(&renderer.Ui());
  bed.scene.ui->SetScreen(renderer.ScreenPixels());

  const Vector3 front = bed.Position() + Vector3(0.0f, 0.0f, 3.0f);
  En::EnemyController& left = bed.Spawn(front + Vector3(-3.0f, 0, -1.5f));
  bed.Spawn(front + Vector3(3.0f, 0, -1.5f));
  auto asset = bed.pool->GetItemAsync("mob_a", SL::Common::Pooling::SpawnPoint{front, nullptr});
  for (int frame = 0; frame < 10 && !asset.IsDone(); ++frame) bed.scene.loop.Step();
  const auto enemyObject = asset.Result();
  ASSERT_TRUE(enemyObject);
  auto& victim = *enemyObject->GetComponent<En::EnemyController>();
  victim.Init(bed.session.battle->EnemyFactory()->CreateEnemy("mob_a", victim.SharedSettings(), 1.0f));
  victim.StartAI();
  // The ring stays clear of the hero, who would pick the item up.
  if (auto* spawner = bed.scene.world.FindObjectOfType<SL::Battle::Loot::LootSpawnController>(true))
    spawner->maxRadiusFromCenter = 1.8f;
  EnemyBed::Hit(victim, 1000.0f);
  // The currencies have settled and the item has landed; nothing has been collected yet.
  bed.scene.loop.Advance(1.6);

  auto& world = bed.scene.world;
  std::vector<SL::Battle::Loot::EquipmentLootController*> items;
  world.FindObjectsOfType(items);
  ASSERT_EQ(items.size(), 1u);
  std::vector<SL::Battle::Loot::ParticleLootController*> particles;
  world.FindObjectsOfType(particles);
  EXPECT_EQ(particles.size(), 3u) << "gold, crystal and soul";

  const auto* sceneCamera = TW::RH::Engine::Rendering::SceneCamera::Main(world);
  ASSERT_NE(sceneCamera, nullptr);
  const TW::RH::Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  const auto pixels = DrawAndSave(bed, renderer, camera, "loot-round-a-dead-enemy.png");

  auto at = [&](Vector3 point) { return PixelAt(camera, pixels, point); };
  const TW::RH::Common::Color floor{0.34f, 0.42f, 0.3f, 1};
  const Vector3 item = items[0]->GetTransform().Position();
  EXPECT_FALSE(Near(at(item + Vector3(0, 0.3f, 0)), floor))
      << "the item: " << Describe(at(item + Vector3(0, 0.3f, 0)));
  // Beside the live enemy's body its shadow darkens the floor.
  const Vector3 side = left.Transform().Position() + Vector3(0.46f, 0.0f, 0.0f);
  const auto shadow = at(side);
  const auto bare = at(side + Vector3(0.0f, 0.0f, -1.0f));
  EXPECT_LT(static_cast<int>(shadow[1]), static_cast<int>(bare[1]) - 5)
      << "shadow " << Describe(shadow) << " vs floor " << Describe(bare);
}

TEST(EnemiesWindowed, AnArchersAimLineBendsOnceAtTheWallRowBeforeTheHero) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH aim line", kPortraitWidth, kPortraitHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, ContentDir());
  EnemyBed bed;
  bed.scene.ui->SetFontMetrics(&renderer.Ui());
  bed.scene.ui->SetScreen(renderer.ScreenPixels());

  // Left of the hero, aiming ahead and to the right: the line meets the wall row and turns back.
  En::EnemyController& archer =
      bed.Spawn(bed.Position() + Vector3(-1.5f, 0.0f, 0.5f), 100.0f, true, "enemy_archer");
  auto* attack = dynamic_cast<En::EnemyAttackController*>(archer.AttackController());
  ASSERT_NE(attack, nullptr);
  ASSERT_FALSE(attack->AimingController()->AimingLines().empty());
  auto* line = attack->AimingController()->AimingLines().front().Get();
  SL::Battle::Shooting::ProjectileSettings shot;
  auto bouncing = std::make_shared<SL::Battle::Shooting::Projectile>();
  bouncing->BounceCount = 1;
  shot.projectile.asset = bouncing;
  const Vector3 start = archer.Transform().Position() + Vector3(0.0f, 1.0f, 0.0f);
  line->Spawn();
  line->SetParams(start, start + Vector3(1.0f, 0.0f, 1.0f), SL::Battle::Aiming::AimingSettings{}, shot, true);
  bed.scene.loop.Step();

  const auto points = line->LineRenderer()->Positions();
  ASSERT_EQ(points.size(), 3u) << "the start, the wall and where the bounce ends";
  EXPECT_GT(points[1].z, start.z) << "the wall lies ahead";
  EXPECT_LT(points[2].z, points[1].z) << "and the line comes back from it";
  EXPECT_GT(points[2].x, points[1].x) << "still going right";
  for (const Vector3& point : points) EXPECT_FLOAT_EQ(point.y, start.y) << "level";

  auto& world = bed.scene.world;
  const auto* sceneCamera = TW::RH::Engine::Rendering::SceneCamera::Main(world);
  ASSERT_NE(sceneCamera, nullptr);
  const TW::RH::Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  const auto pixels = DrawAndSave(bed, renderer, camera, "aim-line-reflected.png");
  // Both segments are drawn in the line's red, before and after the wall.
  const auto reddish = [](std::array<uint8_t, 4> pixel) { return pixel[0] > 170 && pixel[1] < 120; };
  const auto before = PixelAt(camera, pixels, (points[0] + points[1]) * 0.5f);
  const auto after = PixelAt(camera, pixels, points[1] + glm::normalize(points[2] - points[1]) * 1.0f);
  EXPECT_TRUE(reddish(before)) << Describe(before);
  EXPECT_TRUE(reddish(after)) << Describe(after);
}

}  // namespace
}  // namespace TW::RH::Tests::Enemies
