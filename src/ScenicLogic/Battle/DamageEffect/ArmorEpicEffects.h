// The effects of the epic armours, carried by the hero: the red cloak freezes whoever strikes him
// ("passive_freeze"); the others pulse every `Frequency` seconds of game time: the second strikes one random
// living enemy within `Radius` with "passive_bolt", the third poisons every living enemy of the stage
// ("poison"), the fourth sets every living enemy within `Radius` on fire ("passive_fire"). On any other
// carrier they stay inert. A pulse with a radius looks one physics step after it began, around the spot
// where the hero stood then. A further application of a running kind changes nothing.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "Engine/Tasks/Cancellation.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::ScenicLogic::Battle::Player {
class PlayerController;
}
namespace TW::RH::ScenicLogic::Battle::Entities::Enemies {
class EnemyController;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

namespace ActiveEffects = CoreLogic::BattleLogic::ActiveEffects;

// The hero as the carrier, or none.
[[nodiscard]] Player::PlayerController* HeroCarrier(const DamageEffect& effect);
// The hero applies the effect `id` to `enemy`.
void ApplyFromHero(Player::PlayerController& hero, Entities::Enemies::EnemyController& enemy,
                   std::string_view id);

class ItemRedCloakArmorEpicEffect final : public DamageEffectOf<ActiveEffects::ItemRedCloakArmorEpic> {
 public:
  static constexpr std::string_view effectName = "passive_freeze";

  ItemRedCloakArmorEpicEffect() = default;
  explicit ItemRedCloakArmorEpicEffect(const DamageEffectData& data) : DamageEffectOf(data) {}

  [[nodiscard]] std::string_view VisualEffectName() const override { return {}; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::ItemRedCloakArmorEpic; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<ItemRedCloakArmorEpicEffect>(data);
  }
  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}
  void Finish() override;
  void OnDamageReceived(const CoreLogic::BattleLogic::HitInfo& hit);

 private:
  Connection damageReceived_;
};

// The common part of the three pulsing armours.
template <class Model>
class PulsingArmorEffect : public DamageEffectOf<Model> {
 public:
  [[nodiscard]] std::string_view VisualEffectName() const override { return {}; }
  // Starts the pulses on the hero (none on another carrier).
  void Run(const SpawnPoint& spawnPoint, DamageEffect::ReturnAction returnAction) override;
  void Update() override {}
  void Finish() override;
  virtual void ApplyEffect() = 0;
  [[nodiscard]] int Pulses() const { return pulses_; }

 protected:
  PulsingArmorEffect() = default;
  explicit PulsingArmorEffect(const DamageEffectData& data) : DamageEffectOf<Model>(data) {}
  [[nodiscard]] virtual float Frequency() const = 0;
  // Waits one physics step, then hands the living enemies within `radius` of where the hero stood at the
  // call, each once, to SetEnemyEffects. A pending look is dropped.
  void Scan(float radius);
  void DestroyScanEnemy() {
    scan_.Cancel();
    scan_ = Engine::Tasks::CancellationSource();
  }
  virtual void SetEnemyEffects(const std::vector<Entities::Enemies::EnemyController*>& enemies) {
    (void)enemies;
  }

  Player::PlayerController* hero_ = nullptr;

 private:
  Engine::Tasks::Task<void> ScanAsync(Vector3 center, float radius, Engine::Tasks::CancellationToken token);

  TW::RH::Common::Reactive::CompositeDisposable disposables_;
  Engine::Tasks::CancellationSource scan_;
  int pulses_ = 0;
};

class ItemSecondArmorEpicEffect final : public PulsingArmorEffect<ActiveEffects::ItemSecondArmorEpic> {
 public:
  static constexpr std::string_view effectName = "passive_bolt";
  ItemSecondArmorEpicEffect() = default;
  explicit ItemSecondArmorEpicEffect(const DamageEffectData& data) : PulsingArmorEffect(data) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::ItemSecondArmorEpic; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<ItemSecondArmorEpicEffect>(data);
  }
  void ApplyEffect() override { Scan(Model() ? Model()->Radius() : 0.0f); }

 protected:
  [[nodiscard]] float Frequency() const override { return Model() ? Model()->Frequency() : 0.0f; }
  void SetEnemyEffects(const std::vector<Entities::Enemies::EnemyController*>& enemies) override;
};

class ItemThirdArmorEpicEffect final : public PulsingArmorEffect<ActiveEffects::ItemThirdArmorEpic> {
 public:
  static constexpr std::string_view EffectName = "poison";
  ItemThirdArmorEpicEffect() = default;
  explicit ItemThirdArmorEpicEffect(const DamageEffectData& data) : PulsingArmorEffect(data) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::ItemThirdArmorEpic; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<ItemThirdArmorEpicEffect>(data);
  }
  // Every living enemy of the stage, in the spawn manager's order.
  void ApplyEffect() override;

 protected:
  [[nodiscard]] float Frequency() const override { return Model() ? Model()->Frequency() : 0.0f; }
};

class ItemFourthArmorEpicEffect final : public PulsingArmorEffect<ActiveEffects::ItemFourthArmorEpic> {
 public:
  static constexpr std::string_view effectName = "passive_fire";
  ItemFourthArmorEpicEffect() = default;
  explicit ItemFourthArmorEpicEffect(const DamageEffectData& data) : PulsingArmorEffect(data) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::ItemFourthArmorEpic; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<ItemFourthArmorEpicEffect>(data);
  }
  void ApplyEffect() override { Scan(Model() ? Model()->Radius() : 0.0f); }

 protected:
  [[nodiscard]] float Frequency() const override { return Model() ? Model()->Frequency() : 0.0f; }
  void SetEnemyEffects(const std::vector<Entities::Enemies::EnemyController*>& enemies) override;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
