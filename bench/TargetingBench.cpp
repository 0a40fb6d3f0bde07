// links: ScenicLogic EngineTesting
// One frame of target queries among 300 enemies in a walled arena: the hero from his emitter (range 6),
// two pets from the hero's place (range 8, the second answered from the frame's cache) and four
// patrolmen from their posts (range 10); next to it, the hero shooter's attack timer re-armed as it is
// every physics step. Reports the allocations per frame in steady state.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CountingAllocator.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/TamberWorks/EnemyTargetSelector.h"

namespace {

using TW::RH::Common::Vector3;
namespace Engine = TW::RH::Engine;
using Layers = TW::RH::ScenicLogic::Common::Layers;

// Measures one repeated frame of target searches plus a timer re-arm, and counts its allocations.
// `TargetingArena` scatters enemies and walls from a fixed seed and steps the loop once, so each
// run queries the same layout. The benchmark then runs a `frame` lambda, first untimed to warm up
// and then in the timed loop, against one selector and one timer service that keep their state
// between frames.
constexpr int kEnemies = 300;
constexpr int kEnemyLayer = 9;
constexpr int kObstacleLayer = 12;

// Nothing here clears `alive` and `IsIgnoring` is constantly false, so the candidates stay the
// same from frame to frame.
struct Enemy {
  Engine::GameObject* object = nullptr;
  bool alive = true;
  [[nodiscard]] bool IsIgnoring() const { return false; }
  [[nodiscard]] bool IsAlive() const { return alive; }
  [[nodiscard]] Engine::Transform& Transform() const { return object->GetTransform(); }
};

struct TargetingArena {
  TargetingArena() {
    world.Layers().SetName(kEnemyLayer, "Enemy");
    world.Layers().SetName(kObstacleLayer, "Obstacle");
    Layers::Use(world.Layers());
    uint32_t seed = 7;
    auto next = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      // Dropping the low 8 bits leaves 24, which a float holds exactly, so the result is at least
      // 0 and below 1. The first draw from seed 7 is about 0.239, which puts the first enemy at x
      // = 0.239 * 40 - 20, about -10.4.
      return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < kEnemies; ++i) {
      auto& object = world.CreateGameObject("enemy");
      object.SetLayer(kEnemyLayer);
      object.GetTransform().SetPosition({next() * 40.0f - 20.0f, 0.0f, next() * 40.0f - 20.0f});
      object.AddComponent<Engine::Physics::SphereCollider>().SetRadius(0.4f);
      enemies.push_back(std::make_unique<Enemy>(Enemy{&object}));
      list.push_back(enemies.back().get());
    }
    for (int i = 0; i < 12; ++i) {
      auto& wall = world.CreateGameObject("wall");
      wall.SetLayer(kObstacleLayer);
      wall.GetTransform().SetPosition({next() * 36.0f - 18.0f, 0.0f, next() * 36.0f - 18.0f});
      wall.AddComponent<Engine::Physics::BoxCollider>().SetSize({3.0f, 2.0f, 0.5f});
    }
    loop.Step();
  }

  // Declared first because `loop` is constructed from it, and destroyed last because the enemies
  // point at its objects.
  Engine::World world;
  Engine::TestLoop loop{world};
  // Each enemy has its own heap allocation, so the raw pointers in `list` stay valid while this
  // vector grows.
  std::vector<std::unique_ptr<Enemy>> enemies;
  std::vector<Enemy*> list;
};

void BM_TargetQueriesOfOneFrame(benchmark::State& state) {
  TargetingArena arena;
  TamberWorks::BasicEnemyTargetSelector<Enemy> selector(arena.world.GetPhysics(), arena.world.GetTime());
  Engine::Timers::TimerService timers(arena.world.GetTime());
  TW::RH::Common::Reactive::Disposable attackTimer;
  const Vector3 hero{0.0f, 0.5f, 0.0f};
  const Vector3 emitter{0.0f, 1.0f, 0.5f};
  const Vector3 posts[] = {{-10, 1, -10}, {10, 1, -10}, {-10, 1, 10}, {10, 1, 10}};
  int found = 0;
  auto frame = [&] {
    arena.world.GetTime().BeginFrame(1.0 / 60.0);
    // Each query adds 0 or 1, at most 7 per frame, and the total is used after the loop so that
    // the searches cannot be optimised away.
    found += selector.GetClosestTargetFrom(arena.list, emitter, 6.0f) != nullptr;
    for (int pet = 0; pet < 2; ++pet)
      found += selector.GetClosestTargetFrom(arena.list, hero, 8.0f) != nullptr;
    for (const Vector3& post : posts)
      found += selector.GetClosestTargetFrom(arena.list, post, 10.0f) != nullptr;
    // Half a second is 30 frames of 1/60 s, but the timer is replaced in each frame, so it never
    // comes due.
    attackTimer.Dispose();
    attackTimer = timers.After(0.5, Engine::Tasks::TimeKind::Game, [] {});
  };
  for (int warm = 0; warm < 10; ++warm) frame();
  // Read after the warm-up, so building the arena and the first growth of buffers stay out of the
  // figure. 20 allocations over 10 timed frames would report 2.
  const int64_t before = allocations;
  int64_t frames = 0;
  for (auto _ : state) {
    frame();
    ++frames;
  }
  benchmark::DoNotOptimize(found);
  state.counters["allocs/frame"] = static_cast<double>(allocations - before) / static_cast<double>(frames);
}
BENCHMARK(BM_TargetQueriesOfOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
