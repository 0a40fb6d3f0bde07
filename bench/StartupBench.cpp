// links: ScenicLogic
// Start-up to the hub's first frame, headless, over the packed content: from making the game to the
// frame after the loading screen is hidden (at least 0.5 s of real time after progress 100, the
// screen's floor). Frames run back to back with their real durations. A first start (no saves) and a
// next start (reading the saves back); the resident memory after start-up is reported as a counter.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ScenicLogic/GameHost.h"
#include "ScenicLogic/SceneManagement/SceneManagementEvents.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;

// The moment the loading screen is told to hide.
struct Screen : CoreLogic::Events::Receiver {
  void OnHide(const ScenicLogic::SceneManagement::SceneHideLoaderEvent&) { hidden = true; }
  bool hidden = false;
};

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Starts the game over `dataDir` and runs frames until the first one after the screen hid.
void StartOnce(const fs::path& dataDir) {
  Engine::Application application({.gameName = "RH", .version = "bench", .dataFolder = dataDir});
  ScenicLogic::GameHostDef def;
  def.content = RH_BENCH_CONTENT_DIR;
  def.application = &application;
  ScenicLogic::GameHost host(std::move(def));
  Screen screen;
  host.Bus()->SubscribeTo<&Screen::OnHide>(&screen);
  using Clock = std::chrono::steady_clock;
  const auto giveUp = Clock::now() + std::chrono::seconds(10);
  auto last = Clock::now();
  while (!screen.hidden && Clock::now() < giveUp) {
    const auto now = Clock::now();
    host.RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
  }
  host.RunFrame(std::chrono::duration<double>(Clock::now() - last).count());
  if (!screen.hidden) throw std::runtime_error("the game did not start");
}

fs::path FreshFolder() {
  std::string pattern = (fs::temp_directory_path() / "rh-bench-startup-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
  return pattern;
}

void BM_FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path dataDir = FreshFolder();
    state.ResumeTiming();
    StartOnce(dataDir);
    state.PauseTiming();
    fs::remove_all(dataDir);
    state.ResumeTiming();
  }
  state.counters["resident_MB"] = ResidentMegabytes();
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_NextStart(benchmark::State& state) {
  const fs::path dataDir = FreshFolder();
  StartOnce(dataDir);
  for (auto _ : state) StartOnce(dataDir);
  state.counters["resident_MB"] = ResidentMegabytes();
  fs::remove_all(dataDir);
}
BENCHMARK(BM_NextStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
