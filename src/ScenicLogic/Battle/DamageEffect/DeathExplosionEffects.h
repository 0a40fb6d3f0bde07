// The effects that wait on an enemy for its death and then hurt the enemies around it. The bomb deals its
// prepared hit to every other enemy whose collider lies within 5 units (at most 10 colliders looked at)
// and plays the "DeathBomb" visual there; the nova releases the carrier's death-nova volley, dealing its
// prepared hit. An enemy reset instead of dying never explodes.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "CoreLogic/BattleLogic/ActiveEffects/StrikeEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::Engine::Physics {
class Collider;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class IHolyTouchHolder;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

class DeathBombEffect final : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::DeathBomb> {
 public:
  static constexpr float kRadius = 5.0f;
  static constexpr size_t kBufferSize = 10;
  static constexpr std::string_view kVisual = "DeathBomb";

  DeathBombEffect() = default;
  explicit DeathBombEffect(const DamageEffectData& data);

  [[nodiscard]] std::string_view VisualEffectName() const override { return kVisual; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::DeathBomb; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<DeathBombEffect>(data);
  }

  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}

  // The blast.
  void StartEnemyEffect();
  // One bomb hit on `enemy`.
  void SetEnemyEffect(Characters::CharacterController& enemy);

 protected:
  void CarrierDied() override { StartEnemyEffect(); }

 private:
  Engine::Tasks::Task<void> PlayVisualEffect(SpawnPoint spawnPoint);

  std::array<Engine::Physics::Collider*, kBufferSize> hitColliders_{};
};

class DeathNovaEffect final : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::DeathNova> {
 public:
  // Named for the framework; the projectiles are the holy-effect controller's, no visual is spawned.
  static constexpr std::string_view kVisual = "HolyTouch";

  DeathNovaEffect() = default;
  explicit DeathNovaEffect(const DamageEffectData& data);

  [[nodiscard]] std::string_view VisualEffectName() const override { return kVisual; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::DeathNova; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<DeathNovaEffect>(data);
  }
  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}

 protected:
  // The volley along world forward, turned by each emitter's angle.
  void CarrierDied() override;

 private:
  Entities::Enemies::IHolyTouchHolder* holyTouchHolder_ = nullptr;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
