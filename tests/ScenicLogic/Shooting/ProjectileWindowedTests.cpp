// The shipped projectiles in flight, drawn by the window back-end: a fan of hero arrows, an enemy's fan of
// bullets, a mortar high in its arc, a weaving wave, a homing shot and a widening split wave over a walled
// floor. The frame is written as a PNG into a fresh temporary folder, kept when RH_KEEP_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <tuple>

#include <stb/stb_image_write.h>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshFilter.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Shooting/ShootingAssets.h"
#include "ShootingTestWorld.h"

namespace TW::RH::Tests::Shooting {
namespace {

// The window opens at this size and the test later projects world points into a screen of the same
// size. The two must stay equal, or the colour check would look for projectiles in the wrong part
// of the frame.
constexpr int kWidth = 480;
constexpr int kHeight = 360;

// The camera looks at the middle of the floor: from a height of 16, a pitch of 58.77 degrees meets
// the ground 16 / tan(58.77) = 9.7 units ahead, which from z = -9.7 is z = 0. A change to the
// height, the z or the pitch needs the others changed with it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": {"x": 0, "y": 16, "z": -9.7},
   "rotation": {"x": 58.77, "y": 0, "z": 0},
   "components": [{"type": "TW.RH.Engine.Rendering.SceneCamera",
                   "fields": {"lens": {"orthographic": true, "orthographicSize": 6.2,
                                       "background": {"r": 0.08, "g": 0.08, "b": 0.1, "a": 1}}}}]},
  {"name": "Floor", "scale": {"x": 14, "y": 1, "z": 12}, "components": [
    {"type": "TW.RH.Engine.Rendering.MeshFilter", "fields": {"mesh": "Plane"}},
    {"type": "TW.RH.Engine.Rendering.MeshRenderer",
     "fields": {"material": {"name": "Floor", "lit": false}, "color": {"r": 0.32, "g": 0.38, "b": 0.3, )"
                               R"("a": 1}}}]}
]})";

class ProjectilesWindowed : public ::testing::Test {
 protected:
  // A skip here keeps the test body from running, but TearDown still runs; both pointers are then
  // null and resetting them does nothing.
  void SetUp() override {
    if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable())
      GTEST_SKIP() << "no display";
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{"RH projectiles", kWidth, kHeight, true, false});
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, ContentDir());
  }
  // The renderer was built on the window, so it goes first. The members are declared in the order
  // that gives the same sequence if they are left to their destructors.
  void TearDown() override {
    renderer_.reset();
    window_.reset();
  }

  std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
};

// A capsule the colour of its side on a character.
void Dress(Engine::World& world, TestCharacter& character, TW::RH::Common::Color color) {
  Engine::GameObject& model = world.CreateGameObject("Model", &character.GetTransform());
  model.GetTransform().SetLocalPosition({0, 1, 0});
  model.AddComponent<Engine::Rendering::MeshFilter>(std::make_shared<Engine::Rendering::Mesh>(
      Engine::Rendering::Mesh::Primitive(Engine::Rendering::PrimitiveMesh::Capsule)));
  auto& renderer = model.AddComponent<Engine::Rendering::MeshRenderer>();
  renderer.material.lit = false;
  renderer.color = color;
}

