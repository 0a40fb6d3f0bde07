// links: ScenicLogic EngineTesting
// One whole battle frame of the loop, headless: enemies walking round the hero in a walled arena
// (kinematic bodies the physics step moves), the hero's and his companions' target queries among them
// every step, hero projectiles in flight bouncing off the walls through the enemies, and environment
// effects kept in play from their pool. The first budget's battle is 300 enemies, 2,000 projectiles and
// 100 effects; the arguments are enemies and projectiles (BattleBenchParts.h has the sizes). Reported
// beside the frame time: the cost per enemy and per projectile, the allocations per frame, and the share
// of the physics step, the target queries, the projectile manager and the effects (their spawner and the
// task, timer and tween services that drive them), each timed inside the same frames.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ArenaWalls.h"
#include "BattleBenchParts.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "CoreLogic/Container/GlobalServiceProvider.h"
#include "CoreLogic/Container/ServiceProvider.h"
#include "CountingAllocator.h"
#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Tasks/TaskScheduler.h"
#include "Engine/Timers/TimerService.h"
#include "Engine/Tween/Tween.h"
#include "Engine/World.h"
#include "EngineTesting/TestLoop.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"
#include "ScenicLogic/TamberWorks/EnemyTargetSelector.h"

namespace {

using TW::RH::Common::Vector3;
namespace BattleLogic = TW::RH::CoreLogic::BattleLogic;
namespace Engine = TW::RH::Engine;
namespace Physics = TW::RH::Engine::Physics;
namespace Sh = TW::RH::ScenicLogic::Battle::Shooting;
namespace EE = TW::RH::ScenicLogic::Battle::EnvironmentEffect;
using Layers = TW::RH::ScenicLogic::Common::Layers;
using Clock = std::chrono::steady_clock;
using BattleBench::CountingApplier;
using BattleBench::CountingReceiver;

constexpr float kShotSpeed = 20.0f;

// Nanoseconds spent in each part, summed over the measured frames.
struct Shares {
  int64_t physics = 0;
  int64_t targeting = 0;
  int64_t projectiles = 0;
  int64_t effects = 0;
};
Shares shares;

int64_t Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

// An enemy: a capsule on a kinematic body walking a small circle of its own.
class Walker final : public Engine::Component,
                     public TW::RH::ScenicLogic::Battle::Characters::ICharacterController {
 public:
  [[nodiscard]] BattleLogic::IProjectileDamageReceiver* ProjectileDamageReceiver() const override {
    return const_cast<CountingReceiver*>(&receiver);
  }
  std::shared_ptr<BattleLogic::SimpleProjectile> GetProjectile() override { return nullptr; }
  void KnockBack(const Vector3&, float) override {}
  [[nodiscard]] TW::RH::ScenicLogic::Audio::CharacterAudioController* AudioController() const override {
    return nullptr;
  }
  void FixedUpdate() override {
    if (body == nullptr) return;
    phase += GetWorld().GetTime().FixedDeltaTime();
    body->MovePosition(centre + Vector3(std::cos(phase) * 0.8f, 0.0f, std::sin(phase) * 0.8f));
  }
  // What the target selector asks of a candidate.
  [[nodiscard]] bool IsIgnoring() const { return false; }
  [[nodiscard]] bool IsAlive() const { return true; }
  [[nodiscard]] Engine::Transform& Transform() const { return const_cast<Walker*>(this)->GetTransform(); }

  CountingReceiver receiver;
  Physics::Rigidbody* body = nullptr;
  Vector3 centre{0.0f};
  float phase = 0.0f;
};

// The hero's step: his query from the emitter, two pets' from his place (the second from the frame's
// cache) and four patrolmen's from their posts, as a battle asks them.
class Targeting final : public Engine::Component {
 public:
  void FixedUpdate() override {
    const auto start = Clock::now();
    const Vector3 hero{0.0f, 0.5f, 0.0f};
    found += selector->GetClosestTargetFrom(*enemies, Vector3(0.0f, 1.0f, 0.5f), 6.0f) != nullptr;
    for (int pet = 0; pet < 2; ++pet)
      found += selector->GetClosestTargetFrom(*enemies, hero, 8.0f) != nullptr;
    for (const Vector3& post :
         {Vector3(-10, 1, -10), Vector3(10, 1, -10), Vector3(-10, 1, 10), Vector3(10, 1, 10)})
      found += selector->GetClosestTargetFrom(*enemies, post, 10.0f) != nullptr;
    shares.targeting += Since(start);
  }
  TamberWorks::BasicEnemyTargetSelector<Walker>* selector = nullptr;
  const std::vector<Walker*>* enemies = nullptr;
  int64_t found = 0;
};

// Brackets the projectile manager's step: the first runs just before it, the second just after.
class StopwatchStart final : public Engine::Component {
 public:
  void FixedUpdate() override { started = Clock::now(); }
  Clock::time_point started;
};
class StopwatchStop final : public Engine::Component {
 public:
  void FixedUpdate() override { shares.projectiles += Since(start->started); }
  StopwatchStart* start = nullptr;
};

// A frame service timed as part of the effects.
class TimedService final : public Engine::IFrameService {
 public:
  explicit TimedService(std::shared_ptr<Engine::IFrameService> inner) : inner_(std::move(inner)) {}
  void RunPhase(Engine::FramePhase phase, const Engine::Time& time) override {
    const auto start = Clock::now();
    inner_->RunPhase(phase, time);
    shares.effects += Since(start);
  }

