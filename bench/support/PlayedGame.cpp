/*
 * Drives a headless game frame by frame and times each frame, splitting off the part spent
 * building draw lists. Waiting for the hub, starting the stage and waiting on a condition all run
 * through the same frame method, so the lists and the running time total are kept up during set-up
 * too. A caller that wants the total for a measured stretch alone must zero it after set-up.
 * Window requests and closings go out as events on the host's bus, while clicks and element checks
 * go through a UI test driver made for each call.
 */
#include "PlayedGame.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>

#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Ui/UiPainter.h"
#include "EngineTesting/Ui/UiTestDriver.h"
#include "HubPlay.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "TestPaths.h"

namespace TW::RH::Bench {

namespace {

using Clock = std::chrono::steady_clock;
using WindowManager = ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController;

int64_t Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

}  // namespace

PlayedGame::PlayedGame(const PlayedGameDef& def)
    : game_(12345, def.tutorial, def.content.empty() ? Tests::ContentDir() : def.content) {
  Host().Ui().SetFontMetrics(&metrics_);
  Host().Ui().SetScreen(kScreen);
  for (const auto& entry : std::filesystem::directory_iterator(Tests::ContentDir() / "Textures" / "UI")) {
    // A sheet is registered under its file name without the extension, so `hud.json` loads as
    // `hud`; other files in the folder are skipped.
    if (entry.path().extension() == ".json") icons_.LoadSheet(entry.path(), entry.path().stem().string());
  }
  icons_.SetDefaultInlineAsset("Inline");
}

PlayedGame::~PlayedGame() = default;

void PlayedGame::WaitForHub() {
  if (!Tests::WaitForHub(Host(), [this] { Frame(); })) throw std::runtime_error("the hub never came");
}

void PlayedGame::PlayFirstStage(int settle) {
  if (!Tests::PlayFromHub(
          Host(), [this] { Frame(); }, 900, true))
    throw std::runtime_error("the stage never loaded");
  auto& world = Host().World();
  if (auto* levelUps =
          world.FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
              true))
    levelUps->Destroy();
  if (auto* results =
          world.FindObjectOfType<ScenicLogic::Battle::UI::Finish::FinishBattleWindowTrigger>(true))
    results->Destroy();
  for (int frame = 0; frame < settle; ++frame) {
    Frame();
    CloseActiveWindow();
  }
}

int64_t PlayedGame::Frame() {
  const auto start = Clock::now();
  game_.Loop().Step();
  const auto lists = Clock::now();
  // Both lists are emptied before the camera is looked up, so a frame without a main camera leaves
  // no scene from the previous one: the mesh count is then 0 and only the interface is painted.
  scene_.Clear();
  ui_.Clear();
  if (const auto* main = Engine::Rendering::SceneCamera::Main(Host().World())) {
    camera_ = main->ToCamera();
    Engine::Rendering::CollectScene(Host().World(), scene_, &camera_);
    Engine::Rendering::CollectWorldLabels(Host().World(), camera_, kScreen, &metrics_, ui_);
  }
  Engine::Ui::PaintUi(Host().Ui(), &icons_, ui_);
  // The two spans overlap: a 5 ms step followed by 2 ms of lists adds 2 ms here and returns about
  // 7 ms.
  DrawListNanoseconds += Since(lists);
  return Since(start);
}

bool PlayedGame::FramesUntil(const std::function<bool()>& done, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    if (done()) return true;
    Frame();
  }
  // The last frame may have fulfilled the condition, so it is tested once more: with `frames` at
  // 2, up to three checks surround two frames.
  return done();
}

bool PlayedGame::Up(std::string_view path) {
  const Engine::Ui::UiTestDriver driver(Host().Ui());
  return driver.Exists(path) && driver.IsActive(path);
}

bool PlayedGame::Click(std::string_view path) {
  return Engine::Ui::UiTestDriver(Host().Ui()).Click(path);
}

void PlayedGame::PressBack() {
  Engine::Ui::UiTestDriver(Host().Ui()).PressBack();
}

ScenicLogic::Battle::BattleWindow* PlayedGame::ActiveWindow() {
  // A search that finds nothing leaves the handle empty, so the next call searches again.
  if (windows_.Get() == nullptr)
    if (auto* found = Host().World().FindObjectOfType<WindowManager>())
      windows_ = Engine::Handle<WindowManager>(found);
  const auto* windows = windows_.Get();
  return windows != nullptr ? windows->ActiveWindow() : nullptr;
}

void PlayedGame::RequestWindow(std::shared_ptr<ScenicLogic::Battle::Types::IWindowData> data) {
  Host().Bus()->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(std::move(data), true));
}

bool PlayedGame::CloseActiveWindow() {
  if (ActiveWindow() == nullptr) return false;
  Host().Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
  return true;
}

size_t PlayedGame::Meshes() const {
  size_t meshes = 0;
  // Counts instances, not batches: two batches of 10 and 5 instances give 15.
  for (const auto& batch : scene_.Batches()) meshes += batch.instances.size();
  return meshes;
}

}  // namespace TW::RH::Bench
