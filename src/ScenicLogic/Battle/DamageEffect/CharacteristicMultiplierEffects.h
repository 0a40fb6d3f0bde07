// The two effects that scale one number of their carrier's projectile characteristic while they last,
// with no visual and no ticks: a slow of the carrier's projectiles that compounds with every further
// application, and an attack-speed boost at the start of each stage. Neither ends by itself: they end
// with the carrier's death or the reset of its effects.
#pragma once

#include <memory>
#include <string_view>

#include "Common/Reactive/Disposable.h"
#include "Common/Signal.h"
#include "CoreLogic/BattleLogic/ActiveEffects/StateEffects.h"
#include "ScenicLogic/Battle/DamageEffect/DamageEffect.h"

namespace TW::RH::CoreLogic::BattleLogic {
class BattleManager;
}

namespace TW::RH::ScenicLogic::Battle::DamageEffect {

// Multiplies the carrier's projectile `SpeedMultiplier` by the model's `Multiplier` at the start and
// again at every refresh (the running effect's own model counts each time), and divides the whole
// product back out when finished; a second finish changes nothing.
class SlowProjectileEffect final
    : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::SlowProjectile> {
 public:
  SlowProjectileEffect() = default;
  explicit SlowProjectileEffect(const DamageEffectData& data) : DamageEffectOf(data) {}

  [[nodiscard]] std::string_view VisualEffectName() const override { return {}; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::SlowProjectile; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<SlowProjectileEffect>(data);
  }

  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override { IncreaseMultiplier(); }
  void Finish() override;

  void IncreaseMultiplier();
  // The product of the factors applied and not yet taken back.
  [[nodiscard]] float Multiplier() const { return multiplier_; }

 private:
  float multiplier_ = 1.0f;
};

// Each time a stage of the chapter has loaded, multiplies the carrier's `AttackSpeed` by the model's
// `Multiplier` for the model's `Duration` seconds of game time. Finished during a boost, it takes the
// boost back at once, so the characteristic is never left changed.
class AttackSpeedOnStartEffect final
    : public DamageEffectOf<CoreLogic::BattleLogic::ActiveEffects::AttackSpeedOnStart> {
 public:
  AttackSpeedOnStartEffect() = default;
  explicit AttackSpeedOnStartEffect(const DamageEffectData& data) : DamageEffectOf(data) {}

  [[nodiscard]] std::string_view VisualEffectName() const override { return {}; }
  [[nodiscard]] ActiveEffectKind Kind() const override { return ActiveEffectKind::AttackSpeedOnStart; }
  [[nodiscard]] std::shared_ptr<DamageEffect> MakeInstance(const DamageEffectData& data) const override {
    return std::make_shared<AttackSpeedOnStartEffect>(data);
  }

  // Listens to the battle session's stage loads (nothing without a session).
  void Run(const SpawnPoint& spawnPoint, ReturnAction returnAction) override;
  void Update() override {}
  void Finish() override;

  void OnStageLoaded();
  // Boosts started and not yet taken back.
  [[nodiscard]] int PendingBoosts() const { return pendingBoosts_; }

 private:
  void EndBoost();

  std::shared_ptr<CoreLogic::BattleLogic::BattleManager> battleManager_;
  Connection stageLoaded_;
  TW::RH::Common::Reactive::CompositeDisposable disposables_;
  int pendingBoosts_ = 0;
};

}  // namespace TW::RH::ScenicLogic::Battle::DamageEffect
