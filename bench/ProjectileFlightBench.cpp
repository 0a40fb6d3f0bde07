// links: ScenicLogic
// One physics step of hero projectiles in flight in a walled arena with enemies (the first budget's 2,000
// among 300; the arguments are enemies and projectiles, BattleBenchParts.h has the sizes): the projectile
// manager moves each one, casts its rays, resolves what they meet (damage once per enemy and leg,
// predicted walls bounced off with a new forward search) and runs the end-of-step checks. Next to it,
// the same number of bare rays through the physics facade: what the queries alone cost.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

#include "ArenaWalls.h"
#include "BattleBenchParts.h"
#include "Common/Json/JsonIo.h"
#include "CoreLogic/BattleLogic/Projectiles.h"
#include "CoreLogic/Characteristics/WeaponInfo.h"
#include "CountingAllocator.h"
#include "Engine/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Characters/ICharacterController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileController.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/Common/Layers.h"
#include "ScenicLogic/Common/Yaw.h"

namespace {

using TW::RH::Common::Vector3;
namespace BattleLogic = TW::RH::CoreLogic::BattleLogic;
namespace Engine = TW::RH::Engine;
namespace Physics = TW::RH::Engine::Physics;
namespace Sh = TW::RH::ScenicLogic::Battle::Shooting;
using Layers = TW::RH::ScenicLogic::Common::Layers;

using BattleBench::CountingApplier;
using BattleBench::CountingReceiver;

constexpr float kFlightSpeed = 20.0f;

class Character final : public Engine::Component,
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
  CountingReceiver receiver;
};

struct FlightArena {
  explicit FlightArena(BattleBench::Size battleSize) : size(battleSize) {
    Physics::PhysicsSettings settings;
    for (const auto& [index, name] :
         {std::pair{8, "Player"}, std::pair{9, "Enemy"}, std::pair{12, "Obstacle"}, std::pair{13, "Frame"},
          std::pair{14, "PlayerProjectile"}})
      settings.layers.push_back({index, name});
    Physics::ApplyPhysicsSettings(settings, world.Layers(), world.GetPhysics());
    Layers::Use(world.Layers());
    world.Tags().Add("Enemy");

    BattleBench::AddArenaWalls(world, size.ArenaHalf(), Layers::ObstacleLayer());
    for (int i = 0; i < size.enemies; ++i) {
      auto& enemy = world.CreateGameObject("Enemy");
      enemy.SetTag("Enemy");
      enemy.SetLayer(Layers::EnemyLayer());
      enemy.GetTransform().SetPosition(size.EnemyPosition(i));
      enemy.AddComponent<Physics::Rigidbody>().SetIsKinematic(true);
      auto& capsule = enemy.AddComponent<Physics::CapsuleCollider>();
      capsule.SetRadius(0.5f);
      capsule.SetCenter({0, 1, 0});
      enemies.push_back(&enemy.AddComponent<Character>());
    }
    auto& heroObject = world.CreateGameObject("Hero");
    heroObject.GetTransform().SetPosition({0, 0, -size.ArenaHalf() + 1});
    heroObject.AddComponent<Physics::Rigidbody>().SetIsKinematic(true);
    hero = &heroObject.AddComponent<Character>();
    manager = &world.CreateGameObject("[ProjectileManager]").AddComponent<Sh::ProjectileManager>();
    // Queries meet the colliders from here on.
    world.GetPhysics().Step(0.0f);
  }
  ~FlightArena() { world.Shutdown(); }

