// The packed game in its 1280 x 720 window in a battle: with cheats on in the data folder's main.json the
// cheat panel opens over the HUD as a Dear ImGui window; a normal start draws none.
#include <gtest/gtest.h>

#include <memory>

#include "DebugModule/CheatPanel.h"
#include "Engine/InputAxes.h"
#include "Engine/Rendering/SceneCamera.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "PixelChecks.h"
#include "ScenicLogic/Battle/UI/BattleUIController.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/WindowedGame.h"
#include "SdlEvents.h"
#include "WindowPaths.h"

namespace {

using namespace TW::RH;

// Pixels of `colour` in the rectangle [x0, x1) x [y0, y1).
int PixelsOf(const Platform::Sdl::Pixels& shot, const char* colour, int x0, int x1, int y0, int y1) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) count += Tests::Near(shot.At(x, y), Tests::Hex(colour), 12) ? 1 : 0;
  return count;
}
// ImGui's default dark style: the focused title bar, and a section header over a window's background.
constexpr const char* kTitleBar = "#294A7AFF";
constexpr const char* kHeader = "#1F3958FF";

Platform::Sdl::Pixels DrawFrame(Tests::WindowedGame& game) {
  const auto* camera = Engine::Rendering::SceneCamera::Drawn(game.Host().World());
  return Tests::DrawWorld(game.Renderer(), game.Host().World(), game.Host().Ui(), camera->ToCamera(), nullptr,
                          &game.Host().DebugWindows());
}

Platform::Sdl::Pixels DrawBattle(Tests::WindowedGame& game) {
  // An auto-sized ImGui window measures itself on its first frame and shows from the next.
  Platform::Sdl::Pixels shot;
  for (int frame = 0; frame < 3; ++frame) shot = DrawFrame(game);
  return shot;
}

TEST(CheatPanelWindowed, ThePanelOpensOverTheBattleOnlyWithCheatsOn) {
  if (!Tests::WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  for (const bool cheats : {true, false}) {
    Tests::WindowedGame game(Tests::WindowedGame::Def{
        .title = "RH cheats", .width = Tests::kGameWidth, .height = Tests::kGameHeight, .cheats = cheats});
    ASSERT_TRUE(game.LoadStage());
    auto* ui = game.Host().World().FindObjectOfType<ScenicLogic::Battle::UI::BattleUIController>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->CheatPanel() != nullptr, cheats);
    if (cheats) {
      ui->CheatPanel()->menu.Show();
      ui->CheatPanel()->stats.SetShown(true);
      ui->CheatPanel()->ram.SetEnabled(true);
      game.Loop().Step();
    }
    const auto shot = DrawBattle(game);
    EXPECT_TRUE(Tests::SaveShot(shot, "cheats", cheats ? "battle-cheat-panel.png" : "battle-no-cheats.png"));
    // The panel at the top left; the console folded to its title bar at the right edge, clear of the
    // HUD's corner buttons.
    const int panelTitle = PixelsOf(shot, kTitleBar, 4, 500, 52, 80);
    const int panelHeaders = PixelsOf(shot, kHeader, 4, 500, 100, 240);
    const int consoleHeaders = PixelsOf(shot, kHeader, 1000, 1280, 0, 720);
    if (cheats) {
      EXPECT_GT(panelTitle, 1000) << "the panel's title bar";
      EXPECT_GT(panelHeaders, 2000) << "the panel's open pages";
      EXPECT_LT(consoleHeaders, 50) << "the console's categories stay folded";
    } else {
      EXPECT_LT(panelTitle + panelHeaders + consoleHeaders, 50) << "no debug window in a normal start";
    }
  }
}

