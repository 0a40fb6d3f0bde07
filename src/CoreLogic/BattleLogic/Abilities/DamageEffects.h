// The ability effects that change the holder's outgoing damage: critical hits, headshots, rage, the
// damage gained by walking through an environment object, and the experience factor of loot.
#pragma once

#include <memory>

#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/Characteristics/SmallCharacteristics.h"

namespace TW::RH::CoreLogic::Characteristics {
class ProjectileDamageCharacteristic;
}

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// CritChance += "multiplier_chance", then CritMultiplier += m'.
class CritMaster final : public EffectOfKind<CritMaster, EffectKind::CritMaster, RowMultipliedEffect> {
 public:
  CritMaster() = default;
  explicit CritMaster(const AbilityEffectData& data)
      : EffectOfKind(data), chance_(data.GetFloatParam("multiplier_chance")) {}
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  float chance_ = 0.0f;
};

// HeadshotChance += "multiplier_chance"; Dispose takes it off the characteristic it was added to.
class Headshot final : public EffectOfKind<Headshot, EffectKind::Headshot> {
 public:
  Headshot() = default;
  explicit Headshot(const AbilityEffectData& data)
      : EffectOfKind(data), chance_(data.GetFloatParam("multiplier_chance")) {}
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
  void Dispose() override;

 private:
  float chance_ = 0.0f;
  std::weak_ptr<Characteristics::ProjectileDamageCharacteristic> damage_;
};

// Sets the headshot-at-death chance and health threshold; the later application decides.
class HeadshotAtDeath final : public EffectOfKind<HeadshotAtDeath, EffectKind::HeadshotAtDeath> {
 public:
  HeadshotAtDeath() = default;
  explicit HeadshotAtDeath(const AbilityEffectData& data)
      : EffectOfKind(data), chance_(data.GetFloatParam("headshot_chance")), hp_(data.GetFloatParam("hp")) {}
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  float chance_ = 0.0f;
  float hp_ = 0.0f;
};

// A damage modifier of BaseDamage x (1 - Health / MaxHealth), read at each hit: the lower the holder's
// health, the harder it hits. It lasts until the damage modifiers are reset (a reload).
class RageEffect final : public EffectOfKind<RageEffect, EffectKind::Rage> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// SmartLevel (the experience factor of loot) += m'.
class SmartEffect final : public EffectOfKind<SmartEffect, EffectKind::Smart, RowMultipliedEffect> {
 public:
  using EffectOfKind::EffectOfKind;
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
};

// The holder walks through the "obstacle" ("Water" or "Wall") and gains m' x BaseDamage.
class IgnoreEnvironmentEffect final
    : public EffectOfKind<IgnoreEnvironmentEffect, EffectKind::EnvironmentEffect, RowMultipliedEffect> {
 public:
  IgnoreEnvironmentEffect() = default;
  // An "obstacle" that names no object type throws std::invalid_argument.
  explicit IgnoreEnvironmentEffect(const AbilityEffectData& data);
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  Characteristics::EnvironmentObjectType obstacle_ = Characteristics::EnvironmentObjectType::Water;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
