/*
 * Turns ability rows into changes on a holder: damage, attack interval, buffs of another ability,
 * a damage container and recorded timed effects. Each ApplyTo looks for the characteristic it
 * needs and leaves the holder unchanged when that is absent, so passing IsApplicableTo does not
 * promise a change. The effects meet in the holder's active abilities: ActiveEffectAbility
 * registers itself there, and TaroCardBuffEffect finds it by ability id and adds a modifier, which
 * is forwarded to the container. A buff applied before its activator therefore finds nothing to
 * strengthen.
 */
#include "CoreLogic/BattleLogic/Abilities/FrameworkEffects.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Common/EnumNames.h"
#include "CoreLogic/BattleLogic/Abilities/EffectHolders.h"
#include "CoreLogic/Characteristics/ActiveEffectCharacteristics.h"
#include "CoreLogic/Characteristics/SmallCharacteristics.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

using namespace Characteristics;

namespace {

// An unknown name throws, so constructing an ActiveEffectAbility from such a row fails instead of
// falling back to the Circle default.
ActiveEffects::ActiveEffectContainerKind ContainerKindByName(const std::string& name) {
  if (const auto kind = TW::RH::Common::EnumFromString<ActiveEffects::ActiveEffectContainerKind>(name))
    return *kind;
  throw std::invalid_argument(fmt::format("Requested value '{}' was not found.", name));
}

}  // namespace

AddDamageEffect::AddDamageEffect(const AbilityEffectData& data)
    : MultipliedEffect(data), multiplier_(data.GetFloatParam("multiplier")) {
  (void)data.TryGetBoolParam("is_current", isCurrent_);
}

bool AddDamageEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IProjectileDamageCharacteristicHolder>(character);
}

void AddDamageEffect::ApplyTo(ICharacteristicHolder& holder) {
  const float multiplier = EffectiveMultiplier(multiplier_, multiplierModifiers_);
  const auto damage = DamageOf(holder);
  if (!damage) return;
  // With a base of 100, a current damage of 150, a multiplier of 0.2 and one modifier of 0.5, m'
  // is 0.3: the result is 195 when isCurrent_ is set and 180 otherwise. Shares of the current
  // damage compound over repeated applications, while shares of an unchanged base add up evenly.
  const float reference = isCurrent_ ? damage->CurrentDamage : damage->BaseDamage;
  damage->CurrentDamage = damage->CurrentDamage + multiplier * reference;
}

bool AddAttackSpeedEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IProjectileDamageCharacteristicHolder>(character);
}

void AddAttackSpeedEffect::ApplyTo(ICharacteristicHolder& holder) {
  const float multiplier = EffectiveMultiplier(multiplier_, multiplierModifiers_);
  // The product is taken from the present interval, so applications compound: 0.8 turns 0.5
  // seconds into 0.4, and a second 0.8 asks for 0.32.
  if (const auto damage = DamageOf(holder)) damage->SetAttackSpeed(multiplier * damage->AttackSpeed());
}

bool TaroCardBuffEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IBuffCharacteristicHolder>(character);
}

void TaroCardBuffEffect::ApplyTo(ICharacteristicHolder& holder) {
  // Ends at 0, 1 or 2, because each of the two searches stops at its first entry with the
  // activator's id.
  int matches = 0;
  if (const WeaponInfo* weapon = WeaponInfoOf(holder)) {
    for (const EffectParams& entry : weapon->ActiveEffects) {
      if (entry.AbilityId != activator_) continue;
      // An entry with an empty effect id still ends the search but earns no buff.
      if (!entry.Effect.empty()) ++matches;
      break;
    }
  }
  if (const auto* abilitiesHolder = dynamic_cast<IActiveEffectsCharacteristicHolder*>(&holder)) {
    if (const auto& abilities = abilitiesHolder->ActiveEffectCharacteristic()) {
      for (const auto& ability : abilities->GetEffects()) {
        // Ids are unique enough here that only the first match is strengthened; a later ability
        // with the same id keeps its modifiers.
        if (ability->AbilityId() != activator_) continue;
        // Raises the damage of the ability's container at once.
        ability->AddModifier(multiplier_);
        ++matches;
        break;
      }
    }
  }
  const auto* buffHolder = dynamic_cast<IBuffCharacteristicHolder*>(&holder);
  // Checked after the searches, so the modifier on a matching active ability is in place even when
  // there is nowhere to record the buff.
  if (buffHolder == nullptr || !buffHolder->BuffCharacteristic()) return;
  // A weapon effect and an active ability of the same activator give two equal buffs.
  for (int i = 0; i < matches; ++i)
    buffHolder->BuffCharacteristic()->AddEffect({AbilityId(), activator_, multiplier_});
}

