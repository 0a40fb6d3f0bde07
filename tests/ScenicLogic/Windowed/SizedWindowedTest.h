// A windowed game at the screen size of the test's parameter, with the reward and item icon sheets
// drawn: its pictures go to one screenshot folder, and its pixels are read by element.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"
#include "TestPaths.h"

namespace TW::RH::Tests {

class SizedWindowedTest : public ::testing::TestWithParam<std::pair<int, int>> {
 protected:
  // Opens the game in a window titled `title`; skips the test without a display.
  void Open(const std::string& title, std::string folder) {
    if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
    folder_ = std::move(folder);
    WindowedGame::Def def;
    def.title = title;
    def.width = GetParam().first;
    def.height = GetParam().second;
    game_ = std::make_unique<WindowedGame>(def);
    host_ = &game_->Host();
    loop_ = &game_->Loop();
    for (const char* sheet : {"Rewards", "Items"})
      icons_.LoadSheet(ContentDir() / "Textures" / "UI" / (std::string(sheet) + ".json"), sheet);
  }
  void TearDown() override { game_.reset(); }

  // The frame as the main camera and the interface draw it, saved as `file`.
  [[nodiscard]] Platform::Sdl::Pixels Shot(const std::string& file) {
    const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
    EXPECT_NE(main, nullptr);
    auto shot = DrawWorld(game_->Renderer(), host_->World(), host_->Ui(), main->ToCamera(), &icons_);
    EXPECT_TRUE(SaveShot(shot, folder_, file));
    return shot;
  }
  // The pixel `offset` canvas units from the centre of the element at `path`.
  [[nodiscard]] std::array<uint8_t, 4> At(const Platform::Sdl::Pixels& shot, const std::string& path,
                                          TW::RH::Common::Vector2 offset = {0.0f, 0.0f}) const {
    const auto& element = Engine::Ui::UiTestDriver(host_->Ui()).Get(path);
    const auto at = host_->Ui().CanvasToScreen(element.WorldCenter() + offset);
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }
  // "<width>x<height>", for the pictures' names.
  [[nodiscard]] std::string Size() const {
    return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
  }

  std::unique_ptr<WindowedGame> game_;
  ScenicLogic::GameHost* host_ = nullptr;
  Engine::TestLoop* loop_ = nullptr;
  Engine::Ui::SpriteAtlas icons_;

 private:
  std::string folder_;
};

}  // namespace TW::RH::Tests
