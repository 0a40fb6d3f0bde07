// A test fixture over the packed game in a window, for the tests that open windows by mouse and finger and
// look at them: waits for elements, clicks and taps at pixels, reads texts, and saves shots of the frame
// under the fixture's run name with the icon sheets it loaded.
#pragma once

#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"
#include "SdlEvents.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

class WindowedGameTest : public ::testing::Test {
 protected:
  // `run` names the folder the shots go to.
  explicit WindowedGameTest(std::string run) : run_(std::move(run)) {}

  // Opens the game with the named icon sheets drawn; skips the test without a display (call it from SetUp,
  // or return from the test when `game_` stays empty).
  void OpenGame(const WindowedGame::Def& def, std::initializer_list<const char*> sheets) {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    def_ = def;
    game_ = std::make_unique<WindowedGame>(def);
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    for (const char* sheet : sheets)
      icons_.LoadSheet(ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
    icons_.SetDefaultInlineAsset("Inline");
  }
  void TearDown() override { game_.reset(); }

  // From the hub onto the first stage, the ability choice and the results taken off it.
  void LoadStage() { ASSERT_TRUE(game_->LoadStage()); }
  // The same, with the hero brought to `level`. The first stage's mobs stand still: from level 2 the events
  // keeper's pad beside the hero's start opens its window, and a mob's shove would put him on it.
  void LoadStageAtLevel(int level) {
    LoadStage();
    std::vector<ScenicLogic::Battle::Entities::Enemies::EnemyController*> mobs;
    host_->World().FindObjectsOfType(mobs);
    for (auto* mob : mobs) mob->StopAI();
    auto& progression = *CoreLogic::Container::GlobalServiceProvider::GetProvider()
                             ->GetService<CoreLogic::BattleLogic::BattleManager>()
                             ->Progression();
    progression.AddExperience(progression.GetExperienceForLevel(level) - progression.Experience());
    loop_->Step(120);
  }
  ::testing::AssertionResult WalkTo(Common::Vector3 target, const std::function<bool()>& arrived) {
    return game_->WalkTo(target, arrived);
  }

  // The element at `path` is there and shown.
  [[nodiscard]] bool Up(const std::string& path) const {
    const auto* element = host_->Ui().Find(path);
    return element != nullptr && element->ActiveInHierarchy();
  }
  // Frames, at most `frames`, until the element at `path` is up.
  bool WaitUp(const std::string& path, int frames = 60) {
    for (int frame = 0; frame < frames && !Up(path); ++frame) loop_->Step();
    return Up(path);
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 600) { return game_->RunUntil(done, frames); }
  // Clicks `button` through the interface and runs until `window` is up.
  bool Open(const std::string& button, const std::string& window) {
    Engine::Ui::UiTestDriver ui(host_->Ui());
    if (!ui.Click(button)) return false;
    return game_->RunUntil([&] { return Up(window); });
  }
  [[nodiscard]] std::string Text(const std::string& path) const {
    return Engine::Ui::UiTestDriver(host_->Ui()).Text(path);
  }

  [[nodiscard]] Common::Vector2 PixelOf(const std::string& path) const { return game_->PixelOf(path); }
  void ClickAt(Common::Vector2 pixel) { game_->ClickAt(pixel); }
  // A finger's tap at `pixel`: a frame for the touch, one for the lift.
  void TapAt(Common::Vector2 pixel) {
    const Common::Vector2 screen{static_cast<float>(def_.width), static_cast<float>(def_.height)};
    PushFinger(SDL_FINGERDOWN, 1, pixel, screen);
    loop_->Step();
    PushFinger(SDL_FINGERUP, 1, pixel, screen);
    loop_->Step();
  }
  // A click, or a tap by a finger.
  void Press(Common::Vector2 pixel, bool finger) {
    if (finger)
      TapAt(pixel);
    else
      ClickAt(pixel);
  }

  // The frame as the main camera (or, with none, a plain camera) and the interface draw it, saved as `name`.
  Platform::Sdl::Pixels Shot(const std::string& name) {
    const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
    auto pixels = DrawWorld(game_->Renderer(), host_->World(), host_->Ui(),
                            main != nullptr ? main->ToCamera() : Engine::Rendering::Camera{}, &icons_);
    EXPECT_TRUE(SaveShot(pixels, run_, name));
    return pixels;
  }
  [[nodiscard]] static std::array<uint8_t, 4> PixelAt(const Platform::Sdl::Pixels& pixels,
                                                      Common::Vector2 at) {
    return pixels.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }
  // The shot's pixel (dx, dy) from the centre of the element at `path`, in the element's own units, so that
  // the offset shrinks with a window fitted to the screen.
  [[nodiscard]] std::array<uint8_t, 4> At(const Platform::Sdl::Pixels& pixels, const std::string& path,
                                          float dx = 0.0f, float dy = 0.0f) const {
    const auto& element = Engine::Ui::UiTestDriver(host_->Ui()).Get(path);
    const auto local = element.WorldToLocal(element.WorldCenter()) + Common::Vector2{dx, dy};
    return PixelAt(pixels,
                   host_->Ui().CanvasToScreen(Engine::Ui::TransformPoint(element.WorldMatrix(), local)));
  }

  std::unique_ptr<WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Engine::Ui::SpriteAtlas icons_;

 private:
  std::string run_;
  WindowedGame::Def def_;
};

}  // namespace TW::RH::Tests