ActiveEffectAbility::ActiveEffectAbility(const AbilityEffectData& data)
    : MultipliedEffect(data),
      containerKind_(ContainerKindByName(data.GetStringParam("effect_container"))),
      activeEffectKind_(data.GetStringParam("effect_type")),
      damageMultiplier_(data.GetFloatParam("multiplier", 1.0f)) {}

bool ActiveEffectAbility::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IActiveEffectsCharacteristicHolder>(character);
}

void ActiveEffectAbility::ApplyTo(ICharacteristicHolder& holder) {
  // Modifiers gathered before this call are folded into the container's starting multiplier: 2
  // with one modifier of 0.5 starts it at 3. Later ones reach it through AddModifier.
  const float multiplier = EffectiveMultiplier(damageMultiplier_, multiplierModifiers_);
  const auto* abilitiesHolder = dynamic_cast<IActiveEffectsCharacteristicHolder*>(&holder);
  const auto* damageHolder = dynamic_cast<IProjectileDamageCharacteristicHolder*>(&holder);
  if (abilitiesHolder == nullptr || damageHolder == nullptr) return;
  if (!abilitiesHolder->ActiveEffectCharacteristic() || !damageHolder->ProjectileDamageCharacteristic())
    return;
  // Built before the ability is registered, so whoever finds it in the holder's list also finds
  // its container. Applying again replaces the container held here.
  container_ = std::make_shared<ActiveEffects::ActiveEffectContainer>(
      damageHolder->ProjectileDamageCharacteristic(), multiplier, AbilityId(), activeEffectKind_,
      containerKind_);
  // shared_from_this needs the effect to be owned by a shared_ptr already, as CreateInstance
  // provides; the cast restores the concrete type.
  abilitiesHolder->ActiveEffectCharacteristic()->AddEffect(
      std::static_pointer_cast<ActiveEffectAbility>(shared_from_this()));
}

void ActiveEffectAbility::AddModifier(float modifier) {
  MultipliedEffect::AddModifier(modifier);
  // Before the first ApplyTo there is no container; the modifier then waits in the ability's own
  // list.
  if (container_) container_->AddModifier(modifier);
}

void ActiveEffectAbility::ResetModifiers() {
  MultipliedEffect::ResetModifiers();
  if (container_) container_->ResetModifiers();
}

InstantEffectApplier::InstantEffectApplier(const AbilityEffectData& data)
    : EffectOfKind(data), effectType_(data.GetStringParam("effect_type")) {
  (void)data.TryGetBoolParam("is_stackable", isStackable_);
}

bool InstantEffectApplier::IsApplicableTo(const Characters::Character& character) const {
  return dynamic_cast<const ActiveEffects::IEffectApplier*>(&character) != nullptr;
}

void InstantEffectApplier::ApplyTo(ICharacteristicHolder& holder) {
  const auto* appliedHolder = dynamic_cast<IAppliedActiveEffectCharacteristicHolder*>(&holder);
  if (appliedHolder == nullptr || !appliedHolder->AppliedEffectCharacteristic()) return;
  AppliedActiveEffectCharacteristic& applied = *appliedHolder->AppliedEffectCharacteristic();
  // Both conditions are needed: a stackable effect is recorded again, and a non-stackable one
  // passes only while its id is absent.
  if (applied.IsApplied(effectType_) && !isStackable_) return;
  applied.AddEffect(AbilityId(), effectType_);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
