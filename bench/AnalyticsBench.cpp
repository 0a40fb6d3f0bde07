// links: ScenicLogic
// 100,000 events through the analytics fan-out to the five writing stand-ins (DevToDev on), as the
// main thread pays for them: the fan-out, each back-end's rules and the hand-over to the writer thread.
// The files are written off the main thread; "FlushToDisk" also waits for the writer, for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/TestLoop.h"
#include "Engine/World.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;

constexpr int kEvents = 100000;

struct Bench {
  explicit Bench(const fs::path& folder) {
    loop.AddService(scheduler);
    // As in the game outside its editor: only errors reach the log.
    log.SetFilter(Engine::LogType::Error);
    ScenicLogic::Analytics::AnalyticsEnvironment environment;
    environment.dataFolder = folder;
    environment.installId = "0123456789abcdef0123456789abcdef";
    environment.appVersion = "1.0";
    environment.abGroup = "default";
    environment.devToDev.IsEnabled = true;
    environment.scheduler = scheduler.get();
    environment.log = &log;
    analytics = std::make_unique<ScenicLogic::Analytics::AnalyticsServices>(std::move(environment));
    Engine::Tasks::Forget(analytics->Initialize());
    for (int i = 0; i < 1000 && !analytics->Provider().IsInitialized(); ++i) loop.Step();
  }
  Engine::World world;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  Engine::Log log;
  std::unique_ptr<ScenicLogic::Analytics::AnalyticsServices> analytics;
};

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / fmt::format("rh-analytics-bench-{}", std::random_device{}());
  fs::create_directories(folder);
  return folder;
}

void Send(Bench& bench) {
  const ScenicLogic::Analytics::AnalyticsParams params{
      {"source", "enemy_bat"}, {"amount", "12"}, {"current_balance", "1,250"}, {"account_level", "3"},
      {"date", "12/29/2026 05:00:00"}};
  auto& provider = bench.analytics->Provider();
  for (int i = 0; i < kEvents; ++i) provider.SendEvent("crystal_currency_collected", params);
}

void BM_HundredThousandEventsOnTheMainThread(benchmark::State& state) {
  const fs::path folder = Folder();
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<Bench>(folder);
    state.ResumeTiming();
    Send(*bench);
    state.PauseTiming();
    bench.reset();  // waits for the writer
    fs::remove_all(folder / "analytics");
    state.ResumeTiming();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_HundredThousandEventsOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredThousandEventsFlushedToDisk(benchmark::State& state) {
  const fs::path folder = Folder();
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<Bench>(folder);
    state.ResumeTiming();
    Send(*bench);
    bench->analytics->Sinks().Flush();
    state.PauseTiming();
    bench.reset();
    fs::remove_all(folder / "analytics");
    state.ResumeTiming();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_HundredThousandEventsFlushedToDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
