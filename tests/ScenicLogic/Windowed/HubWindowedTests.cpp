// The packed game in a window: the first frame after start-up is the hub. The picture goes to the
// screenshot folder; the upper panel, the chapter banner, Play, the bottom bar and its locked buttons are
// checked by their main colours.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Engine/Application.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/TestLoop.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "InterfaceShot.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "Platform/Sdl/SdlWindow.h"
#include "ScenicLogic/GameHost.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace TW::RH::Tests {
namespace {

TW::RH::Common::Color Hex(const char* text) {
  return *Engine::Ui::ParseColor(text);
}

class HubWindowed : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
    window_ = std::make_unique<Platform::Sdl::SdlWindow>(
        Platform::Sdl::WindowDef{"RH hub", kPortraitWidth, kPortraitHeight, false, false});
    renderer_ = std::make_unique<Platform::Sdl::GlRenderer>(*window_, ContentDir());
    application_ = std::make_unique<Engine::Application>(
        Engine::ApplicationDef{.gameName = "RH", .version = "test", .dataFolder = dir_.Path()});
    ScenicLogic::GameHostDef def;
    def.content = ContentDir();
    def.application = application_.get();
    def.makeLoop = [this](Engine::World& world) {
      auto loop = std::make_unique<Engine::TestLoop>(world);
      loop_ = loop.get();
      return loop;
    };
    host_ = std::make_unique<ScenicLogic::GameHost>(std::move(def));
    host_->Ui().SetFontMetrics(&renderer_->Ui());
    host_->Ui().SetScreen(renderer_->ScreenPixels());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    host_.reset();
    application_.reset();
    renderer_.reset();
    window_.reset();
  }

  // The pixel at the centre of the element at `path`, or `left` canvas units left of it (clear of a label).
  std::array<uint8_t, 4> CentreOf(const Platform::Sdl::Pixels& shot, const std::string& path, float left = 0.0f) const {
    const auto& element = Engine::Ui::UiTestDriver(host_->Ui()).Get(path);
    const auto at = host_->Ui().CanvasToScreen(element.WorldCenter() - TW::RH::Common::Vector2{left, 0.0f});
    return shot.At(static_cast<int>(at.x), static_cast<int>(at.y));
  }

  TempDir dir_;
  std::unique_ptr<Platform::Sdl::SdlWindow> window_;
  std::unique_ptr<Platform::Sdl::GlRenderer> renderer_;
  std::unique_ptr<Engine::Application> application_;
  std::unique_ptr<ScenicLogic::GameHost> host_;
  Engine::TestLoop* loop_ = nullptr;
};

TEST_F(HubWindowed, TheFirstFrameAfterStartUpIsTheHub) {
  ASSERT_TRUE(WaitForHub(*host_, [this] { loop_->Step(); }));
  loop_->Step(2);
  const auto* main = Engine::Rendering::SceneCamera::Main(host_->World());
  ASSERT_NE(main, nullptr) << "the hub has its camera";
  const auto shot = DrawWorld(*renderer_, host_->World(), host_->Ui(), main->ToCamera());
  EXPECT_TRUE(SaveShot(shot, "hub", "hub.png"));

  const struct {
    const char* path;
    float left;
    const char* colour;
  } checks[] = {
      {"MainScreen/Play", 100.0f, "#F2A516FF"},           // Play, beside its label
      {"MainScreen/Chapter/Picture", 0.0f, "#3F7F4EFF"},  // the chapter's picture
      {"MainScreen/Chapter/Banner", 180.0f, "#B8862EFF"},  // the title banner, beside its text
      {"MainScreen/UpperPanel/Energy/Icon", 0.0f, "#5CE05CFF"},
      {"MainScreen/UpperPanel/Soft/Icon", 0.0f, "#FFD447FF"},
      {"MainScreen/UpperPanel/Level/Badge", 18.0f, "#4FA8FFFF"},
      {"MainScreen/BottomBar/Main/Icon", 0.0f, "#F2A516FF"},  // the open slot at full strength
      {"MainScreen/SideButtons/Talents/Icon", 0.0f, "#FF8A4CFF"},
  };
  for (const auto& check : checks) {
    const auto pixel = CentreOf(shot, check.path, check.left);
    EXPECT_TRUE(Near(pixel, Hex(check.colour), 24)) << check.path << ": " << Describe(pixel);
  }
  // A locked slot is dimmed: its lock shows, and its icon is far from its own colour.
  const auto shopIcon = CentreOf(shot, "MainScreen/BottomBar/Shop/Lock/Body");
  EXPECT_FALSE(Near(shopIcon, Hex("#D8D8D8FF"), 24)) << "the lock is drawn dimmed: " << Describe(shopIcon);
  EXPECT_FALSE(Near(shopIcon, Hex("#141A26FF"), 8)) << "the lock is drawn: " << Describe(shopIcon);
}

}  // namespace
}  // namespace TW::RH::Tests
