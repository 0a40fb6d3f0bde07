// links: ScenicLogic EngineTesting
// 100,000 events through the analytics fan-out to the five writing stand-ins (DevToDev on), as the
// main thread pays for them: the fan-out, each back-end's rules and the hand-over to the writer thread.
// The files are written off the main thread; "FlushToDisk" also waits for the writer, for comparison.
// "ThroughTheManager" is the rules' side: 100,000 bus events of three families (kills, currency,
// windows) built into named events by the analytics manager and passed through the fan-out, which has
// no back-end: what every event costs before any back-end sees it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include <fmt/format.h>

#include "Common/Events/EventManager.h"
#include "CoreLogic/BattleLogic/Events/BattleLogicEvents.h"
#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/Currency/CurrencyCollectedEvents.h"
#include "CoreLogic/StateLoading/IStateProvider.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Analytics/AnalyticsManager.h"
#include "ScenicLogic/Analytics/AnalyticsServices.h"
#include "ScenicLogic/Battle/Types/WindowData.h"
#include "ScenicLogic/Battle/WindowEvents.h"

namespace {

using namespace TW::RH;
namespace fs = std::filesystem;

constexpr int kEvents = 100000;

// Holds one complete analytics set-up, ready to take events once the constructor returns. Member
// order matters: the scheduler is built from the loop's time, and `analytics`, declared last, is
// destroyed first, while the scheduler and log it holds raw pointers to still exist.
struct AnalyticsRig {
  explicit AnalyticsRig(const fs::path& folder) {
    // The loop has to know the scheduler before the steps below, since they are what moves its
    // tasks forward.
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
    // Initialize is a task nobody awaits here, so the loop is stepped by hand until the provider
    // reports that it is ready. The wait ends after at most 1000 steps.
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

// The random number in the name keeps runs on the same machine out of each other's files. The
// caller owns the folder and removes it when its benchmark ends.
fs::path Folder() {
  const fs::path folder =
      fs::temp_directory_path() / fmt::format("rh-analytics-bench-{}", std::random_device{}());
  fs::create_directories(folder);
  return folder;
}

// The parameters are built once and reused for all 100,000 sends, so the time measured is that of
// SendEvent and not of filling the strings.
void Send(AnalyticsRig& bench) {
  const ScenicLogic::Analytics::AnalyticsParams params{{"source", "enemy_bat"},
                                                       {"amount", "12"},
                                                       {"current_balance", "1,250"},
                                                       {"account_level", "3"},
                                                       {"date", "12/29/2026 05:00:00"}};
  auto& provider = bench.analytics->Provider();
  for (int i = 0; i < kEvents; ++i) provider.SendEvent("crystal_currency_collected", params);
}

void BM_HundredThousandEventsOnTheMainThread(benchmark::State& state) {
  const fs::path folder = Folder();
  for (auto _ : state) {
    // Building the rig, with its wait for initialization, is kept off the clock; each iteration
    // gets a new rig so that no queue or state carries over.
    state.PauseTiming();
    auto bench = std::make_unique<AnalyticsRig>(folder);
    state.ResumeTiming();
    Send(*bench);
    state.PauseTiming();
    bench.reset();  // waits for the writer
    // Comes after the reset, when the writer has finished with the files. The next iteration then
    // starts without the events of this one.
    fs::remove_all(folder / "analytics");
    // The timer must be running when an iteration ends, because the library stops it itself after
    // the last one and the next one opens with PauseTiming.
    state.ResumeTiming();
  }
  fs::remove_all(folder);
}
// A fixed count of three keeps the library from choosing many more iterations, each of which would
// pay for an untimed rig and clean-up.
BENCHMARK(BM_HundredThousandEventsOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredThousandEventsFlushedToDisk(benchmark::State& state) {
  const fs::path folder = Folder();
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<AnalyticsRig>(folder);
    state.ResumeTiming();
    Send(*bench);
    // The one timed step that differs from the benchmark above: the difference between the two
    // results is the wait for the writer.
    bench->analytics->Sinks().Flush();
    state.PauseTiming();
    bench.reset();
    fs::remove_all(folder / "analytics");
    state.ResumeTiming();
  }
  fs::remove_all(folder);
}
BENCHMARK(BM_HundredThousandEventsFlushedToDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

// Keeps the records in memory.
class MemoryStore final : public CoreLogic::StateLoading::IStateProvider {
 public:
  // Reports success at once and writes nothing; the completion passed in is not called.
  CoreLogic::StateLoading::SaveStatus Save(bool, CoreLogic::StateLoading::SaveCompletion) override {
    return CoreLogic::StateLoading::SaveStatus::Written;
  }
  // Answers that no record exists and leaves the output pointer as it was, so the manager finds no
  // earlier progress to load.
  bool TryGetStateRecord(std::string_view, const CoreLogic::StateLoading::StateType&,
                         std::shared_ptr<CoreLogic::StateLoading::IState>&) override {
    return false;
  }
  void RegisterStateRecord(std::string_view, std::shared_ptr<CoreLogic::StateLoading::IState>) override {}
};

// Here one manager and one fan-out serve all five iterations, and nothing in the loop pauses the
// clock. The locals are declared in order of dependence: the scheduler and log come before the
// fan-out that points to them, and the fan-out before the manager that points to it.
void BM_HundredThousandCatalogueEventsThroughTheManager(benchmark::State& state) {
  Engine::World world;
  Engine::TestLoop loop{world};
  auto scheduler = std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  loop.AddService(scheduler);
  Engine::Log log;
  log.SetFilter(Engine::LogType::Error);
  ScenicLogic::Analytics::AnalyticsProviderServices services;
  services.scheduler = scheduler.get();
  services.log = &log;
  services.deviceParams = {{"platform", "android"}, {"app_version", "1.0"}, {"country", "United Kingdom"},
                           {"device", "Phone"},     {"tester", "false"},    {"userID", "0123456789abcdef"},
                           {"ab_group", "default"}};
  ScenicLogic::Analytics::AnalyticsProvider fanOut(std::move(services));
  // The empty argument leaves the fan-out with no back-end, yet it still has to finish
  // initializing, so the loop is stepped up to 100 times.
  Engine::Tasks::Forget(fanOut.InitializeAnalyticsProvider({}));
  for (int i = 0; i < 100 && !fanOut.IsInitialized(); ++i) loop.Step();

  auto bus = std::make_shared<CoreLogic::Events::EventManager>();
  auto clock = std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>();
  clock->LockTime(1767258000000);
  auto config = std::make_shared<const CoreLogic::Configurations::MainConfig>();
  ScenicLogic::Analytics::AnalyticsManagerEnvironment environment;
  environment.fanOut = &fanOut;
  auto manager = std::make_shared<ScenicLogic::Analytics::AnalyticsManager>(
      std::make_shared<MemoryStore>(), nullptr, bus, nullptr, nullptr, nullptr,
      std::make_shared<CoreLogic::TimeManagement::TimeTool>(clock, config, nullptr), nullptr, config,
      std::move(environment));
  // Must come before the first PushEvent, and outside the loop so that it is not measured.
  manager->Setup();
  // One window object is shared by all window events, which keeps its allocation out of the cost
  // per event.
  const auto window = std::make_shared<ScenicLogic::Battle::Types::PauseWindowData>();
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) {
      // Splits the 100,000 events almost evenly: 33,334 kills, since i = 0 and i = 99,999 both
      // fall there, then 33,333 currency and 33,333 window events. Each event is constructed at
      // its push, so that is measured too.
      switch (i % 3) {
        case 0:
          bus->PushEvent(CoreLogic::BattleLogic::Events::MonsterKilledEvent("boss_orc", true, false));
          break;
        case 1:
          bus->PushEvent(TamberWorks::CrystalCurrencyCollectedEvent("enemy_bat", 12));
          break;
        default:
          bus->PushEvent(ScenicLogic::Battle::BattleShowWindowEvent(window));
          break;
      }
    }
  }
  // kIsRate divides the event count by the measured seconds and kInvert turns it over, giving
  // seconds per event. Five iterations make 500,000 events; if they took 0.5 s, the rate would be
  // 1,000,000 a second and the counter 1 µs. The count has to include the iterations because the
  // time covers all of them.
  state.counters["time_per_event"] =
      benchmark::Counter(static_cast<double>(kEvents) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Ends the manager's work while the bus and the fan-out it uses are still alive.
  manager->Dispose();
}
BENCHMARK(BM_HundredThousandCatalogueEventsThroughTheManager)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
