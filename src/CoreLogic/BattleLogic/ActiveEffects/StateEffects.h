// The kinds that change a state of their receiver while their driver runs them rather than deal a hit:
// shields, the passive freeze, projectile slows, the attack speed at a stage's start, and the kinds that
// only register so that their driver can act (the chill blast and the armour-set items, whose drivers
// apply other timed effects through the hero).
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/EffectParts.h"

namespace TW::RH::CoreLogic::Characteristics {
class HealthCharacteristic;
class ProjectileDamageCharacteristic;
}  // namespace TW::RH::CoreLogic::Characteristics

namespace TW::RH::CoreLogic::Characters {
class IIceEffectReceiver;
}

namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects {

// The common part of the shields: held by receivers with a health characteristic (the hero), once at a
// time; the driver switches the shield on and off.
class ShieldEffect : public ActiveEffect {
 public:
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;
  void DefenceStart();
  void DefenceComplete();

 protected:
  std::weak_ptr<Characteristics::HealthCharacteristic> health_;
  ReceiverLink link_;
};

// A shield of `Duration` seconds every `Frequency` seconds ("frequency" - "duration"); a `Frequency` of
// -1 means one shield only.
class DefenceEffect final
    : public ActiveEffectOfKind<DefenceEffect, ActiveEffectKind::DamageDefence, ShieldEffect> {
 public:
  DefenceEffect() = default;
  explicit DefenceEffect(const ActiveEffectData& data)
      : frequency_(data.GetFloatParam("frequency")), duration_(data.GetFloatParam("duration")) {}
  // False while the holder is rising: no shield is switched on then.
  [[nodiscard]] bool CanDefence() const;
  void Complete() override { link_.Complete(*this); }
  // The shield off, and the receiver forgotten.
  void Dispose() override;

  [[nodiscard]] float Frequency() const { return frequency_ - duration_; }
  [[nodiscard]] float Duration() const { return duration_; }

 private:
  float frequency_ = 0.0f;
  float duration_ = 0.0f;
};

// One shield of `Duration` seconds, then the effect ends; the session gives it to the hero at every
// revive.
class DefenceSingleEffect final
    : public ActiveEffectOfKind<DefenceSingleEffect, ActiveEffectKind::DamageDefenceSingle, ShieldEffect> {
 public:
  DefenceSingleEffect() = default;
  explicit DefenceSingleEffect(const ActiveEffectData& data) : duration_(data.GetFloatParam("duration")) {}
  // Ends the shield, then tells the receiver.
  void Complete() override;
  void Dispose() override { link_.Forget(); }

  [[nodiscard]] float Duration() const { return duration_; }

 private:
  float duration_ = 0.0f;
};

// After `Delay` seconds the receiver is frozen for `Duration` seconds (its boss or ordinary duration),
// then the kind stays held `DefenceDuration` seconds more, so that it is not frozen again at once.
class PassiveFreezeEffect final
    : public ActiveEffectOfKind<PassiveFreezeEffect, ActiveEffectKind::PassiveFreeze> {
 public:
  PassiveFreezeEffect() = default;
  explicit PassiveFreezeEffect(const ActiveEffectData& data)
      : durationOrdinary_(data.GetFloatParam("duration_ordinary")),
        durationBoss_(data.GetFloatParam("duration_boss")),
        defenceDuration_(data.GetFloatParam("defence_duration")),
        delay_(data.GetFloatParam("delay")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;
  // Freezes the receiver.
  void Start();
  // Unfreezes it.
  void Freeze();
  void Complete() override { link_.Complete(*this); }
  void Dispose() override;

  // The boss duration on a boss, else the ordinary one; the ordinary one before Apply.
  [[nodiscard]] float Duration() const;
  [[nodiscard]] float Delay() const { return delay_; }
  [[nodiscard]] float DefenceDuration() const { return defenceDuration_; }

 private:
  float durationOrdinary_ = 0.0f;
  float durationBoss_ = 0.0f;
  float defenceDuration_ = 0.0f;
  float delay_ = 0.0f;
  std::weak_ptr<Characters::IIceEffectReceiver> iceReceiver_;
  ReceiverLink link_;
};

// Slows the receiver's projectiles: the one kind that stacks. The driver multiplies the receiver's
// projectile speed by the first slow's `Multiplier` for every slow held, and divides it all out when the
// slows end (a reset of the receiver's effects, or its death).
class SlowProjectile final
    : public ActiveEffectOfKind<SlowProjectile, ActiveEffectKind::SlowProjectile, MultipliedActiveEffect> {
 public:
  SlowProjectile() = default;
  explicit SlowProjectile(const ActiveEffectData& data)
      : multiplier_(data.GetFloatParam("multiplier")),
        multiplierBoss_(data.GetFloatParam("multiplier_boss")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;
  void Complete() override { link_.Complete(*this); }
  void Dispose() override { link_.Forget(); }

  // ("multiplier_boss" on a boss, else "multiplier") x (1 + the modifiers), fixed by Apply.
  [[nodiscard]] float Multiplier() const { return speedMultiplier_; }
  // The receiver's damage characteristic, whose projectile speed the driver changes.
  [[nodiscard]] const std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic>&
  ProjectileDamageCharacteristic() const {
    return projectileDamage_;
  }

 private:
  float multiplier_ = 0.0f;
  float multiplierBoss_ = 0.0f;
  float speedMultiplier_ = 1.0f;
  std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> projectileDamage_;
  ReceiverLink link_;
};

// At each stage load while held, the driver multiplies the hero's attack interval by `Multiplier` for
// `Duration` seconds.
class AttackSpeedOnStart final
    : public ActiveEffectOfKind<AttackSpeedOnStart, ActiveEffectKind::AttackSpeedOnStart,
                                MultipliedActiveEffect> {
 public:
  AttackSpeedOnStart() = default;
  explicit AttackSpeedOnStart(const ActiveEffectData& data)
      : duration_(data.GetFloatParam("duration")), baseMultiplier_(data.GetFloatParam("multiplier")) {}
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>& applier,
             const Characteristics::BaseProjectileDamageCharacteristic& damageProvider) override;

  [[nodiscard]] float Duration() const { return duration_; }
  // "multiplier" x (1 + the modifiers), fixed by Apply.
  [[nodiscard]] float Multiplier() const { return multiplier_; }
  [[nodiscard]] const std::shared_ptr<Characteristics::ProjectileDamageCharacteristic>& ProjectileDamage()
      const {
    return projectileDamage_;
  }

 private:
  float duration_ = 0.0f;
  float baseMultiplier_ = 0.0f;
  float multiplier_ = 0.0f;
  std::shared_ptr<Characteristics::ProjectileDamageCharacteristic> projectileDamage_;
};

// The common part of the kinds that only register on any receiver; their drivers do the rest.
class RegisteringEffect : public ActiveEffect {
 public:
  void Apply(const std::shared_ptr<IEffectReceiver>& receiver, const std::shared_ptr<IEffectApplier>&,
             const Characteristics::BaseProjectileDamageCharacteristic&) override {
    receiver->ApplyEffect(shared_from_this(), false, false);
  }
};

class ChillBlast final
    : public ActiveEffectOfKind<ChillBlast, ActiveEffectKind::ChillBlast, RegisteringEffect> {
 public:
  ChillBlast() = default;
  explicit ChillBlast(const ActiveEffectData&) {}
};

// The driver applies "passive_freeze" through the hero to each attacker that hits the hero.
class ItemRedCloakArmorEpic final
    : public ActiveEffectOfKind<ItemRedCloakArmorEpic, ActiveEffectKind::ItemRedCloakArmorEpic,
                                RegisteringEffect> {
 public:
  ItemRedCloakArmorEpic() = default;
  explicit ItemRedCloakArmorEpic(const ActiveEffectData&) {}
};

// The armour-set items whose drivers act every `Frequency` seconds within `Radius` of the hero.
class AreaItemEffect : public RegisteringEffect {
 public:
  AreaItemEffect() = default;
  explicit AreaItemEffect(const ActiveEffectData& data)
      : radius_(data.GetFloatParam("radius")), frequency_(data.GetFloatParam("frequency")) {}
  [[nodiscard]] float Radius() const { return radius_; }
  [[nodiscard]] float Frequency() const { return frequency_; }

 private:
  float radius_ = 0.0f;
  float frequency_ = 0.0f;
};

// Every `Frequency` seconds the driver applies "passive_bolt" to one random enemy within `Radius`.
class ItemSecondArmorEpic final
    : public ActiveEffectOfKind<ItemSecondArmorEpic, ActiveEffectKind::ItemSecondArmorEpic, AreaItemEffect> {
 public:
  using ActiveEffectOfKind::ActiveEffectOfKind;
};

// Every `Frequency` seconds the driver applies "poison" to every living enemy.
class ItemThirdArmorEpic final
    : public ActiveEffectOfKind<ItemThirdArmorEpic, ActiveEffectKind::ItemThirdArmorEpic, RegisteringEffect> {
 public:
  ItemThirdArmorEpic() = default;
  explicit ItemThirdArmorEpic(const ActiveEffectData& data) : frequency_(data.GetFloatParam("frequency")) {}
  [[nodiscard]] float Frequency() const { return frequency_; }

 private:
  float frequency_ = 0.0f;
};

// Every `Frequency` seconds the driver applies "passive_fire" to every enemy within `Radius`.
class ItemFourthArmorEpic final
    : public ActiveEffectOfKind<ItemFourthArmorEpic, ActiveEffectKind::ItemFourthArmorEpic, AreaItemEffect> {
 public:
  using ActiveEffectOfKind::ActiveEffectOfKind;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::ActiveEffects
