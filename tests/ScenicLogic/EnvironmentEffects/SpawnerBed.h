// A battle stage for the effect spawner: the visible-effects bed (packed asset table plus a particle
// "Spark" of 5 s, characters, a recording log) plus the scene's effect spawner over the effect pools, the
// projectile pools over the same table, a rules side that gives projectiles, and an enemies manager that
// answers with the closest living enemy view the test made.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "ScenicLogic/Battle/EnvironmentEffect/EnvironmentEffectMetaController.h"
#include "ScenicLogic/Battle/Player/PlayerCompanions.h"
#include "ScenicLogic/Battle/Shooting/ProjectileManager.h"
#include "ScenicLogic/EffectsBed.h"
#include "ScenicLogic/LevelBuilder/BattleSpawnFactories.h"

namespace TW::RH::Tests::EnvironmentEffects {

namespace CL = TW::RH::CoreLogic;
namespace SL = TW::RH::ScenicLogic;
namespace EE = SL::Battle::EnvironmentEffect;
using DamageEffects::EffectsBed;
using TW::RH::Common::Quaternion;
using TW::RH::Common::Vector3;

// The closest enemy view within range whose model is alive, among those the test listed.
class NearestEnemies final : public Engine::Component, public SL::Battle::Player::IEnemiesManager {
 public:
  void Initialize(SL::Battle::Player::PlayerController&) override {}
  SL::Battle::Characters::CharacterController* GetClosestEnemy(const Vector3& position,
                                                               float range) override {
    SL::Battle::Characters::CharacterController* best = nullptr;
    float bestDistance = range;
    for (const auto& handle : enemies) {
      auto* view = handle.Get();
      if (view == nullptr || view->Model() == nullptr ||
          !view->Model()->BaseHealthCharacteristic()->IsAlive())
        continue;
      const float distance = glm::distance(view->GetTransform().Position(), position);
      if (distance <= bestDistance) {
        best = view;
        bestDistance = distance;
      }
    }
    return best;
  }
  std::vector<Engine::Handle<SL::Battle::Characters::CharacterController>> enemies;
};

// A pooled particle effect that plays for `seconds`.
inline nlohmann::ordered_json Spark(double seconds) {
  return {{"name", "Spark"},
          {"components",
           {{{"type", "TW.RH.ScenicLogic.LevelBuilder.BattleAssetItem"}},
            {{"type", "TW.RH.Engine.Particles.ParticleSystem"},
             {"id", "particles"},
             {"fields",
              {{"duration", seconds},
               {"loop", false},
               {"playOnAwake", false},
               {"startLifetime", 0.1},
               {"rateOverTime", 10},
               {"maxParticles", 20}}}},
            {{"type", "TW.RH.ScenicLogic.Battle.Characters.FxController"},
             {"fields", {{"particles", {{"ref", "particles"}}}}}}}}};
}

// The hero's shooting as pets see it: only its attack range.
class FixedRangeShooting final : public Engine::Component,
                                 public SL::Battle::Player::IPlayerShootingController {
 public:
  void Initialize(SL::Battle::Player::PlayerController&,
                  const std::shared_ptr<CL::Characters::IPlayerCharacter>&,
                  const CL::Characteristics::CharacteristicsManager&) override {}
  [[nodiscard]] float AttackRange() const override { return range; }
  Vector3 EmitPosition() override { return GetTransform().Position(); }
  void SetTarget(SL::Battle::Characters::CharacterController*) override {}
  void StartShooting() override {}
  void StopDisposable() override {}
  [[nodiscard]] bool InRange() const override { return false; }
  float range = 8.0f;
};

class SpawnerBed {
 public:
  SpawnerBed()
      : bed([](EffectsBed& b) {
          b.scene.services.AddInstance<CL::BattleLogic::IBattleManager>(
              std::shared_ptr<CL::BattleLogic::IBattleManager>(std::shared_ptr<void>(), &b.rules.battle));
        }) {
    world().Tags().Add("PlayerShield");
    projectileManager =
        &world().CreateGameObject("[Projectiles]").AddComponent<SL::Battle::Shooting::ProjectileManager>();
    projectilePools = std::make_shared<SL::Battle::Shooting::ProjectileManager::PoolTableType>(
        world(),
        std::make_shared<SL::LevelBuilder::ProjectileSpawnFactory>(SL::LevelBuilder::BattleSpawnServices{
            bed.resources, &bed.loader, bed.scene.scheduler.get(), &bed.log}),
        std::string("Projectiles"),
        SL::Common::Pooling::PoolServices{bed.scene.scheduler.get(), &bed.scene.loop.GetTime(), &bed.log, {}},
        owner_.Token());
    projectileManager->Initialize(projectilePools);
    enemies = &world().CreateGameObject("[Enemies]").AddComponent<NearestEnemies>();
    spawner =
        &world().CreateGameObject("[EnvironmentEffects]").AddComponent<EE::EnvironmentEffectMetaController>();
    heroShooting = &world().CreateGameObject("[HeroShooting]").AddComponent<FixedRangeShooting>();
    spawner->Initialize(bed.pools, nullptr, heroShooting);
    bed.factory->templates["Spark"] = Spark(5.0);
  }
  ~SpawnerBed() { owner_.Cancel(); }

  Engine::World& world() { return bed.world(); }
  [[nodiscard]] double Now() { return bed.Now(); }
  void AdvanceTo(double seconds) { bed.AdvanceTo(seconds); }
  void Advance(double seconds) { bed.AdvanceTo(Now() + seconds); }
  void Step(int frames = 1) { bed.Step(frames); }

  // An enemy view the enemies manager knows.
  Engine::GameObject& MakeEnemy(const std::string& name, const Vector3& position) {
    Engine::GameObject& enemy = bed.MakeEnemy(name, position);
    enemies->enemies.emplace_back(&EffectsBed::ViewOf(enemy));
    return enemy;
  }
  // The active components of type T.
  template <class T>
  std::vector<T*> Live() {
    std::vector<T*> found;
    world().FindObjectsOfType(found);
    return found;
  }
  // Lines of the log containing `text`.
  [[nodiscard]] int Logged(const std::string& text) const {
    int count = 0;
    for (const auto& line : bed.logged) count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
  }
  // Whether every object each effect pool made is idle again.
  [[nodiscard]] std::map<std::string, int> Idle() const {
    std::map<std::string, int> idle;
    std::istringstream lines(bed.Idle());
    std::string line;
    while (std::getline(lines, line)) {
      const auto colon = line.rfind(": ");
      if (colon != std::string::npos) idle[line.substr(0, colon)] = std::stoi(line.substr(colon + 2));
    }
    return idle;
  }
  [[nodiscard]] bool PoolsWhole() const { return Idle() == bed.factory->made; }

  EffectsBed bed;
  SL::Battle::Shooting::ProjectileManager* projectileManager = nullptr;
  std::shared_ptr<SL::Battle::Shooting::ProjectileManager::PoolTableType> projectilePools;
  NearestEnemies* enemies = nullptr;
  FixedRangeShooting* heroShooting = nullptr;
  EE::EnvironmentEffectMetaController* spawner = nullptr;

 private:
  Engine::Tasks::CancellationSource owner_;
};

}  // namespace TW::RH::Tests::EnvironmentEffects
