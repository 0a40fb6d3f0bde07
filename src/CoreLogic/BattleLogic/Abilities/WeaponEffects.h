// The ability effects that change the shot pattern of the holder's weapon (its `WeaponInfo`): bounces,
// ricochets, pierces, extra arrows, the shotgun spread, the returning damage, and the timed effect its
// hits apply. They need a weapon characteristic with a weapon info and change nothing without one.
// Values that are set (not added) are decided by the last application: two ricochet abilities do not
// add up. A reload builds a fresh weapon info, which drops every change.
#pragma once

#include <cstdint>
#include <string>

#include "CoreLogic/BattleLogic/Abilities/Effect.h"

namespace TW::RH::CoreLogic::Characteristics {
struct WeaponInfo;
}

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// The common part of the weapon effects that read "multiplier": applicable to holders of a weapon
// characteristic; `Change` runs with the weapon info and m' when there is one.
class WeaponPatternEffect : public RowMultipliedEffect {
 public:
  using RowMultipliedEffect::RowMultipliedEffect;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 protected:
  virtual void Change(Characteristics::WeaponInfo& weapon, float multiplier) const = 0;
};

// A weapon effect whose row also gives a required "length" (bounces, ricochets, pierces).
class LengthWeaponEffect : public WeaponPatternEffect {
 public:
  LengthWeaponEffect() = default;
  explicit LengthWeaponEffect(const AbilityEffectData& data)
      : WeaponPatternEffect(data), length_(data.GetIntParam("length")) {}

 protected:
  int32_t length_ = 0;
};

// Set IsBouncing, BounceMultiplier = m', BounceCount = "length".
class BouncyWall final : public EffectOfKind<BouncyWall, EffectKind::BouncyWall, LengthWeaponEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  void Change(Characteristics::WeaponInfo& weapon, float multiplier) const override;
};

// AdditionalArrowMultiplier = m', then FrontArrowCount += 1.
class FrontArrow final : public EffectOfKind<FrontArrow, EffectKind::FrontArrow, WeaponPatternEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  void Change(Characteristics::WeaponInfo& weapon, float multiplier) const override;
};

// SequenceMultiplier = m', then ArrowSequenceLength += 1.
class Multishot final : public EffectOfKind<Multishot, EffectKind::Multishot, WeaponPatternEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  void Change(Characteristics::WeaponInfo& weapon, float multiplier) const override;
};

// Set IsRicocheting, RicochetCount = "length", RicochetMultiplier = m'.
class Ricochet final : public EffectOfKind<Ricochet, EffectKind::Ricochet, LengthWeaponEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  void Change(Characteristics::WeaponInfo& weapon, float multiplier) const override;
};

// Set IsPiercing, PiercingCount = "length", PiercingMultiplier = m'.
class PiercingShot final : public EffectOfKind<PiercingShot, EffectKind::PiercingShot, LengthWeaponEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  void Change(Characteristics::WeaponInfo& weapon, float multiplier) const override;
};

// ReturnMultiplier = m'.
class DamageOnReturn final
    : public EffectOfKind<DamageOnReturn, EffectKind::DamageOnReturn, WeaponPatternEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  void Change(Characteristics::WeaponInfo& weapon, float multiplier) const override;
};

// One more projectile on a side of the pattern; the rows of these kinds read no parameter.
class ArrowCountEffect : public Effect {
 public:
  using Effect::Effect;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 protected:
  [[nodiscard]] virtual int32_t& Count(Characteristics::WeaponInfo& weapon) const = 0;
};

// DiagonalArrowsCount += 1.
class DiagonalArrows final
    : public EffectOfKind<DiagonalArrows, EffectKind::DiagonalArrows, ArrowCountEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  [[nodiscard]] int32_t& Count(Characteristics::WeaponInfo& weapon) const override;
};

// SideArrowsCount += 1.
class SideArrows final : public EffectOfKind<SideArrows, EffectKind::SideArrows, ArrowCountEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  [[nodiscard]] int32_t& Count(Characteristics::WeaponInfo& weapon) const override;
};

// RearArrowsCount += 1.
class RearArrows final : public EffectOfKind<RearArrows, EffectKind::RearArrow, ArrowCountEffect> {
 public:
  using EffectOfKind::EffectOfKind;

 protected:
  [[nodiscard]] int32_t& Count(Characteristics::WeaponInfo& weapon) const override;
};

// Set ShotgunShotsCount = "countPerSide" and ShotgunShotsAngle = "anglePerSide".
class ShotgunShot final : public EffectOfKind<ShotgunShot, EffectKind::ShotgunShot> {
 public:
  ShotgunShot() = default;
  explicit ShotgunShot(const AbilityEffectData& data)
      : EffectOfKind(data),
        countPerSide_(data.GetIntParam("countPerSide")),
        anglePerSide_(data.GetFloatParam("anglePerSide")) {}
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  int32_t countPerSide_ = 0;
  float anglePerSide_ = 0.0f;
};

// The weapon's hits apply the timed effect "effect_type" on behalf of this ability.
class WeaponActiveEffect final : public EffectOfKind<WeaponActiveEffect, EffectKind::WeaponEffectActivator> {
 public:
  WeaponActiveEffect() = default;
  explicit WeaponActiveEffect(const AbilityEffectData& data)
      : EffectOfKind(data), effectType_(data.GetStringParam("effect_type")) {}
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  std::string effectType_;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