// One frame is checked against the simulation: the shots are fired and stepped, the scene is drawn
// once, then each live projectile's model position is projected and its colour looked for there.
TEST_F(ProjectilesWindowed, ShippedProjectilesFlyWhereTheCameraShowsThem) {
  ShootingTestWorld battle;
  battle.loader.BuildScene(nlohmann::ordered_json::parse(kScene), battle.world().ActiveScene(),
                           "projectiles");
  Sh::ShootingAssets assets(*battle.scenic.resources, &battle.log);
  for (const char* name :
       {"HeroArrow", "EnemyBullet", "EnemyMortar", "EnemyWave", "EnemyHoming", "EnemySplitWave"}) {
    const Engine::Template* source = battle.loader.LoadTemplate(std::string("Projectiles/") + name);
    ASSERT_NE(source, nullptr) << name;
    // Stored under the bare name because fire passes that same name as the shot's pool, so this
    // has to happen before the first shot.
    battle.factory->templates[name] = *source;
  }
  const TW::RH::Common::Color heroBlue{0.2f, 0.45f, 1.0f, 1}, enemyRed{0.6f, 0.15f, 0.15f, 1};
  battle.hero->GetTransform().SetPosition({-4, 0, -3});
  Dress(battle.world(), *battle.hero, heroBlue);
  TestCharacter& archer = battle.AddEnemy("Archer", {4, 0, 3});
  TestCharacter& mage = battle.AddEnemy("Mage", {4.5f, 0, -3});
  TestCharacter& brute = battle.AddEnemy("Brute", {-1, 0, 4});
  for (TestCharacter* enemy : {&archer, &mage, &brute}) Dress(battle.world(), *enemy, enemyRed);
  for (const auto& [name, center, size] :
       {std::tuple{"North", Vector3(0, 0.75f, 6), Vector3(14, 1.5f, 0.5f)},
        std::tuple{"South", Vector3(0, 0.75f, -6), Vector3(14, 1.5f, 0.5f)},
        std::tuple{"East", Vector3(7, 0.75f, 0), Vector3(0.5f, 1.5f, 12)},
        std::tuple{"West", Vector3(-7, 0.75f, 0), Vector3(0.5f, 1.5f, 12)}}) {
    Engine::GameObject& wall = battle.AddWall(name, center, size);
    wall.GetTransform().SetLocalScale(size);
    // The scale now carries the wall's dimensions for the cube mesh, so the box becomes a unit
    // one. A box 14 wide under a scale of 14 would span 196 units.
    wall.GetComponent<Engine::Physics::BoxCollider>()->SetSize({1, 1, 1});
    wall.AddComponent<Engine::Rendering::MeshFilter>(std::make_shared<Engine::Rendering::Mesh>(
        Engine::Rendering::Mesh::Primitive(Engine::Rendering::PrimitiveMesh::Cube)));
    auto& renderer = wall.AddComponent<Engine::Rendering::MeshRenderer>();
    renderer.material.lit = false;
    renderer.color = {0.55f, 0.35f, 0.2f, 1};
  }

  auto fire = [&](const char* asset, TestCharacter& shooter, TestCharacter* target, const Vector3& aim,
                  float angle, bool enemyShot) {
    ShotArgs shot;
    shot.pool = asset;
    // The loader hands out a pointer to const while the shot arguments take a mutable one; the
    // cast shares the same asset and makes no copy.
    shot.asset = std::const_pointer_cast<Sh::Projectile>(
        assets.LoadProjectile(std::string("Shooting/Projectiles/") + asset));
    shot.shooter = &shooter;
    shot.target = target;
    shot.position = shooter.GetTransform().Position() + Vector3(0, 1, 0);
    shot.aim = aim;
    shot.angle = angle;
    // Hero shots skip this block and keep the default tags and layer of ShotArgs. For enemy shots
    // the layer depends on the asset, since parabolas use a different one from flat flights.
    if (enemyShot) {
      shot.targetTags = {"Player"};
      shot.collisionTags = {"Player", "PlayerShield"};
      shot.layer = shot.asset->IsParabola() ? ScenicLogic::Common::Layers::CollisionWithPlayer()
                                            : ScenicLogic::Common::Layers::EnemyProjectileLayer();
    }
    return &battle.Shoot(shot);
  };
  // Taken after the hero was placed, so this is (-4, 1, -3), level with the height shots start
  // from.
  const Vector3 heroChest = battle.hero->GetTransform().Position() + Vector3(0, 1, 0);
  for (float angle : {-24.0f, -12.0f, 0.0f, 12.0f, 24.0f})
    fire("HeroArrow", *battle.hero, &archer, archer.GetTransform().Position() + Vector3(0, 1, 0), angle,
         false);
  for (float angle : {-20.0f, 0.0f, 20.0f}) fire("EnemyBullet", archer, battle.hero, heroChest, angle, true);
  fire("EnemyMortar", brute, battle.hero, battle.hero->GetTransform().Position(), 0.0f, true);
  fire("EnemyWave", mage, battle.hero, heroChest, 0.0f, true);
  // The aim is 4 units in z away from the hero, who is still the target, so launch direction and
  // target differ.
  fire("EnemyHoming", mage, battle.hero, heroChest + Vector3(0, 0, 4), 0.0f, true);
  fire("EnemySplitWave", archer, battle.hero, Vector3(-4, 1, 3), 0.0f, true);
  battle.Step(12);
  // 5 arrows + 3 bullets + 4 single shots = 12, so every shot must still be listed. That the step
  // count is also 12 is a coincidence; more steps would give shots time to reach a wall or a
  // character.
  EXPECT_EQ(battle.manager->AllProjectiles().size(), 12u);

  const auto* sceneCamera = Engine::Rendering::SceneCamera::Main(battle.world());
  ASSERT_NE(sceneCamera, nullptr);
  const Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::CollectScene(battle.world(), scene, &camera);
  renderer_->Draw({&camera, &scene, nullptr});
  const auto pixels = renderer_->ReadPixels();

  // mkdtemp overwrites the trailing Xs in place, so this must be a writable array. Afterwards it
  // holds the real folder name, which the cleanup uses.
  char folderTemplate[] = "/tmp/rh-projectiles-XXXXXX";
  ASSERT_NE(mkdtemp(folderTemplate), nullptr);
  const auto png = std::filesystem::path(folderTemplate) / "projectiles.png";
  ASSERT_TRUE(
      stbi_write_png(png.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4));
  // Only the variable's presence counts; even an empty value keeps the folder.
  const bool keep = std::getenv("RH_KEEP_SCREENSHOTS") != nullptr;
  if (keep) std::cout << "projectiles frame: " << png << "\n";

  // Each projectile shows its own colour where the camera projects it.
  const TW::RH::Common::Vector2 screen{kWidth, kHeight};
  for (const Sh::ProjectileController* projectile : battle.manager->AllProjectiles()) {
    const auto* model = projectile->GetComponentInChildren<Engine::Rendering::MeshRenderer>();
    ASSERT_NE(model, nullptr);
    const auto point = camera.WorldToScreen(model->GetTransform().Position(), screen);
    ASSERT_TRUE(point);
    int matching = 0;
    // Searches the 7 by 7 pixels around the projected point, where one match is enough, so
    // rounding or a partly covered centre does not fail the check.
    for (int y = static_cast<int>(point->y) - 3; y <= static_cast<int>(point->y) + 3; ++y)
      for (int x = static_cast<int>(point->x) - 3; x <= static_cast<int>(point->x) + 3; ++x) {
        const auto p = pixels.At(x, y);
        const float channels[] = {model->color.r, model->color.g, model->color.b};
        bool near = true;
        for (int i = 0; i < 3; ++i)
          near = near && std::abs(p[i] - static_cast<int>(channels[i] * 255.0f + 0.5f)) <= 12;
        matching += near;
      }
    EXPECT_GT(matching, 0) << projectile->GetGameObject().Name() << " at " << point->x << ", " << point->y;
  }
  // Shut down while the assets, the renderer and the window still exist; the assets are declared
  // after the battle and would otherwise be destroyed before it.
  battle.world().Shutdown();
  if (!keep) std::filesystem::remove_all(folderTemplate);
}

}  // namespace
}  // namespace TW::RH::Tests::Shooting
