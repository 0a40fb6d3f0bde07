// A new player's tutorial in a window: the hub with the yellow arrow over Play, and the first stage with the
// movement text, then the green ring of the world arrow and its text. The pictures go to the screenshot
// folder; the pointers are checked by their colours where they stand.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Color.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/TestLoop.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "PixelChecks.h"
#include "Platform/Sdl/GlRenderer.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/InterfaceShot.h"
#include "ScenicLogic/ScreenBox.h"
#include "ScenicLogic/Tutorial/TutorialManager.h"
#include "ScenicLogic/Tutorial/TutorialPointers.h"
#include "ScenicLogic/Tutorial/TutorialStep.h"
#include "ScenicLogic/WindowedGame.h"
#include "WindowPaths.h"

namespace TW::RH::Tests {
namespace {

namespace SLT = TW::RH::ScenicLogic::Tutorial;

// Pixels near `colour` in the square of `half` pixels around `centre`.
int Around(const Platform::Sdl::Pixels& shot, TW::RH::Common::Vector2 centre, int half, const char* colour) {
  // The result is dereferenced unchecked, so `colour` has to be a string ParseColor accepts.
  const auto expected = *Engine::Ui::ParseColor(colour);
  int matching = 0;
  // The centre is cut to a whole pixel and both ends count, so a `half` of 30 scans 61 x 61 = 3721
  // pixels. Those beyond the picture's edge are skipped, so a centre near the edge lowers the
  // count instead of reading outside the picture.
  for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half; ++y)
    for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half; ++x)
      if (x >= 0 && y >= 0 && x < shot.width && y < shot.height)
        matching += Near(shot.At(x, y), expected, 40) ? 1 : 0;
  return matching;
}

// Empty both without a tutorial service and while no step runs, so a wait that compares it with a
// step's name just goes on waiting.
std::string CurrentStep() {
  const auto tutorial =
      CoreLogic::Container::GlobalServiceProvider::GetProvider()->GetService<SLT::TutorialManager>();
  return tutorial && tutorial->CurrentStep() ? tutorial->CurrentStep()->StepName() : std::string();
}