 private:
  std::shared_ptr<Engine::IFrameService> inner_;
};

// Keeps `effects` strikes in play: each frame it places as many as ended.
class BattleDirector final : public Engine::Component {
 public:
  void Update() override {
    const auto start = Clock::now();
    for (size_t i = spawner->ActiveEffectCount(); i < effects; ++i)
      spawner->SpawnEnvironmentEffect("Strike", nullptr, nullptr, {0, 0, 0}, {0, 0, 0}, 0.0f, 0.0f, nullptr,
                                      "Player");
    inPlay = spawner->ActiveEffectCount();
    shares.effects += Since(start);
  }
  EE::EnvironmentEffectMetaController* spawner = nullptr;
  size_t effects = 0;
  size_t inPlay = 0;
};

struct Battle {
  explicit Battle(BattleBench::Size battleSize) : size(battleSize) {
    world.SetLog(&log);
    Physics::PhysicsSettings settings;
    for (const auto& [index, name] :
         {std::pair{8, "Player"}, std::pair{9, "Enemy"}, std::pair{12, "Obstacle"}, std::pair{13, "Frame"},
          std::pair{14, "PlayerProjectile"}})
      settings.layers.push_back({index, name});
    Physics::ApplyPhysicsSettings(settings, world.Layers(), world.GetPhysics());
    Layers::Use(world.Layers());
    world.Tags().Add("Enemy");
    loop.SetPhysicsStep([this](const Engine::Time& time) {
      const auto start = Clock::now();
      world.GetPhysics().Step(time.FixedDeltaTime() * time.TimeScale());
      shares.physics += Since(start);
    });
    for (const auto& service : {std::static_pointer_cast<Engine::IFrameService>(scheduler),
                                std::static_pointer_cast<Engine::IFrameService>(timers),
                                std::static_pointer_cast<Engine::IFrameService>(tweens)})
      loop.AddService(std::make_shared<TimedService>(service));
    TW::RH::CoreLogic::Container::ServiceCollection services;
    services.AddInstance(scheduler);
    services.AddInstance(timers);
    services.AddInstance(tweens);
    TW::RH::CoreLogic::Container::GlobalServiceProvider::Setup(
        TW::RH::CoreLogic::Container::ServiceProvider::Build(services));

    BattleBench::AddArenaWalls(world, size.ArenaHalf(), Layers::ObstacleLayer());
    for (int i = 0; i < size.enemies; ++i) {
      auto& enemy = world.CreateGameObject("Enemy");
      enemy.SetTag("Enemy");
      enemy.SetLayer(Layers::EnemyLayer());
      const Vector3 centre = size.EnemyPosition(i);
      enemy.GetTransform().SetPosition(centre);
      auto& body = enemy.AddComponent<Physics::Rigidbody>();
      body.SetIsKinematic(true);
      auto& capsule = enemy.AddComponent<Physics::CapsuleCollider>();
      capsule.SetRadius(0.5f);
      capsule.SetCenter({0, 1, 0});
      auto& walker = enemy.AddComponent<Walker>();
      walker.body = &body;
      walker.centre = centre;
      walker.phase = static_cast<float>(i);
      enemies.push_back(&walker);
    }
    auto& heroObject = world.CreateGameObject("Hero");
    heroObject.GetTransform().SetPosition({0, 0, -size.ArenaHalf() + 1});
    heroObject.AddComponent<Physics::Rigidbody>().SetIsKinematic(true);
    hero = &heroObject.AddComponent<Walker>();
    auto& targeting = heroObject.AddComponent<Targeting>();
    targeting.selector = &selector;
    targeting.enemies = &enemies;

    auto& start = world.CreateGameObject("[Stopwatch]").AddComponent<StopwatchStart>();
    manager = &world.CreateGameObject("[ProjectileManager]").AddComponent<Sh::ProjectileManager>();
    world.CreateGameObject("[Stopwatch]").AddComponent<StopwatchStop>().start = &start;
    Fire();

    pools = std::make_shared<EE::EnvironmentEffectMetaController::PoolTable>(
        std::make_shared<BattleBench::StrikeFactory>(world),
        TW::RH::ScenicLogic::Common::Pooling::PoolServices{scheduler.get(), &loop.GetTime(), &log, {}},
        owner.Token());
    spawner = &world.CreateGameObject("[Effects]").AddComponent<EE::EnvironmentEffectMetaController>();
    spawner->Initialize(pools, nullptr, nullptr);
    director = &world.CreateGameObject("[Director]").AddComponent<BattleDirector>();
    director->spawner = spawner;
    director->effects = static_cast<size_t>(size.Effects());
  }
  ~Battle() {
    owner.Cancel();
    world.Shutdown();
    TW::RH::CoreLogic::Container::GlobalServiceProvider::Setup(nullptr);
    world.SetLog(nullptr);
  }

