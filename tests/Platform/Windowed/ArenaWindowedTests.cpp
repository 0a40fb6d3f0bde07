// Draws a small battle scene from content through the window back-end and checks it where the scene's
// camera projects its objects. The frame is written as a PNG into a fresh temporary folder, kept for
// looking at when RH_KEEP_SCREENSHOTS is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "Engine/ComponentRegistry.h"
#include "Engine/EngineComponents.h"
#include "Engine/FrameLoop.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Resources.h"
#include "Engine/SceneLoader.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "Platform/Sdl/GlRenderer.h"
#include "TestPaths.h"

#include "PixelChecks.h"

#include <stb/stb_image_write.h>

namespace {

using namespace TW::RH;
using Common::Color;
using Common::Vector2;
using Common::Vector3;

// These sizes serve both as the window size and as the screen given to WorldToScreen, so projected
// points can be used directly as pixel indices.
constexpr int kArenaWidth = 480;
constexpr int kArenaHeight = 360;

// Gives each test its own hidden window, without vertical sync, and a renderer that reads from the
// content folder.
class ArenaWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once and the test body is not run. TearDown still runs, and
    // resetting the empty pointers does nothing.
    if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable())
      GTEST_SKIP() << "no display";
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{"RH arena", kArenaWidth, kArenaHeight, true, false});
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, Tests::ContentDir());
  }
  void TearDown() override {
    // The renderer was built on the window, so it has to go first.
    renderer_.reset();
    window_.reset();
  }

  std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
};