// With the console pinned, the HUD's pause, settings, map and bag buttons still take their clicks: each
// opens its window. A click on the console's title bar unfolds it and a second folds it again.
TEST(CheatPanelWindowed, TheFoldedConsoleLeavesTheHudsCornerButtonsTheirClicks) {
  if (!Tests::WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  Tests::WindowedGame game(Tests::WindowedGame::Def{.title = "RH console",
                                                    .width = Tests::kGameWidth,
                                                    .height = Tests::kGameHeight,
                                                    .input = true,
                                                    .cheats = true});
  ASSERT_TRUE(game.LoadStage());
  const auto step = [&] {
    game.Loop().Step();
    (void)DrawFrame(game);
  };
  for (int frame = 0; frame < 150; ++frame) step();  // past the console's pinning
  const auto click = [&](Common::Vector2 at) {
    Tests::PushMouse(SDL_MOUSEMOTION, at);
    for (int frame = 0; frame < 3; ++frame) step();
    Tests::PushMouse(SDL_MOUSEBUTTONDOWN, at);
    step();
    Tests::PushMouse(SDL_MOUSEBUTTONUP, at);
    for (int frame = 0; frame < 3; ++frame) step();
  };
  Engine::Ui::UiTestDriver ui(game.Host().Ui());
  const auto up = [&](const std::string& path) { return ui.Exists(path) && ui.IsActive(path); };
  const struct {
    const char* button;
    const char* window;
  } buttons[] = {
      {Tests::WindowPaths::BattleHud::kPauseButton, Tests::WindowPaths::PauseWindow::kWindow},
      {Tests::WindowPaths::BattleHud::kSettingsButton, Tests::WindowPaths::SettingsWindow::kWindow},
      {Tests::WindowPaths::BattleHud::kMapButton, Tests::WindowPaths::LocationMapWindow::kWindow},
      {Tests::WindowPaths::BattleHud::kInventoryButton, Tests::WindowPaths::InventoryBattleWindow::kWindow}};
  for (const auto& entry : buttons) {
    SCOPED_TRACE(entry.button);
    ASSERT_TRUE(up(entry.button));
    click(game.PixelOf(entry.button));
    bool opened = false;
    for (int frame = 0; frame < 120 && !opened; ++frame) {
      opened = up(entry.window);
      step();
    }
    EXPECT_TRUE(opened) << "the click went to the console";
    game.Host().Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
    for (int frame = 0; frame < 60; ++frame) step();
  }
  const auto shot = DrawBattle(game);
  EXPECT_TRUE(Tests::SaveShot(shot, "cheats", "battle-console-folded.png"));
}

// A press on the panel is the panel's: it must not also start the drag that steers the hero, while the
// same drag off the panel does.
TEST(CheatPanelWindowed, APressOnThePanelNeverReachesTheGameAndThePagesOfTheSavesShow) {
  if (!Tests::WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  Tests::WindowedGame game(Tests::WindowedGame::Def{.title = "RH cheats input",
                                                    .width = Tests::kGameWidth,
                                                    .height = Tests::kGameHeight,
                                                    .input = true,
                                                    .cheats = true});
  ASSERT_TRUE(game.LoadStage());
  auto* ui = game.Host().World().FindObjectOfType<ScenicLogic::Battle::UI::BattleUIController>(true);
  ASSERT_NE(ui, nullptr);
  auto* panel = ui->CheatPanel();
  ASSERT_NE(panel, nullptr);
  panel->menu.Show();
  const auto& entries = panel->pages.Pages();
  for (size_t i = 0; i < entries.size(); ++i)
    panel->pages.SetToggle(
        i, entries[i].page == "Load" || entries[i].page == "Mob waves" || entries[i].page == "Saves");
  game.Loop().Step();
  const auto shot = DrawBattle(game);
  EXPECT_TRUE(Tests::SaveShot(shot, "cheats", "battle-cheat-panel-load-saves.png"));
  EXPECT_GT(PixelsOf(shot, kHeader, 4, 500, 80, 400), 2000) << "the three pages' headers";

  const auto stick = [&] { return game.Host().InputAxes().GetAxisRaw(Engine::InputAxes::kStickVertical); };
  const auto step = [&] {
    game.Loop().Step();
    (void)DrawFrame(game);
  };
  // The pointer comes over the spot first, as the player's does before a press.
  const auto pressAndDrag = [&](Common::Vector2 at) {
    Tests::PushMouse(SDL_MOUSEMOTION, at);
    for (int frame = 0; frame < 3; ++frame) step();
    Tests::MouseDrag(step, at, {0.0f, 100.0f});
  };
  // On the panel's title bar: the drag moves the panel, which is ImGui's business alone.
  pressAndDrag({300.0f, 64.0f});
  EXPECT_EQ(stick(), 0.0f) << "the press over the panel steered the hero";
  step();
  EXPECT_TRUE(panel->menu.IsShown());
  pressAndDrag({900.0f, 420.0f});
  EXPECT_LT(stick(), -0.5f) << "off the panel the drag steers";
  step();
}

}  // namespace
