// Stand-ins the battle benchmarks share: a damage receiver that counts its hits, an applier that deals
// one point of damage, and a factory of aimed strikes (land after 0.1 s) made in code with their pooled
// asset part.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "CoreLogic/BattleLogic/Projectiles.h"
#include "Engine/GameObject.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/EnvironmentEffect/AimingEEController.h"
#include "ScenicLogic/Common/Pooling/IIdentifiableSpawnFactory.h"
#include "ScenicLogic/LevelBuilder/BattleAssetItem.h"

namespace BattleBench {

namespace BattleLogic = TW::RH::CoreLogic::BattleLogic;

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
