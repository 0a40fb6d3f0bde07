// The timed damage kinds: a burn, a poison, an ice bite or a passive burn that ticks on its receiver. The
// damage of a tick is fixed when the effect is applied (m' x the applier's current damage x damage bonus);
// the receiver's view calls `Invoke` every `Frequency` seconds and `Complete` after the tick at which
// `Duration` is reached, so a burn of frequency 1 and duration 3 ticks 3 times. A poison deals its first
// tick at once. A passive burn on a receiver that burns passively already is not held: it raises
// `EffectUpdated`, on which the view restarts the running burn.
#pragma once

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/EffectParts.h"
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
  [[nodiscard]] float Damage() const { return tick_.Damage; }
  // The definitions id the effect was built from.
  [[nodiscard]] const std::string& Id() const { return id_; }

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

 private:
  Traits traits_{};
  std::string id_;
  float multiplier_ = 0.0f;
  float frequency_ = 0.0f;
  float duration_ = 0.0f;
  PreparedHit tick_;
  ReceiverLink link_;
  std::weak_ptr<IProjectileDamageReceiver> damageReceiver_;
};

// The one class of each timed kind, from its traits.
template <class Derived, ActiveEffectKind K, HitType Tick, bool ChecksCanApply, bool CanUpdate,
          bool TicksOnApply>
class TimedDamageKind : public ActiveEffectOfKind<Derived, K, TimedDamageEffect> {
 public:
  static constexpr
      typename TimedDamageEffect::Traits kTraits{K, Tick, ChecksCanApply, CanUpdate, TicksOnApply};
  TimedDamageKind() = default;
  explicit TimedDamageKind(const ActiveEffectData& data)
      : ActiveEffectOfKind<Derived, K, TimedDamageEffect>(data, kTraits) {}
};

class FireEffect final
    : public TimedDamageKind<FireEffect, ActiveEffectKind::Fire, HitType::Fire, true, false, false> {
 public:
  using TimedDamageKind::TimedDamageKind;
};

class PoisonEffect final
    : public TimedDamageKind<PoisonEffect, ActiveEffectKind::Poison, HitType::Poison, true, false, true> {
 public:
  using TimedDamageKind::TimedDamageKind;
};

class IceEffect final
    : public TimedDamageKind<IceEffect, ActiveEffectKind::Ice, HitType::Ice, true, false, false> {
 public:
  using TimedDamageKind::TimedDamageKind;
};

class PassiveFireEffect final : public TimedDamageKind<PassiveFireEffect, ActiveEffectKind::PassiveFire,
                                                       HitType::Fire, false, true, false> {
 public:
  using TimedDamageKind::TimedDamageKind;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
