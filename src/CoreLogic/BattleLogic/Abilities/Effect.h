// `Effect` is the base of every ability effect: what an ability changes on the character (or the enemy
// factory, or the pets) it is handed to. Effects are built per application from their effect row and
// belong to the holder they were handed to, which applies them again, in order, whenever it validates
// after being invalidated, and disposes them when it clears its lists.
//
// Contract of a kind (one class per `EffectKind`, registered in EffectBuilder.cpp):
// - a parameterless constructor for the builder's prototype, and one from its row that reads the
//   parameters (a missing float, int or string parameter throws "<row type> does not contain parameter
//   '<name>' in config data");
// - `CreateInstance` (row): a new object of the class from the second constructor;
// - `IsApplicableTo` (character): whether the character implements the holder interfaces it needs;
// - `ApplyTo` (holder): changes the holder's characteristics, testing itself for what it needs and
//   doing nothing (and reporting nothing) when the holder lacks it;
// - `Dispose`: undoes what must be undone when the effect is dropped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "CoreLogic/BattleLogic/Abilities/AbilityData.h"
#include "CoreLogic/BattleLogic/Abilities/IMultipliedEffect.h"
#include "CoreLogic/Characteristics/CharacteristicHolders.h"
#include "CoreLogic/IBuildable.h"

namespace TW::RH::CoreLogic::Characters {
class Character;
}

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

class Effect : public IBuildable<EffectKind, Effect, AbilityEffectData>,
               public std::enable_shared_from_this<Effect> {
 public:
  Effect() = default;
  explicit Effect(const AbilityEffectData& data)
      : abilityId_(data.AbilityId), isSingleUse_(data.IsSingleUse()) {}
  Effect(const Effect&) = delete;
  Effect& operator=(const Effect&) = delete;

  [[nodiscard]] virtual bool IsApplicableTo(const Characters::Character& character) const = 0;
  virtual void ApplyTo(Characteristics::ICharacteristicHolder& holder) = 0;
  virtual void Dispose() {}

  // Kept in a character's temporary list rather than its constant one; every kind of the game is constant.
  [[nodiscard]] virtual bool IsTemporary() const { return false; }
  // Given when its ability is taken and never again: left out when the session applies the abilities
  // again after a rebuild of the hero. "single_use" of the effect's row; a kind whose whole result is
  // something the hero spends (a life) is single-use whatever its row says.
  [[nodiscard]] virtual bool IsSingleUse() const { return isSingleUse_; }
  // "ability_id" of the effect's row.
  [[nodiscard]] const std::string& AbilityId() const { return abilityId_; }

 private:
  std::string abilityId_;
  bool isSingleUse_ = false;
};

// An effect whose multiplier outside modifiers (tarot-card buffs) can raise.
class MultipliedEffect : public Effect, public MultiplierModifierList {
 public:
  using Effect::Effect;
};

// A multiplied effect whose row's "multiplier" is required.
class RowMultipliedEffect : public MultipliedEffect {
 public:
  RowMultipliedEffect() = default;
  explicit RowMultipliedEffect(const AbilityEffectData& data)
      : MultipliedEffect(data), multiplier_(data.GetFloatParam("multiplier")) {}

 protected:
  // "multiplier" as read.
  [[nodiscard]] float RowMultiplier() const { return multiplier_; }
  // m': "multiplier" x (1 + the sum of the modifiers), now.
  [[nodiscard]] float Multiplier() const { return EffectiveMultiplier(multiplier_, multiplierModifiers_); }

 private:
  float multiplier_ = 0.0f;
};

// The kind and the builder's side of one class: `Derived` needs a parameterless constructor and one from
// its row.
template <class Derived, EffectKind K, class Base = Effect>
class EffectOfKind : public Base {
 public:
  using Base::Base;
  [[nodiscard]] EffectKind Kind() const override { return K; }
  [[nodiscard]] std::shared_ptr<Effect> CreateInstance(const AbilityEffectData& data) const override {
    return std::make_shared<Derived>(data);
  }
};

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