  // Every projectile bounces off the walls for ever and passes through the enemies it damages.
  void Fire() {
    asset->Asset = "Bolt";
    asset->Speed = kShotSpeed;
    asset->IgnoreEnemy = true;
    asset->Lifetime = 1e9f;
    weapon->IsBouncing = true;
    weapon->BounceCount = 1 << 30;
    const std::vector<std::string> tags{"Enemy"};
    const float arena = size.ArenaHalf();
    for (int i = 0; i < size.projectiles; ++i) {
      auto& object = world.CreateGameObject("Bolt");
      object.SetActive(false);
      auto& projectile = object.AddComponent<Sh::ProjectileController>();
      object.SetActive(true);
      const float angle = static_cast<float>(i) * 2.39996f;
      const float reach =
          arena * 0.95f * std::sqrt(static_cast<float>(i) / static_cast<float>(size.projectiles));
      object.GetTransform().SetPosition({reach * std::cos(angle), 1.0f, reach * std::sin(angle)});
      auto model = std::make_shared<BattleLogic::SimpleProjectile>();
      model->Init(nullptr, applier, weapon, nullptr, nullptr, nullptr, BattleLogic::ProjectileType::Main);
      const Vector3 from = object.GetTransform().Position();
      const Vector3 aim = from + Vector3(std::cos(angle * 3.0f), 0.0f, std::sin(angle * 3.0f));
      projectile.Set(Layers::PlayerProjectileLayer(), tags, tags, aim, nullptr, nullptr, model, asset, 0.0f,
                     hero, nullptr);
    }
  }

