// links: ScenicLogic
// The windowed game's frame on the main thread, with the battle of chapter_1 running on the packed
// content at 1280 x 720: the frame loop (rules, scene, physics, tasks, interface), then the draw lists the
// window hands its renderer (the scene, the world labels and the interface painted as main() does). The
// graphics driver is left out: that is the renderer's time, not the game's. The level-up windows are
// taken away so that the battle keeps playing instead of waiting for a card to be picked, and so are the
// results shown when the first stage's boss falls (within the first half minute).
// Reported beside the frame: the share of the draw lists, and how many meshes and interface commands a
// frame draws. Beside it, what the walks of the scenes that used to find those would cost each frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Application.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SceneCollector.h"
#include "Engine/Rendering/SceneDrawList.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/StaticBatchRoot.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Rendering/WorldLabel.h"
#include "Engine/TestLoop.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/TextLayout.h"
#include "Engine/Ui/UiPainter.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/UI/Finish/FinishBattleWindowTrigger.h"
#include "ScenicLogic/Battle/UI/WindowManagement/BattleWindowManagementController.h"
#include "ScenicLogic/Battle/UI/WindowManagement/Windows/LevelUpWindowTrigger.h"
#include "ScenicLogic/Battle/WindowEvents.h"
#include "ScenicLogic/GameHost.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / "rh-bench-windowed-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

struct WindowedGame {
  WindowedGame()
      : dataDir(FreshFolder()),
        application({.gameName = "RH", .version = "bench", .dataFolder = dataDir}) {
    ScenicLogic::GameHostDef def;
    def.content = RH_BENCH_CONTENT_DIR;
    def.application = &application;
    def.makeLoop = [this](Engine::World& world) {
      auto made = std::make_unique<Engine::TestLoop>(world);
      loop = made.get();
      return made;
    };
    host = std::make_unique<ScenicLogic::GameHost>(std::move(def));
    host->Ui().SetFontMetrics(&metrics);
    host->Ui().SetScreen(kScreen);
    for (const auto& entry : fs::directory_iterator(fs::path(RH_BENCH_CONTENT_DIR) / "Textures" / "UI")) {
      if (entry.path().extension() == ".json") icons.LoadSheet(entry.path(), entry.path().stem().string());
    }
    icons.SetDefaultInlineAsset("Inline");
    for (int frame = 0; frame < 1200 && !StageLoaded(); ++frame) loop->Step();
    if (!StageLoaded()) throw std::runtime_error("the stage never loaded");
    if (auto* levelUps = host->World()
                             .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::Windows::LevelUpWindowTrigger>(
                                 true))
      levelUps->Destroy();
    if (auto* finish = host->World().FindObjectOfType<ScenicLogic::Battle::UI::Finish::FinishBattleWindowTrigger>(true))
      finish->Destroy();
    windows_ = Engine::Handle<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>(
        host->World()
            .FindObjectOfType<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController>());
    // Past the entrance, with enemies come near.
    for (int frame = 0; frame < 300; ++frame) {
      Frame();
      CloseWindow();
    }
  }
  ~WindowedGame() {
    host.reset();
    std::error_code error;
    fs::remove_all(dataDir, error);
  }
  [[nodiscard]] bool StageLoaded() const {
    const auto* root = host->World().FindObjectOfType<ScenicLogic::Battle::BattleController>();
    return root != nullptr && root->IsStageLoaded();
  }
  // A window that has come up (a revive offer, the rating prompt) is closed as a player would, so that the
  // measured frames are played ones.
  bool CloseWindow() {
    const auto* windows = windows_.Get();
    if (windows == nullptr || windows->ActiveWindow() == nullptr) return false;
    host->Bus()->PushEvent(ScenicLogic::Battle::HideActiveBattleWindowEvent{});
    return true;
  }
  // What main() does for one frame, up to the renderer.
  void Frame() {
    loop->Step();
    const auto start = Clock::now();
    scene.Clear();
    ui.Clear();
    if (const auto* main = Engine::Rendering::SceneCamera::Main(host->World())) {
      camera = main->ToCamera();
      Engine::Rendering::CollectScene(host->World(), scene, &camera);
      Engine::Rendering::CollectWorldLabels(host->World(), camera, kScreen, &metrics, ui);
    }
    Engine::Ui::PaintUi(host->Ui(), &icons, ui);
    drawListNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
  }

