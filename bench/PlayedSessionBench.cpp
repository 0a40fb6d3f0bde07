// links: bench_played_game
// The frames of a new player's session on the packed content, headless, from a fresh data folder with
// the tutorial on: the hub's frame once it is ready for Play (the tutorial's arrow on it), and the battle
// frame of chapter_1's first stage reached by Play, with the analytics writing their files as in the
// played game (the lines they wrote over the measured frames are counted). Start-up to the hub's first
// frame is StartupBench's.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "PlayedGame.h"
#include "ScenicLogic/Analytics/AnalyticsSink.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;

// Every line the analytics back-ends have written so far.
int64_t AnalyticsLines(Bench::PlayedGame& game) {
  const fs::path folder =
      game.Game().DataFolder() / ScenicLogic::Analytics::AnalyticsSinksOptions::kFolderName;
  int64_t lines = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) ++lines;
  }
  return lines;
}

void Measure(benchmark::State& state, Bench::PlayedGame& game) {
  game.DrawListNanoseconds = 0;
  const int64_t linesBefore = AnalyticsLines(game);
  int64_t frames = 0;
  for (auto _ : state) {
    game.Frame();
    ++frames;
    game.CloseActiveWindow();
  }
  state.counters["draw_lists_ms"] =
      static_cast<double>(game.DrawListNanoseconds) / 1e6 / static_cast<double>(frames);
  state.counters["ui_commands"] = static_cast<double>(game.UiList().commands.size());
  state.counters["meshes"] = static_cast<double>(game.Meshes());
  state.counters["time_scale"] = game.Host().World().GetTime().TimeScale();
  state.counters["analytics_lines"] = static_cast<double>(AnalyticsLines(game) - linesBefore);
}

void BM_HubFrame(benchmark::State& state) {
  Bench::PlayedGame game({.tutorial = true});
  game.WaitForHub();
  // Past the hub's entrance.
  for (int frame = 0; frame < 120; ++frame) game.Frame();
  Measure(state, game);
  state.counters["tutorial_arrow"] = game.Up("MainScreen/Play/TutorialSelectArrow") ? 1 : 0;
}
BENCHMARK(BM_HubFrame)->Unit(benchmark::kMillisecond)->Iterations(1800)->UseRealTime();

void BM_FirstStageBattleFrame(benchmark::State& state) {
  Bench::PlayedGame game({.tutorial = true});
  game.PlayFirstStage();
  Measure(state, game);
}
BENCHMARK(BM_FirstStageBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(1800)->UseRealTime();

}  // namespace
