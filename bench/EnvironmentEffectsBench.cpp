// links: ScenicLogic EngineTesting
// 100 effects kept in play for 10,000 frames: each frame the battle's effect spawner places the effects
// that ended in the frame before (an aimed strike that lands after 0.1 s) from the effect pool, lists
// them, starts them, and they go back to the pool by themselves. Reported: time per frame and the heap
// allocations over the measured frames (and per frame) once the pools hold enough objects.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BattleBenchParts.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CountingAllocator.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace {

using namespace TW::RH;
namespace EE = ScenicLogic::Battle::EnvironmentEffect;

constexpr int kActive = 100;
constexpr int kFrames = 10000;
constexpr int kWarmUpFrames = 1200;

// Keeps kActive strikes in play: each frame it places as many as ended.
class EffectsDirector final : public Engine::Component {
 public:
  void Update() override {
    const size_t active = spawner->ActiveEffectCount();
    for (size_t i = active; i < kActive; ++i)
      spawner->SpawnEnvironmentEffect("Strike", nullptr, nullptr, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f, nullptr,
                                      "Player");
  }
  EE::EnvironmentEffectMetaController* spawner = nullptr;
};

void ActiveEffects100(benchmark::State& state) {
  Engine::World world;
  Engine::Log log;
  world.SetLog(&log);
  Engine::TestLoop loop(world);
  auto scheduler = std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  auto timers = std::make_shared<Engine::Timers::TimerService>(loop.GetTime());
  auto tweens = std::make_shared<Engine::Tween::TweenManager>(loop.GetTime());
  loop.AddService(scheduler);
  loop.AddService(timers);
  loop.AddService(tweens);
  CoreLogic::Container::ServiceCollection services;
  services.AddInstance(scheduler);
  services.AddInstance(timers);
  services.AddInstance(tweens);
  CoreLogic::Container::GlobalServiceProvider::Setup(CoreLogic::Container::ServiceProvider::Build(services));
  {
    Engine::Tasks::CancellationSource owner;
    auto pools = std::make_shared<EE::EnvironmentEffectMetaController::PoolTable>(
        std::make_shared<BattleBench::StrikeFactory>(world),
        ScenicLogic::Common::Pooling::PoolServices{scheduler.get(), &loop.GetTime(), &log, {}},
        owner.Token());
    auto& spawner = world.CreateGameObject("[Effects]").AddComponent<EE::EnvironmentEffectMetaController>();
    spawner.Initialize(pools, nullptr, nullptr);
    world.CreateGameObject("[Director]").AddComponent<EffectsDirector>().spawner = &spawner;
    // Warm up until the pools, lists and free frames hold what a steady frame needs: past the pools'
    // first sweep (10 s), and long enough for the number in flight to reach its peak.
    loop.Step(kWarmUpFrames);
    for (auto _ : state) {
      const int64_t before = allocations;
      loop.Step(kFrames);
      // Taken before the counters are written: adding a counter allocates.
      const auto made = static_cast<double>(allocations - before);
      state.counters["allocs"] = made;
      state.counters["allocs_per_frame"] = made / kFrames;
      // Seconds per frame.
      state.counters["frame"] = benchmark::Counter(static_cast<double>(kFrames),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    state.counters["active"] = static_cast<double>(spawner.ActiveEffectCount());
    owner.Cancel();
    world.Shutdown();
  }
  CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
  world.SetLog(nullptr);
}
BENCHMARK(ActiveEffects100)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
