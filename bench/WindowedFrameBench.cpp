// links: bench_played_game
// The windowed game's frame on the main thread, with the battle of chapter_1 running on the packed
// content at 1280 x 720, reached from the hub by Play: the frame loop (rules, scene, physics, tasks,
// interface), then the draw lists the window hands its renderer (support/PlayedGame.h). The level-up
// windows are taken away so that the battle keeps playing instead of waiting for a card to be picked, and
// so are the results shown when the first stage's boss falls (within the first half minute).
// Reported beside the frame: the share of the draw lists, how many meshes and interface commands a frame
// draws, and the chapter world's objects among which it plays (the gates, the home zone, the quest giver,
// the crates and pots). Beside it, what the walks of the scenes that used to find those would cost each
// frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/SceneCamera.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/StaticBatchRoot.h"
#include "Engine/Rendering/TrailRenderer.h"
#include "Engine/Rendering/WorldBar.h"
#include "Engine/Rendering/WorldLabel.h"
#include "PlayedGame.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/BreakableObjects/BreakableObjectController.h"
#include "ScenicLogic/Gate.h"
#include "ScenicLogic/HomeExchangeZone.h"
#include "ScenicLogic/LocalQuests/Entities/LocalQuestSender.h"

namespace {

using namespace TW::RH;

template <class T>
size_t Walk(const Engine::World& world) {
  std::vector<T*> found;
  world.FindObjectsOfType(found);
  return found.size();
}

void BM_WindowedBattleFrame(benchmark::State& state) {
  Bench::PlayedGame game;
  game.PlayFirstStage();
  game.DrawListNanoseconds = 0;
  int64_t frames = 0;
  int64_t closed = 0;
  for (auto _ : state) {
    game.Frame();
    ++frames;
    // A window that has come up (a revive offer, the rating prompt) is closed as a player would, so that
    // the measured frames are played ones.
    closed += game.CloseActiveWindow() ? 1 : 0;
  }
  state.counters["draw_lists_ms"] =
      static_cast<double>(game.DrawListNanoseconds) / 1e6 / static_cast<double>(frames);
  state.counters["meshes"] = static_cast<double>(game.Meshes());
  state.counters["ui_commands"] = static_cast<double>(game.UiList().commands.size());
  const auto& world = game.Host().World();
  state.counters["gates"] = static_cast<double>(Walk<ScenicLogic::Gate>(world));
  state.counters["home_zones"] = static_cast<double>(Walk<ScenicLogic::HomeExchangeZone>(world));
  state.counters["quest_givers"] =
      static_cast<double>(Walk<ScenicLogic::LocalQuests::Entities::LocalQuestSender>(world));
  state.counters["breakables"] =
      static_cast<double>(Walk<ScenicLogic::BreakableObjects::BreakableObjectController>(world));
  // That the battle was playing, not waiting under a window: its clock ran and enemies were about.
  state.counters["enemies"] =
      static_cast<double>(Walk<ScenicLogic::Battle::Entities::Enemies::EnemyController>(world));
  state.counters["time_scale"] = world.GetTime().TimeScale();
  state.counters["windows_closed"] = static_cast<double>(closed);
}
BENCHMARK(BM_WindowedBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1800)->UseRealTime();

// The alternative the frame no longer pays: finding what it draws by walking the scenes, one walk per kind
// of drawn component, and one walk for the main camera per health bar placed on screen and per frame.

void BM_SceneWalksTheFrameWouldPay(benchmark::State& state) {
  Bench::PlayedGame game;
  game.PlayFirstStage();
  const auto& world = game.Host().World();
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