TEST_F(ArenaWindowed, FloorWallsActorsBarsBurstAndTrailLandWhereTheCameraProjectsThem) {
  Engine::World world;
  Engine::TestLoop loop(world);
  // Two resource roots are in use: the physics settings come from the content folder, while the
  // scene itself comes from the test fixtures.
  Engine::Resources content(Tests::ContentDir());
  Engine::Physics::LoadPhysicsSettings(content, "Settings/Physics", world.Layers(), world.GetPhysics());
  Engine::ComponentRegistry registry;
  // The loader works with this registry, so the engine's component types are registered before the
  // scene is loaded.
  Engine::RegisterEngineComponents(registry);
  Engine::Resources fixtures(Tests::FixturesDir() / "Engine");
  Engine::SceneLoader loader(world, registry, fixtures);
  ASSERT_NE(loader.LoadScene("Arena"), nullptr);

  // Looks only at root objects of the active scene, so children such as the hero's Model are
  // reached through the transform. A missing name throws, which gtest reports as a failure, so
  // callers can use the returned reference without a check.
  auto find = [&](const char* name) -> Engine::GameObject& {
    for (const auto& root : world.ActiveScene().RootGameObjects())
      if (root->Name() == name) return *root;
    throw std::runtime_error(name);
  };
  const Color heroColor{0.2f, 0.45f, 1.0f, 1}, enemyColor{0.9f, 0.2f, 0.2f, 1};
  Engine::GameObject& hero = find("Hero");
  hero.GetTransform().Find("Model")->GetGameObject().GetComponent<Engine::Rendering::MeshRenderer>()->color =
      heroColor;
  // The hero's bar keeps the fill it was loaded with; these two get different fills so that the
  // probes below can look on both sides of the edge.
  find("Brute").GetComponent<Engine::Rendering::WorldBar>()->SetFill(0.5f);
  find("Archer").GetComponent<Engine::Rendering::WorldBar>()->SetFill(0.25f);
  // The shot flies from the hero towards the brute for a third of a second, leaving its trail.
  Engine::GameObject& shot = find("Shot");
  const Vector3 from{-2.5f, 1, -0.5f}, to{1.2f, 1, 2.0f};
  for (int frame = 1; frame <= 20; ++frame) {
    // The position is set before each step, so every frame sees the shot a twentieth of the way
    // further on. Frame 20 puts it exactly at the target.
    shot.GetTransform().SetPosition(from + (to - from) * (static_cast<float>(frame) / 20.0f));
    loop.Step();
  }
  EXPECT_EQ(world.GetPhysics().BodyCount(), 3u) << "the actors' bodies";

  const auto* sceneCamera = Engine::Rendering::SceneCamera::Main(world);
  ASSERT_NE(sceneCamera, nullptr);
  const Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  Engine::Rendering::SceneDrawList scene;
  // The scene is collected after the last step, and with the same camera that later projects the
  // probe points. If the two differed, the pixels looked up would not match the objects drawn.
  Engine::Rendering::CollectScene(world, scene, &camera);
  Engine::Rendering::UiDrawList ui;
  // Labels go into the interface draw list in screen pixels, hence the need for the screen size
  // and the renderer's own text support.
  Engine::Rendering::CollectWorldLabels(world, camera, renderer_->ScreenPixels(), &renderer_->Ui(), ui);
  renderer_->Draw({&camera, &scene, &ui});
  const auto pixels = renderer_->ReadPixels();

  // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
  // not a pointer to a literal.
  char folderTemplate[] = "/tmp/rh-arena-XXXXXX";
  ASSERT_NE(mkdtemp(folderTemplate), nullptr);
  const auto png = std::filesystem::path(folderTemplate) / "arena.png";
  // Four channels of one byte each make a row stride of width * 4. The picture is written before
  // the pixel checks, so a kept one shows the very frame they judged.
  ASSERT_TRUE(
      stbi_write_png(png.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4));
  const bool keep = std::getenv("RH_KEEP_SCREENSHOTS") != nullptr;
  if (keep) std::cout << "arena frame: " << png << "\n";

  const Vector2 screen{kArenaWidth, kArenaHeight};
  // Turns a world point into the pixel drawn there, dropping the fraction. The parameter hides the
  // Engine::World of the same name outside.
  auto at = [&](Vector3 world) {
    const auto point = camera.WorldToScreen(world, screen);
    EXPECT_TRUE(point);
    return pixels.At(static_cast<int>(point->x), static_cast<int>(point->y));
  };
  const Color floor{0.32f, 0.38f, 0.3f, 1}, wall{0.55f, 0.35f, 0.2f, 1}, fill{0.1f, 0.9f, 0.2f, 1},
      back{0.05f, 0.05f, 0.05f, 1};
  // Bars fill from the low x side and hang at height 2.7. The brute's half-full bar is probed 0.4
  // to either side of its centre, giving fill and then back. The archer's is probed at its centre,
  // which is already past a quarter and so shows the back colour.
  const struct {
    const char* what;
    Vector3 world;
    Color color;
  } probes[] = {
      {"floor", {-5, 0, 1}, floor},
      {"north wall", {-3, 1.5f, 6}, wall},
      {"east wall", {7, 1.5f, -3}, wall},
      {"hero", {-3, 1, -1}, heroColor},
      {"brute", {2, 1, 2.5f}, enemyColor},
      {"archer", {3.5f, 1, -2.5f}, enemyColor},
      {"hero's full bar", {-3 + 0.5f, 2.7f, -1}, fill},
      {"brute's half bar, filled", {2 - 0.4f, 2.7f, 2.5f}, fill},
      {"brute's half bar, empty", {2 + 0.4f, 2.7f, 2.5f}, back},
      {"archer's quarter bar, empty", {3.5f, 2.7f, -2.5f}, back},
  };
  for (const auto& probe : probes) {
    const auto pixel = at(probe.world);
    EXPECT_TRUE(Tests::Near(pixel, probe.color, 8)) << probe.what << ": " << Tests::Describe(pixel);
  }
  // The trail just behind the shot is cyan over the floor.
  const auto trail = at(from + (to - from) * 0.8f);
  // The trail is judged by comparing channels and not by an exact colour. The bare floor is about
  // (82, 97, 77), where green leads red by only 15 and blue is below it, so leads of 60 in both
  // can't come from the floor. The point at 0.8 is where the shot stood in frame 16.
  EXPECT_GT(trail[2], trail[0] + 60) << "trail: " << Tests::Describe(trail);
  EXPECT_GT(trail[1], trail[0] + 60) << "trail: " << Tests::Describe(trail);
  // The burst spread yellow dots around its emitter.
  const auto burst = camera.WorldToScreen({-1, 0.5f, 3.5f}, screen);
  // The point is dereferenced for the loop bounds, so the test must stop here if the projection
  // gives none.
  ASSERT_TRUE(burst);
  int yellow = 0;
  for (int y = static_cast<int>(burst->y) - 40; y < static_cast<int>(burst->y) + 40; ++y)
    for (int x = static_cast<int>(burst->x) - 40; x < static_cast<int>(burst->x) + 40; ++x) {
      const auto p = pixels.At(x, y);
      // Red and green high with blue low picks out yellow. The floor and the walls fail on red,
      // and the enemies' red fails on green.
      if (p[0] > 180 && p[1] > 150 && p[2] < 110) ++yellow;
    }
  // The box searched is 80 x 80, so 150 of its 6400 pixels are enough; the exact spread of the
  // particles doesn't matter.
  EXPECT_GT(yellow, 150) << "yellow pixels around the burst";
  const auto* system = find("Burst").GetComponent<Engine::Particles::ParticleSystem>();
  EXPECT_EQ(system->ParticleCount(), 80u);
  // The hero's label: light glyph pixels over the floor above his bar.
  const auto label = camera.WorldToScreen({-3, 3.4f, -1}, screen);
  // Counts pale pixels in a 40 x 16 box around the label's point. Asking for both red and blue
  // above 200 leaves out the floor, the bar's green and the hero's blue.
  int glyphs = 0;
  for (int y = static_cast<int>(label->y) - 8; y < static_cast<int>(label->y) + 8; ++y)
    for (int x = static_cast<int>(label->x) - 20; x < static_cast<int>(label->x) + 20; ++x)
      if (pixels.At(x, y)[0] > 200 && pixels.At(x, y)[2] > 200) ++glyphs;
  EXPECT_GT(glyphs, 15) << "label glyphs";
  // The world was declared first and would be destroyed last, after the loader, registry and
  // resources. Shutting it down here ends the scene while they still exist.
  world.Shutdown();
  if (!keep) std::filesystem::remove_all(folderTemplate);
}

}  // namespace
