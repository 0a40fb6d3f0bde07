/*
 * Draws one localised window through the real OpenGL renderer, first in English and then in
 * Russian, and checks the labels' text and font as well as the pixels. The window is opened
 * through the event bus as in the game, and the language is switched while it stays open. Each
 * frame is also written as a PNG file to a temporary folder, which is removed at the end unless
 * the environment asks to keep it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <stb/stb_image_write.h>

#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiPainter.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/BattleWindow.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Localization/LocalizationManager.h"
#include "ScenicLogic/Localization/UI/LocalizationText.h"
#include "ScenicTestWorld.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;
using namespace ScenicLogic::Localization;

class SettingsTestWindow final
    : public ScenicLogic::Battle::BattleWindowOf<ScenicLogic::Battle::Types::SettingsWindowData> {
 public:
  static constexpr std::string_view kFullTypeName = "Tests.Localization.SettingsTestWindow";
  [[nodiscard]] bool IsNeedToPauseGame() const override { return true; }

 protected:
  void ProcessShow() override {
    // Supplies the level once, when the window is shown. The component keeps the argument, so
    // after the switch the same 7 appears in the Russian text without another call.
    View()->Find("Panel/level")->Get<UI::LocalizationText>()->SetLocalizationArgs("7");
  }
};

// A localised window drawn by the window back-end in two languages; the frames are written as PNG files
// to a folder of the test's own.
TEST(WindowedLocalization, AWindowShowsEachLanguageInItsOwnFont) {
  // The variable is tested first, so without it SDL is not asked at all; a machine without a
  // screen skips the test and does not fail it.
  if (!std::getenv("DISPLAY") || !Platform::Sdl::SdlWindow::DisplayAvailable()) GTEST_SKIP() << "no display";
  Platform::Sdl::SdlWindow window(Platform::Sdl::WindowDef{"RH localisation", 320, 240, true, false});
  Platform::Sdl::GlRenderer renderer(window, Tests::ContentDir());

  Tests::ScenicTestWorld scenic(Tests::FixturesDir() / "Localization");
  // The interface measures text with the renderer's own fonts, so the layout fits what is later
  // drawn.
  scenic.ui->SetFontMetrics(&renderer.Ui());
  scenic.ui->SetScreen(renderer.ScreenPixels());
  scenic.components->Register<SettingsTestWindow>();
  auto environment = std::make_shared<LocalizationEnvironment>(
      LocalizationEnvironment{scenic.resources, nullptr, DeviceLanguage::English});
  auto localization = std::make_shared<LocalizationManager>(scenic.saves, nullptr, scenic.bus, environment);
  // The manager is set up and handed to the services before the world is installed and the window
  // opens, so the labels find a language ready.
  localization->Setup();
  scenic.services.AddInstance(localization);
  scenic.Install();
  scenic.world.CreateGameObject("BattleWindows")
      .AddComponent<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>();
  // One frame runs between creating the controller and pushing the event, and three more follow
  // for the window to open.
  scenic.loop.Step();
  scenic.bus->PushEvent(
      ScenicLogic::Battle::BattleShowWindowEvent(ScenicLogic::Battle::Types::SettingsWindowData::Default()));
  scenic.loop.Step(3);

  // A writable array, because mkdtemp replaces the X characters in place with the name it chose.
  char folderTemplate[] = "/tmp/rh-localisation-XXXXXX";
  ASSERT_NE(mkdtemp(folderTemplate), nullptr);
  const std::filesystem::path folder = folderTemplate;
  // Paints the interface as it stands, without stepping the loop, and returns the pixels for the
  // comparison. The image has four bytes per pixel, hence a row length of width times 4.
  const auto draw = [&](const std::string& name) {
    Engine::Rendering::UiDrawList list;
    Engine::Ui::PaintUi(*scenic.ui, nullptr, list);
    renderer.Draw({nullptr, nullptr, &list});
    const auto pixels = renderer.ReadPixels();
    EXPECT_TRUE(stbi_write_png((folder / name).c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                               pixels.width * 4));
    return pixels;
  };

  // The reference is held across the switch, so the later checks show that the same label changed
  // its text and font.
  auto& title = *scenic.driver.Get(Tests::WindowPaths::SettingsWindow::kPanelTitle).Get<Engine::Ui::Text>();
  EXPECT_EQ(title.Value(), "Settings");
  EXPECT_EQ(title.Font(), "DejaVuSans");
  EXPECT_EQ(scenic.driver.Text(Tests::WindowPaths::SettingsWindow::kPanelLevel), "Level 7");
  const auto english = draw("English.png");

  localization->SwitchLanguage(DeviceLanguage::Russian);
  scenic.loop.Step(2);  // the interface loads the new font before the next frame
  EXPECT_EQ(title.Value(), "Настройки");
  EXPECT_EQ(title.Font(), "DejaVuSerif");
  EXPECT_EQ(title.FontSize(), 30.0f);
  EXPECT_EQ(scenic.driver.Text(Tests::WindowPaths::SettingsWindow::kPanelLevel), "Уровень 7");
  (void)draw("Russian.png");  // fonts requested in a frame are loaded for the next one
  const auto russian = draw("Russian.png");

  int differing = 0;
  // Steps pixel by pixel and compares the red byte alone, which is enough to notice redrawn text.
  // Both frames come from the same window, so one index fits both buffers.
  for (size_t i = 0; i < english.rgba.size(); i += 4) differing += english.rgba[i] != russian.rgba[i] ? 1 : 0;
  EXPECT_GT(differing, 200) << "the labels were drawn anew";
  // RH_KEEP_FRAMES keeps the pictures for a look.
  if (std::getenv("RH_KEEP_FRAMES")) {
    std::cout << "frames in " << folder << "\n";
  } else {
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