  // Every projectile bounces off the walls for ever and passes through the enemies it damages.
  void Fire(float radius) {
    asset->Asset = "Bolt";
    asset->Speed = kFlightSpeed;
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
      SetRadius(projectile, radius);
      object.SetActive(true);
      const float angle = static_cast<float>(i) * 2.39996f;
      const float reach =
          arena * 0.95f * std::sqrt(static_cast<float>(i) / static_cast<float>(size.projectiles));
      object.GetTransform().SetPosition({reach * std::cos(angle), 1.0f, reach * std::sin(angle)});
      auto model = std::make_shared<BattleLogic::SimpleProjectile>();
      model->Init(nullptr, applier, weapon, nullptr, nullptr, nullptr, BattleLogic::ProjectileType::Main);
      const Vector3 start = object.GetTransform().Position();
      const Vector3 aim = start + Vector3(std::cos(angle * 3.0f), 0.0f, std::sin(angle * 3.0f));
      projectile.Set(Layers::PlayerProjectileLayer(), tags, tags, aim, nullptr, nullptr, model, asset, 0.0f,
                     hero, nullptr);
    }
  }

  // The authored ray-fan half width, as content would set it.
  static void SetRadius(Sh::ProjectileController& projectile, float radius) {
    nlohmann::ordered_json fields = {{"projectileRadius", radius}};
    TW::RH::Common::Json::Read(fields, projectile, {});
  }

  [[nodiscard]] int64_t Hits() const {
    int64_t hits = 0;
    for (const Character* enemy : enemies) hits += enemy->receiver.hits;
    return hits;
  }

  BattleBench::Size size;
  Engine::World world;
  std::vector<Character*> enemies;
  Character* hero = nullptr;
  Sh::ProjectileManager* manager = nullptr;
  std::shared_ptr<Sh::Projectile> asset = std::make_shared<Sh::Projectile>();
  std::shared_ptr<TW::RH::CoreLogic::Characteristics::WeaponInfo> weapon =
      std::make_shared<TW::RH::CoreLogic::Characteristics::WeaponInfo>();
  std::shared_ptr<CountingApplier> applier = std::make_shared<CountingApplier>();
};

BattleBench::Size SizeOf(const benchmark::State& state) {
  return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// The measured step, apart from the warm-up's, so that a profiler can be told to count it alone
// (callgrind's --toggle-collect, perf report's --parent).
[[gnu::noinline]] void MeasuredStep(Sh::ProjectileManager& manager) {
  manager.FixedUpdate();
}

void ManagerStep(benchmark::State& state) {
  const BattleBench::Size size = SizeOf(state);
  FlightArena arena(size);
  arena.Fire(static_cast<float>(state.range(2)) / 10.0f);
  // A second of flight first, so that the run measures projectiles spread over the arena.
  for (int i = 0; i < 60; ++i) arena.manager->FixedUpdate();
  const int64_t hitsBefore = arena.Hits();
  const int64_t allocationsBefore = allocations;
  int64_t frames = 0;
  for (auto _ : state) {
    MeasuredStep(*arena.manager);
    ++frames;
  }
  // Read before the counters below, whose entries allocate.
  const int64_t allocated = allocations - allocationsBefore;
  BattleBench::ReportPerItem(state, size);
  state.counters["allocs/frame"] = static_cast<double>(allocated) / static_cast<double>(frames);
  if (arena.manager->AllProjectiles().size() != static_cast<size_t>(size.projectiles))
    state.SkipWithError("a projectile ended");
  state.counters["hits/frame"] = static_cast<double>(arena.Hits() - hitsBefore) / static_cast<double>(frames);
}
// The last argument is the ray-fan half width in tenths: 0 casts one ray per projectile, 1 casts five.
BENCHMARK(ManagerStep)
    ->ArgNames({"enemies", "projectiles", "radius"})
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (const auto& args : BattleBench::Sizes()) b->Args({args[0], args[1], 0});
      b->Args({300, 2000, 1});
    })
    ->Unit(benchmark::kMicrosecond);

// The rays of one step alone, apart like the step above; how many met an enemy.
[[gnu::noinline]] int64_t MeasuredRays(FlightArena& arena) {
  Physics::PhysicsWorld& physics = arena.world.GetPhysics();
  const float length = kFlightSpeed * arena.world.GetTime().FixedDeltaTime();
  const uint32_t mask = Layers::EnemyMask();
  int64_t hits = 0;
  for (const Sh::ProjectileController* projectile : arena.manager->AllProjectiles()) {
    const Engine::Transform& transform = projectile->GetTransform();
    Physics::RaycastHit hit;
    if (physics.Raycast(transform.Position(), transform.Forward(), hit, length, mask)) ++hits;
  }
  return hits;
}

// The same projectiles' rays alone (one per projectile, one base-speed step long), nothing moved.
void RaysOnly(benchmark::State& state) {
  const BattleBench::Size size = SizeOf(state);
  FlightArena arena(size);
  arena.Fire(0.0f);
  for (int i = 0; i < 60; ++i) arena.manager->FixedUpdate();
  int64_t hits = 0;
  for (auto _ : state) hits += MeasuredRays(arena);
  BattleBench::ReportPerItem(state, size);
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(RaysOnly)
    ->ArgNames({"enemies", "projectiles"})
    ->Apply([](benchmark::internal::Benchmark* b) {
      for (const auto& args : BattleBench::Sizes()) b->Args(args);
    })
    ->Unit(benchmark::kMicrosecond);

}  // namespace
