// The timed damage kinds: a burn or a poison that ticks on its receiver. The damage of a tick is fixed
// when the effect is applied (multiplier x the applier's current damage x damage bonus); the receiver's
// view calls `Invoke` every `Frequency` seconds and `Complete` after the tick at which `Duration` is
// reached, so a burn of frequency 1 and duration 3 ticks 3 times. A poison deals its first tick at once.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

class TimedDamageEffect : public MultipliedActiveEffect {
 public:
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;
  // One tick on the damage receiver; nothing before Apply or after Dispose.
  void Invoke();
  void Complete() override;
  void Dispose() override;

  // Seconds between ticks, and the elapsed time after which the effect ends.
  [[nodiscard]] float Frequency() const { return frequency_; }
  [[nodiscard]] float Duration() const { return duration_; }
  // The damage of one tick, fixed by Apply.
  [[nodiscard]] float Damage() const { return damage_; }

 protected:
  // What sets one timed kind apart from another.
  struct Traits {
    ActiveEffectKind Kind;
    HitType TickHit;
    // Applying stops while the receiver carries this kind.
    bool ChecksCanApply;
    bool CanUpdate;
    // Apply deals the first tick at once.
    bool TicksOnApply;
  };

  TimedDamageEffect() = default;
  TimedDamageEffect(const ActiveEffectData& data, const Traits& traits);

  [[nodiscard]] ActiveEffectKind KindOf() const { return traits_.Kind; }

 private:
  Traits traits_{};
  float multiplier_ = 0.0f;
  float frequency_ = 0.0f;
  float duration_ = 0.0f;
  float damage_ = 0.0f;
  std::weak_ptr<IEffectApplier> applier_;
  std::weak_ptr<IEffectReceiver> effectReceiver_;
  std::weak_ptr<IProjectileDamageReceiver> damageReceiver_;
};

class FireEffect final : public TimedDamageEffect {
 public:
  static constexpr Traits kTraits{ActiveEffectKind::Fire, HitType::Fire, true, false, false};
  FireEffect() = default;
  explicit FireEffect(const ActiveEffectData& data) : TimedDamageEffect(data, kTraits) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return kTraits.Kind; }
  [[nodiscard]] std::shared_ptr<ActiveEffect> CreateInstance(const ActiveEffectData& data) const override {
    return std::make_shared<FireEffect>(data);
  }
};

class PoisonEffect final : public TimedDamageEffect {
 public:
  static constexpr Traits kTraits{ActiveEffectKind::Poison, HitType::Poison, true, false, true};
  PoisonEffect() = default;
  explicit PoisonEffect(const ActiveEffectData& data) : TimedDamageEffect(data, kTraits) {}
  [[nodiscard]] ActiveEffectKind Kind() const override { return kTraits.Kind; }
  [[nodiscard]] std::shared_ptr<ActiveEffect> CreateInstance(const ActiveEffectData& data) const override {
    return std::make_shared<PoisonEffect>(data);
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