  BattleBench::Size size;
  Engine::World world;
  Engine::Log log;
  Engine::TestLoop loop{world};
  std::shared_ptr<Engine::Tasks::TaskScheduler> scheduler =
      std::make_shared<Engine::Tasks::TaskScheduler>(loop.GetTime());
  std::shared_ptr<Engine::Timers::TimerService> timers =
      std::make_shared<Engine::Timers::TimerService>(loop.GetTime());
  std::shared_ptr<Engine::Tween::TweenManager> tweens =
      std::make_shared<Engine::Tween::TweenManager>(loop.GetTime());
  TamberWorks::BasicEnemyTargetSelector<Walker> selector{world.GetPhysics(), world.GetTime()};
  std::vector<Walker*> enemies;
  Walker* hero = nullptr;
  Sh::ProjectileManager* manager = nullptr;
  std::shared_ptr<Sh::Projectile> asset = std::make_shared<Sh::Projectile>();
  std::shared_ptr<TW::RH::CoreLogic::Characteristics::WeaponInfo> weapon =
      std::make_shared<TW::RH::CoreLogic::Characteristics::WeaponInfo>();
  std::shared_ptr<CountingApplier> applier = std::make_shared<CountingApplier>();
  Engine::Tasks::CancellationSource owner;
  std::shared_ptr<EE::EnvironmentEffectMetaController::PoolTable> pools;
  EE::EnvironmentEffectMetaController* spawner = nullptr;
  BattleDirector* director = nullptr;
};

// The measured frame, apart from the warm-up's, so that a profiler can be told to count it alone
// (callgrind's --toggle-collect, perf report's --parent).
[[gnu::noinline]] void MeasuredFrame(Battle& battle) {
  battle.loop.Step();
}

void BattleFrame(benchmark::State& state) {
  const BattleBench::Size size{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
  Battle battle(size);
  // Eleven seconds of play first: projectiles spread over the arena, the effect pool full, and the pool's
  // first idle sweep run (its task and the scheduler's first wait are allocated once, then reused).
  constexpr int kWarmUpFrames =
      static_cast<int>((EE::EnvironmentEffectMetaController::PoolTable::kSweepPeriodSeconds + 1.0) * 60.0);
  battle.loop.Step(kWarmUpFrames);
  shares = {};
  const int64_t allocationsBefore = allocations;
  int64_t frames = 0;
  const auto started = Clock::now();
  for (auto _ : state) {
    MeasuredFrame(battle);
    ++frames;
  }
  const double total = static_cast<double>(Since(started));
  // Read before the counters below, whose entries allocate.
  const int64_t allocated = allocations - allocationsBefore;
  if (battle.manager->AllProjectiles().size() != static_cast<size_t>(size.projectiles))
    state.SkipWithError("a projectile ended");
  if (battle.director->inPlay != static_cast<size_t>(size.Effects()))
    state.SkipWithError("the effects are not all in play");
  BattleBench::ReportPerItem(state, size);
  state.counters["physics%"] = 100.0 * static_cast<double>(shares.physics) / total;
  state.counters["targeting%"] = 100.0 * static_cast<double>(shares.targeting) / total;
  state.counters["projectiles%"] = 100.0 * static_cast<double>(shares.projectiles) / total;
  state.counters["effects%"] = 100.0 * static_cast<double>(shares.effects) / total;
  state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
}
BENCHMARK(BattleFrame)
    ->ArgNames({"enemies", "projectiles"})
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (const auto& args : BattleBench::Sizes()) b->Args(args);
    })
    ->Unit(benchmark::kMillisecond);

}  // namespace
