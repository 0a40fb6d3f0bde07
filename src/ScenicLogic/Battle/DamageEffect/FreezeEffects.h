// The cold effects beside the ice bite: `PassiveFreeze`, which after `Delay` seconds freezes its
// carrier solid for `Duration` seconds (the "Freeze" visual's particles stretched to 0.85 of that by
// `FX_Freeze_Controller`) and then rests `DefenceDuration` seconds before it ends; and
// `ChillBlastEffect`, which at its carrier's death plays the "ChillBlast" environment effect there and
// gives the hero's "ice" to every enemy a probe touches while it grows from 2 to 3.5 units in 0.5 s.
// A freeze finished while its carrier is frozen thaws it, so that a pooled enemy never starts its next
// life frozen.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Json/Fields.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "Engine/Component.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"
#include "ScenicLogic/Battle/DamageEffect/IFreezable.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// A particle effect whose length follows the main freeze particles': its authored share of theirs.
class SubParticleSystem {
 public:
  SubParticleSystem(Engine::Handle<Engine::Particles::ParticleSystem> particleSystem, float coeff)
      : particleSystem_(std::move(particleSystem)), coeff_(coeff) {}
  void SetDuration(float seconds);
  [[nodiscard]] float Coeff() const { return coeff_; }

 private:
  Engine::Handle<Engine::Particles::ParticleSystem> particleSystem_;
  float coeff_;
};

class FX_Freeze_Controller final : public Engine::Component {
 public:
  static constexpr std::string_view kFullTypeName =
      "TW.RH.ScenicLogic.Battle.DamageEffect.FX_Freeze_Controller";
  // Keys: ScenicLogic/Battle/DamageEffect/DamageEffectFields.cpp
  static const Json::Fields<FX_Freeze_Controller>& JsonFields();

  // Takes each sub particle's share of the main particles' authored duration, once.
  void Start() override;
  // The main particles last `seconds` (and so does each particle), the others their share; plays.
  void SetDuration(float seconds);

  [[nodiscard]] Engine::Particles::ParticleSystem* MainParticle() const { return mainParticle_.Get(); }
  [[nodiscard]] const std::vector<SubParticleSystem>& SubParticleSystems() const {
    return subParticleSystems_;
  }

 private:
  Engine::Handle<Engine::Particles::ParticleSystem> mainParticle_;
  std::vector<Engine::Handle<Engine::Particles::ParticleSystem>> subParticles_;
  std::vector<SubParticleSystem> subParticleSystems_;
};

class PassiveFreeze final
    : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::PassiveFreezeEffect> {
 public:
  static constexpr float ParticleShare = 0.85f;

  PassiveFreeze() = default;
  explicit PassiveFreeze(const DamageEffectData& data) : DamageEffectOf(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return "Freeze"; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::PassiveFreeze; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<PassiveFreeze>(data);
  }

  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}
  // Thaws a frozen carrier first.
  void Finish() override;

  // The carrier as a freezable character; none when it cannot be frozen (or is gone).
  [[nodiscard]] IFreezable* FreezeTarget() const;
  [[nodiscard]] bool IsFrozen() const { return frozen_; }

 private:
  void StartEffect(Engine::Handle<Engine::Transform> parent);
  void Thaw();
  void StartCoolDown();

  bool frozen_ = false;
};

class ChillBlastEffect final : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::ChillBlast> {
 public:
  static constexpr float ScanEnemyStartSize = 2.0f;
  static constexpr float ScanEnemyFinishSize = 3.5f;
  static constexpr double ScanEnemyResizeDuration = 0.5;

  ChillBlastEffect() = default;
  explicit ChillBlastEffect(const DamageEffectData& data) : DamageEffectOf(data) {}
  [[nodiscard]] std::string_view VisualEffectName() const override { return {}; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::ChillBlast; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<ChillBlastEffect>(data);
  }

  void Run(const SpawnPoint& /*spawnPoint*/, ReturnAction /*returnAction*/) override {}
  void Update() override {}

  // The hero the enemy targets gives it "ice"; a missing hero is reported to the log.
  static void SetEffect(Entities::Enemies::EnemyController& enemy);

 protected:
  void CarrierDied() override { StartEnemyEffect(); }

 private:
  void StartEnemyEffect();

  Engine::Tween::Tween tween_;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
