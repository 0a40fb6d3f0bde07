// The packed game in a portrait window, played from the hub onto the session's stage without level-up
// choices, for the tests that look at the chapter world on screen: the hero, the battle session, frames
// run until something holds, and shots saved under the bed's run name with colour counts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "CoreLogic/BattleLogic/BattleManager.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Player/PlayerController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"

namespace TW::RH::Tests {

class StageWindowedBed : public ::testing::Test {
 protected:
  // `title` names the window, `run` the folder of the shots.
  StageWindowedBed(std::string title, std::string run)
      : title_(std::move(title)),
        run_(std::move(run)),
        def_{.title = title_, .width = kPortraitWidth, .height = kPortraitHeight} {}

  void SetUp() override {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    game_ = std::make_unique<WindowedGame>(def_);
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    renderer_ = &game_->Renderer();
    LoadEverySheet(icons_);
    if (!toStage_) return;
    ASSERT_TRUE(PlayFromHub(*host_, [this] { loop_->Step(); }));
    if (auto* levelUps =
            host_->World()
                .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                    true))
      levelUps->Destroy();
    loop_->Step(120);
  }
  void TearDown() override {
    if (game_) loop_->Step(60);
    game_.reset();
  }
  bool RunUntil(const std::function<bool()>& done, int frames = 1200) {
    for (int frame = 0; frame < frames; ++frame) {
      if (done()) return true;
      loop_->Step();
    }
    return done();
  }
  [[nodiscard]] ScenicLogic::Battle::Player::PlayerController& HeroController() const {
    return *host_->World().FindObjectOfType<ScenicLogic::Battle::BattleController>()->PlayerController();
  }
  [[nodiscard]] Engine::Transform& Hero() const { return HeroController().GetTransform(); }
  [[nodiscard]] std::shared_ptr<CoreLogic::BattleLogic::BattleManager> Battle() const {
    return CoreLogic::Container::GlobalServiceProvider::GetProvider()
        ->GetService<CoreLogic::BattleLogic::BattleManager>();
  }
  // The scene and the interface as the window shows them, saved as `name`.
  Platform::Sdl::Pixels Shot(const std::string& name) {
    scene_.Clear();
    uiList_.Clear();
    if (const auto* main = Engine::Rendering::SceneCamera::Drawn(host_->World())) {
      camera_ = main->ToCamera();
      Engine::Rendering::CollectScene(host_->World(), scene_, &camera_);
      Engine::Rendering::CollectWorldLabels(host_->World(), camera_, renderer_->ScreenPixels(),
                                            &renderer_->Ui(), uiList_);
    }
    Engine::Ui::PaintUi(host_->Ui(), &icons_, uiList_);
    renderer_->Draw({&camera_, &scene_, &uiList_});
    auto pixels = renderer_->ReadPixels();
    EXPECT_TRUE(SaveShot(pixels, run_, name));
    return pixels;
  }
  // Pixels near `colour` inside [x0, x1) x [y0, y1).
  static int Matching(const Platform::Sdl::Pixels& pixels, Common::Color colour, int tolerance, int x0 = 0,
                      int y0 = 0, int x1 = kPortraitWidth, int y1 = kPortraitHeight) {
    int matching = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) matching += Near(pixels.At(x, y), colour, tolerance) ? 1 : 0;
    return matching;
  }

  std::string title_;
  std::string run_;
  // A derived bed may change the game's start here, and leave the hub to its own player with `toStage_`
  // false, in its constructor.
  WindowedGame::Def def_;
  bool toStage_ = true;
  Engine::Ui::SpriteAtlas icons_;
  std::unique_ptr<WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Platform::Sdl::GlRenderer* renderer_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Engine::Rendering::Camera camera_;
  Engine::Rendering::SceneDrawList scene_;
  Engine::Rendering::UiDrawList uiList_;
};

}  // namespace TW::RH::Tests
