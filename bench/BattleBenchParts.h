// Stand-ins the battle benchmarks share: the battle's size and where its enemies stand, a damage receiver
// that counts its hits, an applier that deals one point of damage, and a factory of aimed strikes (land
// after 0.1 s) made in code with their pooled asset part.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace BattleBench {

namespace BattleLogic = TW::RH::CoreLogic::BattleLogic;

// How big a benchmarked battle is. Up to 300 enemies the arena is the first budget's (half size 20);
// beyond, it grows with them so that they stand as densely as 300 do there. One effect in play per 20
// projectiles in flight.
struct Size {
  int enemies = 300;
  int projectiles = 2000;

  [[nodiscard]] int Effects() const { return projectiles / 20; }
  [[nodiscard]] float ArenaHalf() const {
    return 20.0f * std::sqrt(static_cast<float>(std::max(enemies, 300)) / 300.0f);
  }
  // A grid 1.8 m apart centred on the arena, 20 columns for 300 enemies.
  [[nodiscard]] int Columns() const {
    return static_cast<int>(std::lround(20.0 * std::sqrt(std::max(enemies, 300) / 300.0)));
  }
  [[nodiscard]] TW::RH::Common::Vector3 EnemyPosition(int i) const {
    const int columns = Columns();
    const int rows = (enemies + columns - 1) / columns;
    return {(static_cast<float>(i % columns) - static_cast<float>(columns) / 2.0f) * 1.8f, 0.0f,
            (static_cast<float>(i / columns) - static_cast<float>(rows) / 2.0f) * 1.8f};
  }
};

// The sizes the battle benchmarks run at, as benchmark arguments {enemies, projectiles}: enemies grow at
// the first budget's 2,000 projectiles, projectiles grow at its 300 enemies, and the largest battle.
inline const std::vector<std::vector<int64_t>>& Sizes() {
  static const std::vector<std::vector<int64_t>> sizes = {
      {100, 2000}, {300, 2000}, {1000, 2000}, {3000, 2000}, {300, 6000}, {300, 20000}, {3000, 20000}};
  return sizes;
}

// The cost of a frame per enemy and per projectile, from the CPU time of the measured frames: on a shared
// machine a pinned benchmark still waits while others run on its core, which the wall clock would count.
inline void ReportPerItem(benchmark::State& state, const Size& size) {
  const auto perItem = benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert;
  state.counters["per_enemy"] = benchmark::Counter(size.enemies, perItem);
  state.counters["per_projectile"] = benchmark::Counter(size.projectiles, perItem);
}

class CountingReceiver final : public BattleLogic::IProjectileDamageReceiver {
 public:
  [[nodiscard]] bool IsBoss() const override { return false; }
  [[nodiscard]] bool IsDamageRecievedOnce() const override { return hits > 0; }
  [[nodiscard]] float Health() const override { return 1.0f; }
  [[nodiscard]] float MaxHP() const override { return 1.0f; }
  void Hit(const BattleLogic::HitInfo&) override { ++hits; }
  int64_t hits = 0;
};

class CountingApplier final : public BattleLogic::IProjectileDamageApplier {
 public:
  void ApplyProjectileDamage(BattleLogic::IProjectileDamageReceiver& receiver,
                             const BattleLogic::HitInfoProjectile&) override {
    receiver.Hit(BattleLogic::HitInfo(BattleLogic::HitType::Normal, 1.0f));
  }
};

using AssetItem = TW::RH::ScenicLogic::LevelBuilder::BattleAssetItem;

class StrikeFactory final
    : public TW::RH::ScenicLogic::Common::Pooling::IIdentifiableSpawnFactory<AssetItem> {
 public:
  explicit StrikeFactory(TW::RH::Engine::World& world) : world_(world) {}
  [[nodiscard]] std::shared_ptr<AssetItem> Spawn(const std::string& name) override {
    auto& object = world_.CreateGameObject(name);
    auto& item = object.AddComponent<AssetItem>();
    item.SetId(name);
    auto& strike = object.AddComponent<TW::RH::ScenicLogic::Battle::EnvironmentEffect::AimingEEController>();
    TW::RH::ScenicLogic::Battle::EnvironmentEffect::AimingEEController::JsonFields().Read(
        nlohmann::json{{"duration", 0.1}}, strike, {});
    return std::dynamic_pointer_cast<AssetItem>(item.shared_from_this());
  }
  [[nodiscard]] TW::RH::Engine::Tasks::Task<std::shared_ptr<AssetItem>> SpawnAsync(
      const std::string& name) override {
    co_return Spawn(name);
  }

 private:
  TW::RH::Engine::World& world_;
};

}  // namespace BattleBench