TEST(TutorialWindowed, TheArrowOnPlayThenTheFirstStagesTextAndWorldArrow) {
  if (!WindowedGame::DisplayAvailable()) GTEST_SKIP() << "no display";
  WindowedGame::Def def;
  def.title = "RH tutorial";
  def.width = kPortraitWidth;
  def.height = kPortraitHeight;
  def.tutorial = true;
  // `host`, `loop` and the lambdas below refer into this object, so it has to outlive them all.
  WindowedGame game(def);
  auto& host = game.Host();
  auto& loop = game.Loop();
  const auto step = [&loop] { loop.Step(); };
  ASSERT_TRUE(WaitForHub(host, step));
  Engine::Ui::UiTestDriver ui(host.Ui());
  const std::string arrow = Tests::WindowPaths::MainScreen::kPlayTutorialSelectArrowArrow;
  // Come while the loading screen still covers the hub, the arrow waits unseen under it.
  const auto covered = [&] {
    const auto* loader =
        host.World().FindObjectOfType<ScenicLogic::SceneManagement::LoadingScreen::LoadingScreenController>(
            true);
    // Without a loader or its screen nothing counts as covering the hub.
    const auto* screen = loader != nullptr ? loader->Screen() : nullptr;
    // A screen more than half faded no longer covers: at a group alpha of 0.4 the arrow may
    // already show.
    return screen != nullptr && screen->ActiveInHierarchy() && Engine::Ui::GroupAlpha(*screen) > 0.5f;
  };
  // Asked only once the arrow exists, as the order of the || below ensures. An arrow without a
  // canvas group counts as seen, and so does one at the faintest alpha above zero.
  const auto unseen = [&] {
    const auto* group =
        ui.Get(Tests::WindowPaths::MainScreen::kPlayTutorialSelectArrow).Get<Engine::Ui::CanvasGroup>();
    return group != nullptr && group->Alpha() == 0.0f;
  };
  ASSERT_TRUE(game.RunUntil([&] {
    // The expectation sits inside the condition, so it is tested each time RunUntil asks, not just
    // at the end. It fails only if the arrow exists, the loading screen covers it and it is not
    // fully transparent; a failure is recorded and the wait goes on.
    EXPECT_TRUE(!ui.Exists(arrow) || !covered() || unseen()) << "drawn under the loading screen";
    return ui.Exists(arrow) && LoadingScreenIsGone(host);
  }));
  loop.Step(30);
  const auto* hubCamera = Engine::Rendering::SceneCamera::Main(host.World());
  ASSERT_NE(hubCamera, nullptr);
  const auto hub = DrawWorld(game.Renderer(), host.World(), host.Ui(), hubCamera->ToCamera());
  EXPECT_TRUE(SaveShot(hub, "tutorial", "tutorial-hub.png"));
  const auto arrowAt = host.Ui().CanvasToScreen(ui.Get(arrow).WorldCenter());
  EXPECT_GT(Around(hub, arrowAt, 30, "#FFE233FF"), 40) << "the yellow arrow on Play";
  const auto playAt = host.Ui().CanvasToScreen(ui.Get(Tests::WindowPaths::MainScreen::kPlay).WorldCenter());
  // Compares centres in screen pixels: with Play's centre at x = 200 the arrow's has to be left of
  // 140.
  EXPECT_LT(arrowAt.x, playAt.x - 60.0f) << "on the button, clear of its label";
  EXPECT_TRUE(Apart(BoxOf(host.Ui(), ui.Get(arrow)),
                    BoxOf(host.Ui(), ui.Get(Tests::WindowPaths::MainScreen::kChapterStages))))
      << "clear of the stages passed";

  ASSERT_TRUE(PlayFromHub(host, step));
  ASSERT_TRUE(game.RunUntil([&] { return CurrentStep() == "Step_Move"; }));
  loop.Step(60);
  const auto* camera = Engine::Rendering::SceneCamera::Main(host.World());
  ASSERT_NE(camera, nullptr);
  // Both lists are shared by the two pictures below, so `shoot` empties them first; otherwise the
  // second picture would also hold what was collected for the first.
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList labels;
  const auto shoot = [&](const char* file) {
    scene.Clear();
    labels.Clear();
    // Taken anew for each picture, since the camera can move in the frames between them.
    const auto view = camera->ToCamera();
    Engine::Rendering::CollectScene(host.World(), scene, &view);
    Engine::Rendering::CollectWorldLabels(host.World(), view, game.Renderer().ScreenPixels(),
                                          &game.Renderer().Ui(), labels);
    Engine::Ui::PaintUi(host.Ui(), nullptr, labels);
    game.Renderer().Draw({&view, &scene, &labels});
    auto pixels = game.Renderer().ReadPixels();
    EXPECT_TRUE(SaveShot(pixels, "tutorial", file));
    return pixels;
  };
  // Looks for `key` anywhere in the text, so a part of the message is enough, and takes the first
  // match. Empty when no text matches or when the camera gives its place no screen point.
  const auto textAt = [&](const char* key) -> std::optional<TW::RH::Common::Vector2> {
    std::vector<SLT::TutorialWorldText*> texts;
    host.World().FindObjectsOfType(texts);
    for (auto* text : texts)
      if (text->textMesh && text->textMesh->text.find(key) != std::string::npos)
        return camera->WorldToScreenPoint(text->GetTransform().Position() + text->textMesh->offset,
                                          game.Renderer().ScreenPixels());
    return std::nullopt;
  };
  const auto moving = shoot("tutorial-move.png");
  // No frame runs between the picture and this look-up, so the place found is the one drawn.
  const auto moveAt = textAt("Move");
  ASSERT_TRUE(moveAt.has_value());
  EXPECT_GT(Around(moving, *moveAt, 40, "#FFE633FF"), 20) << "the yellow movement text";

  // The first crystals: the arrow to the enemies.
  int frame = 0;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        // `frame` lives outside the lambda to keep counting between calls: calls 30, 60, 90 and so
        // on each fell at most one enemy.
        if (++frame % 30 == 0) {
          std::vector<ScenicLogic::Battle::Entities::Enemies::EnemyController*> enemies;
          host.World().FindObjectsOfType(enemies);
          // Bosses, enemies without a model and those already dead are passed over. Without the
          // IsAlive test a dead enemy still in the world could be picked again and use up the turn
          // of a living one.
          for (auto* enemy : enemies)
            if (!enemy->IsBoss() && enemy->Model() != nullptr &&
                enemy->Model()->BaseHealthCharacteristic()->IsAlive()) {
              enemy->Model()->BaseHealthCharacteristic()->SetHealth(0.0f);
              break;
            }
        }
        return CurrentStep() == "Step_Enemies";
      },
      3600));
  loop.Step(30);
  auto* worldArrow = host.World().FindObjectOfType<SLT::TutorialWorldArrow>();
  ASSERT_NE(worldArrow, nullptr);
  const auto enemies = shoot("tutorial-enemies.png");
  // Measured at the arrow's renderer, which has a transform of its own to ask, and before another
  // frame can move it away from where the picture shows it.
  const auto ringAt = camera->WorldToScreenPoint(worldArrow->arrowRenderer->GetTransform().Position(),
                                                 game.Renderer().ScreenPixels());
  ASSERT_TRUE(ringAt.has_value());
  EXPECT_GT(Around(enemies, *ringAt, 40, "#33FF59FF"), 20) << "the green ring of the world arrow";
}

}  // namespace
}  // namespace TW::RH::Tests
