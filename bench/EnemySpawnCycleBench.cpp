// links: ScenicLogic EngineTesting
// The spawn cycle of a crowded chapter world: 300 registered spawn points, each with its live enemy
// around the hero, the manager run every frame (working on every second one). Measured per rendered
// frame, as the enemies manager calls it; the goal is well under 0.05 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/Configurations/MainConfig.h"
#include "CoreLogic/TimeManagement/SharedLogicTime.h"
#include "CoreLogic/TimeManagement/TimeTool.h"
#include "Engine/GameObject.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Transform.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "NoSaves.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnPoint.h"
#include "ScenicLogic/SpawnSystem/EnemySpawnStateManager.h"
#include "ScenicLogic/TamberWorks/EnemySpawnManager.h"

namespace {

using namespace TW::RH;
using ScenicLogic::SpawnSystem::ISpawnableEnemy;

using Bench::NoSaves;

class BenchEnemy final : public Engine::Component, public ISpawnableEnemy {
 public:
  [[nodiscard]] Common::Vector3 SpawnPosition() const override { return GetTransform().Position(); }
  [[nodiscard]] bool IsBoss() const override { return false; }
  [[nodiscard]] Common::Signal<>& SpawnDied() override { return died_; }
  [[nodiscard]] Common::Signal<>& SpawnDisabled() override { return disabled_; }
  // This enemy never splits, so the list is always empty and ClearDividedEnemies has nothing to
  // release.
  [[nodiscard]] std::vector<ISpawnableEnemy*> LiveDividedEnemies() const override { return {}; }
  void ClearDividedEnemies() override {}
  // Only tells the subscribers: the object is neither deactivated nor pooled here. ProcessDie does
  // the same through the other signal.
  void DisableAndReturnToPool() override { disabled_.Emit(); }
  void ProcessDie() override { died_.Emit(); }

 private:
  Common::Signal<> died_;
  Common::Signal<> disabled_;
};

// Hands out a new enemy at once.
class InstantViews final : public TamberWorks::IEnemyViewSource {
 public:
  explicit InstantViews(Engine::World& world) : world_(world) {}
  // The body awaits nothing, so once it runs it finishes in one go and spawning costs no waiting
  // frames. The returned pointer owns nothing, since the enemy belongs to the world that made it.
  Engine::Tasks::Task<ISpawnableEnemy*> TakeAsync(const std::string&, Common::Vector3 position,
                                                  float) override {
    auto& enemy = world_.CreateGameObject("Enemy").AddComponent<BenchEnemy>();
    enemy.GetTransform().SetPosition(position);
    co_return &enemy;
  }
  void ClearCache() override {}

 private:
  Engine::World& world_;
};

// Puts the manager, which is no component, into the world's update so that loop.Step drives it.
// Update doesn't check the pointer, so manager must be set before the first step. The hero stays
// at the origin, the centre of the points.
class Owner final : public Engine::Component {
 public:
  void Update() override { manager->Update(hero); }
  TamberWorks::EnemySpawnManager* manager = nullptr;
  Common::Vector3 hero{0.0f};
};

void SpawnCycle300(benchmark::State& state) {
  Engine::World world;
  Engine::TestLoop loop(world);
  auto scheduler = std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  loop.AddService(scheduler);
  auto clock = std::make_shared<CoreLogic::TimeManagement::SharedLogicTime>();
  // Locks the clock so that logic time doesn't depend on when the benchmark is run.
  clock->LockTime(1767225600000);
  auto spawnState = std::make_shared<EnemySpawnStateManager>(
      std::make_shared<NoSaves>(), nullptr, nullptr,
      std::make_shared<CoreLogic::TimeManagement::TimeTool>(
          clock, std::make_shared<CoreLogic::Configurations::MainConfig>(), nullptr));
  // The state manager is set up before the spawn manager receives it and before any point is
  // registered.
  spawnState->Setup();
  // The fields are filled by position, so their order must follow the struct. The scheduler and
  // the time are passed as raw pointers; both are declared earlier and therefore outlive the
  // manager.
  TamberWorks::EnemySpawnManager manager(
      TamberWorks::EnemySpawnServices{spawnState,
                                      std::make_shared<InstantViews>(world),
                                      scheduler.get(),
                                      &loop.GetTime(),
                                      nullptr,
                                      {},
                                      {},
                                      nullptr,
                                      {}});
  Owner& owner = world.CreateGameObject("Enemies").AddComponent<Owner>();
  owner.manager = &manager;

  constexpr int kPoints = 300;
  for (int i = 0; i < kPoints; ++i) {
    auto& object = world.CreateGameObject("Spawn_" + std::to_string(i));
    const float angle = static_cast<float>(i) * 2.3999632f;
    // The square root spreads the points evenly by area instead of crowding the centre: i = 74
    // gives 40 * sqrt(75 / 300) = 20, so a quarter of the points lie within half the radius. The
    // last one lies at 40.
    const float radius = 40.0f * std::sqrt(static_cast<float>(i + 1) / kPoints);
    object.GetTransform().SetPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
    // Registered only after the object has its position, so the manager never sees a point still
    // at the origin.
    manager.AddSpawnPoint(object.AddComponent<ScenicLogic::SpawnSystem::EnemySpawnPoint>());
  }
  // One spawn per pass: every point has its enemy after 300 passes.
  while (manager.Controllers().size() < kPoints) loop.Step(2);

  // One rendered frame per iteration: the manager works on every second one.
  for (auto _ : state) loop.Step();
  // Counted after the timed frames, so a value other than 300 shows that the crowd changed during
  // the measurement.
  state.counters["enemies"] = static_cast<double>(manager.Controllers().size());
}
BENCHMARK(SpawnCycle300)->Unit(benchmark::kMicrosecond);

}  // namespace
