// The kinds whose damage is a hit fixed when they are applied (base = the damage provider's current
// damage x damage bonus, m' = "multiplier" x (1 + the sum of the modifiers)): lightning, the passive bolt,
// the explosion and the nova of a dying carrier, the holy strike and the two summons. Their drivers deal
// the hit to the receivers they choose (Invoke or ApplyProjectileDamage).
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/EffectParts.h"
#include "CoreLogic/BattleLogic/DamageInterfaces.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

// Lightning: once per receiver at a time; strikes the receiver at once with m' x base, then the driver
// strikes further enemies in a chain with the same hit.
class BoltEffect final
    : public ActiveEffectOfKind<BoltEffect, ActiveEffectKind::Bolt, MultipliedActiveEffect> {
 public:
  BoltEffect() = default;
  explicit BoltEffect(const ActiveEffectData& data) : multiplier_(data.GetFloatParam("multiplier")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;
  // The chain: the kept hit on another receiver.
  void Invoke(IProjectileDamageReceiver& receiver) const { hit_.DeliverTo(receiver); }
  void Complete() override { link_.Complete(*this); }
  void Dispose() override {
    link_.Forget();
    damageReceiver_.reset();
  }
  [[nodiscard]] const PreparedHit& Hit() const { return hit_; }

 private:
  float multiplier_ = 0.0f;
  PreparedHit hit_;
  ReceiverLink link_;
  std::weak_ptr<IProjectileDamageReceiver> damageReceiver_;
};

// A bolt that strikes its carrier and the enemies around it; the driver gives each strike its own
// multiplier (`Multiplier` for the carrier, `MultiplierRadius` within `Radius`).
class PassiveBoltEffect final
    : public ActiveEffectOfKind<PassiveBoltEffect, ActiveEffectKind::PassiveBolt, MultipliedActiveEffect> {
 public:
  PassiveBoltEffect() = default;
  explicit PassiveBoltEffect(const ActiveEffectData& data)
      : multiplier_(data.GetFloatParam("multiplier")),
        multiplierRadius_(data.GetFloatParam("multiplier_radius")),
        radius_(data.GetFloatParam("radius")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;
  // A Bolt hit of base x `multiplier` x (1 + the modifiers held when applied), kind PassiveBolt.
  void Invoke(IProjectileDamageReceiver& receiver, float multiplier) const;
  void Complete() override { link_.Complete(*this); }
  void Dispose() override { link_.Forget(); }

  [[nodiscard]] float Multiplier() const { return multiplier_; }
  [[nodiscard]] float MultiplierRadius() const { return multiplierRadius_; }
  [[nodiscard]] float Radius() const { return radius_; }

 private:
  float multiplier_ = 0.0f;
  float multiplierRadius_ = 0.0f;
  float radius_ = 0.0f;
  float baseDamage_ = 0.0f;
  float modifiers_ = 0.0f;
  std::weak_ptr<IEffectApplier> applier_;
  ReceiverLink link_;
};

// The common part of the kinds whose hit waits on the receiver for its driver: registered on any receiver
// (neither updated nor stacked), they stay until the receiver resets or disposes its effects.
template <class Base>
class HitDealingEffect : public Base, public IProjectileDamageApplier {
 public:
  // The kept hit on `receiver`; the projectile information is not used.
  void ApplyProjectileDamage(IProjectileDamageReceiver& receiver, const HitInfoProjectile&) override {
    hit_.DeliverTo(receiver);
  }
  // The effect itself as the damage applier of the visual's projectiles.
  [[nodiscard]] std::shared_ptr<IProjectileDamageApplier> GetDamageApplier() {
    return std::shared_ptr<IProjectileDamageApplier>(this->shared_from_this(), this);
  }
  [[nodiscard]] const PreparedHit& Hit() const { return hit_; }

 protected:
  void Prepare(const std::shared_ptr<IEffectReceiver>& receiver,
               const std::shared_ptr<IEffectApplier>& applier, HitType type, float damage,
               ActiveEffectKind kind) {
    hit_ = {type, damage, kind, applier};
    receiver->ApplyEffect(this->shared_from_this(), false, false);
  }

  PreparedHit hit_;
};

// A multiplied kind whose hit is m' x base.
template <class Derived, ActiveEffectKind K, HitType Type>
class MultipliedHitEffect : public ActiveEffectOfKind<Derived, K, HitDealingEffect<MultipliedActiveEffect>> {
 public:
  MultipliedHitEffect() = default;
  explicit MultipliedHitEffect(const ActiveEffectData& data)
      : multiplier_(data.GetFloatParam("multiplier")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override {
    const float base = damageProvider.CurrentDamage * damageProvider.DamageBonus();
    this->Prepare(receiver, applier, Type,
                  base * Abilities::EffectiveMultiplier(multiplier_, this->multiplierModifiers_), K);
  }

 private:
  float multiplier_ = 0.0f;
};

// A summon whose hits deal base, without a multiplier, for `Duration` seconds.
template <class Derived, ActiveEffectKind K>
class SummonEffect : public ActiveEffectOfKind<Derived, K, HitDealingEffect<ActiveEffect>> {
 public:
  SummonEffect() = default;
  explicit SummonEffect(const ActiveEffectData& data) : duration_(data.GetFloatParam("duration")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override {
    this->Prepare(receiver, applier, HitType::Ability,
                  damageProvider.CurrentDamage * damageProvider.DamageBonus(), K);
  }
  [[nodiscard]] float Duration() const { return duration_; }

 private:
  float duration_ = 0.0f;
};

// When the carrier dies, the driver deals the kept Normal hit to the enemies the explosion reaches.
class DeathBomb final : public MultipliedHitEffect<DeathBomb, ActiveEffectKind::DeathBomb, HitType::Normal> {
 public:
  using MultipliedHitEffect::MultipliedHitEffect;
  void Invoke(IProjectileDamageReceiver& receiver) const { hit_.DeliverTo(receiver); }
};

// When the carrier dies, the driver releases projectiles that deal the kept Normal hit.
class DeathNova final : public MultipliedHitEffect<DeathNova, ActiveEffectKind::DeathNova, HitType::Normal> {
 public:
  using MultipliedHitEffect::MultipliedHitEffect;
};

// A strike from above dealing the kept HolyTouch hit.
class HolyTouch final
    : public MultipliedHitEffect<HolyTouch, ActiveEffectKind::HolyTouch, HitType::HolyTouch> {
 public:
  using MultipliedHitEffect::MultipliedHitEffect;
};

class SummonShadowClone final : public SummonEffect<SummonShadowClone, ActiveEffectKind::SummonShadowClone> {
 public:
  using SummonEffect::SummonEffect;
};

class SummonOneEyeBat final : public SummonEffect<SummonOneEyeBat, ActiveEffectKind::SummonOneEyeBat> {
 public:
  using SummonEffect::SummonEffect;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
