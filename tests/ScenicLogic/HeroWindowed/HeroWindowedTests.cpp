// The hero on the chapter_1 stage in a window: the stage drawn with its walls, the hero and the on-screen
// stick (written as a PNG and checked where the camera projects them), then the keyboard, a mouse drag on
// the stick and a game controller's stick each move him, every one through SDL's event queue.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlInput.h"
#include "ScenicLogic/BattleSceneBed.h"
#include "ScenicLogic/InterfaceShot.h"

#include "PixelChecks.h"
#include "SdlEvents.h"

namespace TW::RH::Tests::Hero {
namespace {

using TW::RH::Tests::kPortraitHeight;
using TW::RH::Tests::kPortraitWidth;

class HeroWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable())
      GTEST_SKIP() << "no display";
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{"RH hero", kPortraitWidth, kPortraitHeight, false, false});
    testInputOnly_.emplace();
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, ContentDir());
    bed_ = std::make_unique<BattleSceneBed>();
    bed_->scene.ui->SetFontMetrics(&renderer_->Ui());
    bed_->scene.ui->SetScreen(renderer_->ScreenPixels());
    input_ = std::make_unique<Platform::Sdl::SdlInput>(bed_->scene.ui.get(), nullptr);
    input_->SetAxes(bed_->axes.get());
    bed_->scene.loop.SetPlatformEvents([this] { input_->Poll(); });
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    bed_->LoadBattle();
    bed_->StepUntilLoaded();
    bed_->scene.loop.Advance(1.7);
  }
  void TearDown() override {
    bed_.reset();
    input_.reset();
    testInputOnly_.reset();
    renderer_.reset();
    window_.reset();
  }

  // The stick's centre on screen, in pixels.
  [[nodiscard]] Vector2 StickPixel() const {
    return bed_->scene.ui->CanvasToScreen(bed_->ui->JoystickElement()->WorldCenter());
  }

  std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  // The stick is pressed and dragged by the test's pointer only, never by the display's.
  std::optional<TestInputOnly> testInputOnly_;
  std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
  std::unique_ptr<BattleSceneBed> bed_;
  std::unique_ptr<Platform::Sdl::SdlInput> input_;
};

TEST_F(HeroWindowed, TheStageWithTheHeroWallsAndTheStickIsDrawnWhereTheCameraProjectsThem) {
  auto& world = bed_->scene.world;
  const auto* sceneCamera = Engine::Rendering::SceneCamera::Main(world);
  ASSERT_NE(sceneCamera, nullptr);
  const Engine::Rendering::Camera camera = sceneCamera->ToCamera();
  const auto draw = [&] {
    Engine::Rendering::SceneDrawList scene;
    Engine::Rendering::CollectScene(world, scene, &camera);
    Engine::Rendering::UiDrawList ui;
    Engine::Ui::PaintUi(*bed_->scene.ui, nullptr, ui);
    renderer_->Draw({&camera, &scene, &ui});
    return renderer_->ReadPixels();
  };
  // The stage as it stands, before the stick's press: its translucent ring would veil the hero, whom the
  // portrait view, held on the stage's near end, shows low on the screen.
  const auto pixels = draw();
  ASSERT_EQ(pixels.width, kPortraitWidth);

  ASSERT_TRUE(Tests::SaveShot(pixels, "hero", "hero-on-stage.png"));

  const Vector2 screen{kPortraitWidth, kPortraitHeight};
  auto at = [&](Vector3 point) {
    const auto projected = camera.WorldToScreen(point, screen);
    EXPECT_TRUE(projected);
    return pixels.At(static_cast<int>(projected->x), static_cast<int>(projected->y));
  };
  const Vector3 hero = bed_->Position();
  const struct {
    const char* what;
    Vector3 world;
    TW::RH::Common::Color color;
  } probes[] = {
      {"hero", hero + Vector3(0, 0.9f, 0), {0.2f, 0.45f, 1.0f, 1}},
      {"west wall of the home row", {-4.0f, 1.5f, (5 - 10.5f) * 1.2f}, {0.55f, 0.35f, 0.2f, 1}},
      {"east wall of the home row", {4.0f, 1.5f, (5 - 10.5f) * 1.2f}, {0.55f, 0.35f, 0.2f, 1}},
      {"gate, glowing at his level", {0.0f, 1.5f, (5 - 10.5f) * 1.2f}, {0.62f, 0.36f, 0.9f, 1}},
      {"home zone", {-3.0f, 0.02f, (2 - 10.5f) * 1.2f}, {0.42f, 0.5f, 0.36f, 1}},
      {"floor", {-3.0f, 0.0f, (8 - 10.5f) * 1.2f}, {0.34f, 0.42f, 0.3f, 1}},
  };
  for (const auto& probe : probes) {
    const auto pixel = at(probe.world);
    EXPECT_TRUE(Tests::Near(pixel, probe.color, 10)) << probe.what << ": " << Tests::Describe(pixel);
  }
  // The stick is drawn only while a press holds it: press its middle, where it steers nowhere. Its handle:
  // nearly white at its centre, over whatever lies below.
  const Vector2 stick = StickPixel();
  PushMouse(SDL_MOUSEBUTTONDOWN, stick);
  bed_->scene.loop.Step();
  const auto pressed = draw();
  const auto handle = pressed.At(static_cast<int>(stick.x), static_cast<int>(stick.y));
  EXPECT_GT(handle[0], 200) << Describe(handle);
  EXPECT_GT(handle[2], 200) << Describe(handle);
  EXPECT_GT(stick.y, kPortraitHeight * 0.7f) << "at the bottom of the screen";
}

TEST_F(HeroWindowed, TheKeyboardAMouseDragAndAGameControllerEachMoveTheHero) {
  const Vector3 start = bed_->Position();
  PushKey(SDLK_d, true);
  bed_->scene.loop.Step(30);
  PushKey(SDLK_d, false);
  bed_->scene.loop.Step(5);
  const Vector3 afterKeys = bed_->Position();
  EXPECT_GT(afterKeys.x, start.x + 0.7f) << "D walks him right";
  EXPECT_NEAR(afterKeys.z, start.z, 0.05f);

  const Vector2 stick = StickPixel();
  PushMouse(SDL_MOUSEBUTTONDOWN, stick);
  PushMouse(SDL_MOUSEMOTION, stick + Vector2(0, -40));
  PushMouse(SDL_MOUSEMOTION, stick + Vector2(0, -90));
  bed_->scene.loop.Step(30);
  EXPECT_TRUE(bed_->ui->GetJoystick()->IsPressed());
  PushMouse(SDL_MOUSEBUTTONUP, stick + Vector2(0, -90));
  bed_->scene.loop.Step(5);
  const Vector3 afterDrag = bed_->Position();
  EXPECT_GT(afterDrag.z, afterKeys.z + 0.7f) << "dragging the stick up walks him forward";
  EXPECT_NEAR(afterDrag.x, afterKeys.x, 0.05f);
  EXPECT_FALSE(bed_->ui->GetJoystick()->IsPressed());

  PushControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, -32767);
  bed_->scene.loop.Step(30);
  PushControllerAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  bed_->scene.loop.Step(5);
  const Vector3 afterPad = bed_->Position();
  EXPECT_LT(afterPad.x, afterDrag.x - 0.7f) << "the controller's left stick walks him left";
  EXPECT_NEAR(afterPad.z, afterDrag.z, 0.05f);
}

}  // namespace
}  // namespace TW::RH::Tests::Hero
