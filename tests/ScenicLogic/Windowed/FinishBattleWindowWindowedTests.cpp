#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/UiPainter.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"

#include <stb/stb_image_write.h>

namespace {

using namespace TW::RH;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::filesystem::path ScreenshotFolder() {
  if (const char* dir = std::getenv("RH_SCREENSHOT_DIR")) return dir;
  return std::filesystem::temp_directory_path() / ("rh-finish-window-" + std::to_string(::getpid()));
}

// The game's finish window drawn once its results have played: the panel over a dimmed backdrop with the
// statistics, the account bar and the loot.
TEST(FinishBattleWindowWindowed, TheResultsAreDrawnOverTheDimmedBattle) {
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(
      Platform::Sdl::WindowDef{"RH finish window", kWidth, kHeight, false, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::ScenicTestWorld scenic(Tests::ContentDir());
  scenic.AddLocalization();
  scenic.Install();
  scenic.ui->SetFontMetrics(&renderer.Ui());
  scenic.ui->SetScreen(renderer.ScreenPixels());
  scenic.world.CreateGameObject("BattleWindows")
      .AddComponent<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>();
  scenic.loop.Step(2);
  scenic.bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(
      std::make_shared<ScenicLogic::Battle::Types::FinishBattleWindowData>(), true));
  scenic.loop.Step(3);
  scenic.loop.Advance(3.0);
  ASSERT_TRUE(scenic.driver.IsActive("BattleWindows/FinishBattleWindow/FinishView/clickToContinue"));

  Engine::Rendering::Camera camera;
  camera.background = {0.3f, 0.5f, 0.3f, 1};
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList uiList;
  Engine::Ui::PaintUi(*scenic.ui, nullptr, uiList);
  renderer.Draw({&camera, &scene, &uiList});
  const auto pixels = renderer.ReadPixels();
  ASSERT_EQ(pixels.width, kWidth);
  const auto folder = ScreenshotFolder();
  std::filesystem::create_directories(folder);
  const auto file = folder / "finish-window.png";
  ASSERT_TRUE(
      stbi_write_png(file.c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(), pixels.width * 4));
  std::cout << "screenshot: " << file.string() << "\n";

  // A corner shows the battle dimmed by the backdrop; the panel's centre column is the panel's colour.
  const auto corner = pixels.At(10, 10);
  EXPECT_LT(corner[1], 0.5 * 255 * 0.6) << "dimmed";
  EXPECT_GT(corner[1], 0) << "the battle shows through";
  const auto panel = pixels.At(kWidth / 2 + 250, kHeight / 2 + 100);
  EXPECT_NEAR(panel[0], 0x26, 12);
  EXPECT_NEAR(panel[2], 0x36, 12);
}

}  // namespace