  static constexpr TW::RH::Common::Vector2 kScreen{1280.0f, 720.0f};
  fs::path dataDir;
  Engine::Application application;
  std::unique_ptr<ScenicLogic::GameHost> host;
  Engine::TestLoop* loop = nullptr;
  Engine::Ui::FixedFontMetrics metrics;
  Engine::Ui::SpriteAtlas icons;
  Engine::Rendering::Camera camera;
  Engine::Rendering::SceneDrawList scene;
  Engine::Rendering::UiDrawList ui;
  int64_t drawListNanoseconds = 0;
  Engine::Handle<ScenicLogic::Battle::UI::WindowManagement::BattleWindowManagementController> windows_;
};

void BM_WindowedBattleFrame(benchmark::State& state) {
  WindowedGame game;
  game.drawListNanoseconds = 0;
  int64_t frames = 0;
  int64_t closed = 0;
  for (auto _ : state) {
    game.Frame();
    ++frames;
    closed += game.CloseWindow() ? 1 : 0;
  }
  size_t meshes = 0;
  for (const auto& batch : game.scene.Batches()) meshes += batch.instances.size();
  state.counters["draw_lists_ms"] =
      static_cast<double>(game.drawListNanoseconds) / 1e6 / static_cast<double>(frames);
  state.counters["meshes"] = static_cast<double>(meshes);
  state.counters["ui_commands"] = static_cast<double>(game.ui.commands.size());
  // That the battle was playing, not waiting under a window: its clock ran and enemies were about.
  std::vector<ScenicLogic::Battle::Entities::Enemies::EnemyController*> enemies;
  game.host->World().FindObjectsOfType(enemies);
  state.counters["enemies"] = static_cast<double>(enemies.size());
  state.counters["time_scale"] = game.host->World().GetTime().TimeScale();
  state.counters["windows_closed"] = static_cast<double>(closed);
}
BENCHMARK(BM_WindowedBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1800)->UseRealTime();

// The alternative the frame no longer pays: finding what it draws by walking the scenes, one walk per kind
// of drawn component, and one walk for the main camera per health bar placed on screen and per frame.
template <class T>
size_t Walk(const Engine::World& world) {
  std::vector<T*> found;
  world.FindObjectsOfType(found);
  return found.size();
}

void BM_SceneWalksTheFrameWouldPay(benchmark::State& state) {
  WindowedGame game;
  const auto& world = game.host->World();
  const size_t bars = Walk<ScenicLogic::Battle::Entities::Enemies::EnemyController>(world) + 1;
  size_t found = 0;
  for (auto _ : state) {
    found += Walk<Engine::Rendering::MeshRenderer>(world) + Walk<Engine::Rendering::StaticBatchRoot>(world) +
             Walk<Engine::Rendering::LineRenderer>(world) + Walk<Engine::Rendering::TrailRenderer>(world) +
             Walk<Engine::Particles::ParticleSystem>(world) + Walk<Engine::Rendering::SpriteRenderer>(world) +
             Walk<Engine::Rendering::WorldBar>(world) + Walk<Engine::Rendering::WorldLabel>(world);
    for (size_t bar = 0; bar <= bars; ++bar) found += Walk<Engine::Rendering::SceneCamera>(world);
  }
  benchmark::DoNotOptimize(found);
  state.counters["camera_walks"] = static_cast<double>(bars + 1);
}
BENCHMARK(BM_SceneWalksTheFrameWouldPay)->Unit(benchmark::kMillisecond)->Iterations(1800)->UseRealTime();

}  // namespace
