// The ability effects that sit beside the framework: more damage, a faster attack, the tarot-card buff
// that strengthens another ability, the active ability that puts a damage container around the hero,
// and the ability that has its holder apply a timed effect to itself.
#pragma once

#include <memory>
#include <string>

#include "CoreLogic/BattleLogic/Abilities/Effect.h"
#include "CoreLogic/BattleLogic/ActiveEffects/ActiveEffectContainer.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

// CurrentDamage += m' x (CurrentDamage when "is_current", else BaseDamage).
class AddDamageEffect final : public MultipliedEffect {
 public:
  AddDamageEffect() = default;
  explicit AddDamageEffect(const AbilityEffectData& data);
  [[nodiscard]] EffectKind Kind() const override { return EffectKind::AddDamage; }
  [[nodiscard]] std::shared_ptr<Effect> CreateInstance(const AbilityEffectData& data) const override {
    return std::make_shared<AddDamageEffect>(data);
  }
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  float multiplier_ = 0.0f;
  bool isCurrent_ = false;
};

// AttackSpeed (seconds between shots) x= m'.
class AddAttackSpeedEffect final : public MultipliedEffect {
 public:
  AddAttackSpeedEffect() = default;
  explicit AddAttackSpeedEffect(const AbilityEffectData& data)
      : MultipliedEffect(data), multiplier_(data.GetFloatParam("multiplier")) {}
  [[nodiscard]] EffectKind Kind() const override { return EffectKind::AddAttackSpeed; }
  [[nodiscard]] std::shared_ptr<Effect> CreateInstance(const AbilityEffectData& data) const override {
    return std::make_shared<AddAttackSpeedEffect>(data);
  }
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  float multiplier_ = 0.0f;
};

// A tarot card's buff of the "activator" ability: it strengthens the held active ability of that id (at
// once) and the weapon effect it gave (when the hero applies it), and records a buff per match.
class TaroCardBuffEffect final : public Effect {
 public:
  TaroCardBuffEffect() = default;
  explicit TaroCardBuffEffect(const AbilityEffectData& data)
      : Effect(data),
        activator_(data.GetStringParam("activator")),
        multiplier_(data.GetFloatParam("multiplier", 1.0f)) {}
  [[nodiscard]] EffectKind Kind() const override { return EffectKind::EffectBaff; }
  [[nodiscard]] std::shared_ptr<Effect> CreateInstance(const AbilityEffectData& data) const override {
    return std::make_shared<TaroCardBuffEffect>(data);
  }
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

 private:
  std::string activator_;
  float multiplier_ = 1.0f;
};

// An active ability: builds a damage container over the holder's damage and registers itself among the
// holder's active abilities. Modifiers act on the ability and on its container alike.
class ActiveEffectAbility final : public MultipliedEffect {
 public:
  ActiveEffectAbility() = default;
  // "effect_container" must name a container kind ("Circle" or "Swords").
  explicit ActiveEffectAbility(const AbilityEffectData& data);
  [[nodiscard]] EffectKind Kind() const override { return EffectKind::Activator; }
  [[nodiscard]] std::shared_ptr<Effect> CreateInstance(const AbilityEffectData& data) const override {
    return std::make_shared<ActiveEffectAbility>(data);
  }
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;
  void AddModifier(float modifier) override;
  void ResetModifiers() override;

  [[nodiscard]] ActiveEffects::ActiveEffectContainerKind ContainerKind() const { return containerKind_; }
  // The id of the timed effect the container applies ("effect_type").
  [[nodiscard]] const std::string& ActiveEffectKind() const { return activeEffectKind_; }
  [[nodiscard]] float DamageMultiplier() const { return damageMultiplier_; }
  void SetDamageMultiplier(float value) { damageMultiplier_ = value; }
  // The container the last ApplyTo built; none before.
  [[nodiscard]] const std::shared_ptr<ActiveEffects::ActiveEffectContainer>& Container() const {
    return container_;
  }

 private:
  ActiveEffects::ActiveEffectContainerKind containerKind_ = ActiveEffects::ActiveEffectContainerKind::Circle;
  std::string activeEffectKind_;
  float damageMultiplier_ = 1.0f;
  std::shared_ptr<ActiveEffects::ActiveEffectContainer> container_;
};

// Records the timed effect "effect_type" among the holder's applied effects, which applies it: the hero
// applies it to himself, the enemy factory to every enemy. Without "is_stackable" a second application
// of an effect already recorded is refused.
class InstantEffectApplier final
    : public EffectOfKind<InstantEffectApplier, EffectKind::InstantEffectActivator> {
 public:
  InstantEffectApplier() = default;
  explicit InstantEffectApplier(const AbilityEffectData& data);
  [[nodiscard]] bool IsApplicableTo(const Characters::Character& character) const override;
  void ApplyTo(Characteristics::ICharacteristicHolder& holder) override;

  // The id of the timed effect ("effect_type").
  [[nodiscard]] const std::string& ActiveEffectKind() const { return effectType_; }

 private:
  std::string effectType_;
  bool isStackable_ = false;
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
