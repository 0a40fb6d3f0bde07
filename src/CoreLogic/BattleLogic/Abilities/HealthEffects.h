// The ability effects that change the holder's health: heals, the maximum, vampirism, dodging, an extra
// life and the trim of health left above a lowered maximum. Each needs the holder's health
// characteristic; m' is the row's "multiplier" x (1 + the sum of the modifiers) when it is applied.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/Abilities/Effect.h"

namespace TW::RH::CoreLogic::Characteristics {
class HealthCharacteristic;
}

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// Heals m' x the maximum.
class HealEffect final : public EffectOfKind<HealEffect, EffectKind::Heal, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// Adds "multiplier" x (the maximum when "is_current", else the base maximum) as health; no modifiers.
class HpBoostHealEffect final
    : public EffectOfKind<HpBoostHealEffect, EffectKind::HealHpBoost, RowMultipliedEffect> {
 public:
  HpBoostHealEffect() = default;
  explicit HpBoostHealEffect(const AbilityEffectData& data);
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  bool isCurrent_ = false;
};

// HealMultiplier += m'.
class StrongHeartEffect final
    : public EffectOfKind<StrongHeartEffect, EffectKind::IncreaseHeal, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// MaxHealth += m' x (the maximum when "is_current", else the base maximum), through the maximum's
// setter (so the base becomes the new maximum); MaxHealthRate += 1.
class IncreaseMaxHp final
    : public EffectOfKind<IncreaseMaxHp, EffectKind::IncreaseMaxHp, RowMultipliedEffect> {
 public:
  IncreaseMaxHp() = default;
  explicit IncreaseMaxHp(const AbilityEffectData& data);
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  bool isCurrent_ = false;
};

// MaxHealth -= m' x the base maximum; MaxHealthRate -= 1.
class DecreaseMaxHp final
    : public EffectOfKind<DecreaseMaxHp, EffectKind::DecreaseMaxHp, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// VampireHealMultiplier += m' and IsVampire; Dispose takes "multiplier" off again and ends IsVampire when
// nothing is left.
class VampireEffect final : public EffectOfKind<VampireEffect, EffectKind::Vampire, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
  void Dispose() override;

 private:
  std::weak_ptr<Characteristics::HealthCharacteristic> health_;
};

// Takes off the health above the maximum (left by a lowered maximum); the hit it reports deals m' x that
// excess.
class HpDecreaseEffect final
    : public EffectOfKind<HpDecreaseEffect, EffectKind::Damage, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// Dodge chance += m'.
class DodgeMaster final : public EffectOfKind<DodgeMaster, EffectKind::DodgeMaster, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// One more life. Taken by any holder of a damage characteristic; only one with health gains the life.
// The life is spent like health and kept in the saved lives, so it is given once, when the ability is
// taken: a rebuild of the hero that applies the taken abilities again must not give it again.
class ExtraLifeEffect final : public EffectOfKind<ExtraLifeEffect, EffectKind::ExtraLife> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsSingleUse() const override { return true; }
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
