/*
 * Changes the health characteristic of a holder and does nothing when HealthOf finds none. Most
 * effects are finished once ApplyTo returns; VampireEffect also remembers the characteristic, so
 * that Dispose can undo its share. Order matters for the maximum: each change is computed from the
 * values left by the previous one, and HpDecreaseEffect trims only what lies above the maximum at
 * the time it runs.
 */
#include "CoreLogic/BattleLogic/Abilities/HealthEffects.h"

#include <cmath>

#include "CoreLogic/BattleLogic/Abilities/EffectHolders.h"

namespace TW::RH::CoreLogic::BattleLogic::Abilities {

using Characteristics::ICharacteristicHolder;
using Characteristics::IHealthCharacteristicHolder;
using Characteristics::IProjectileDamageCharacteristicHolder;

namespace {

constexpr float kNoVampirism = 1e-6f;

bool ReadIsCurrent(const AbilityEffectData& data) {
  bool isCurrent = false;
  (void)data.TryGetBoolParam("is_current", isCurrent);
  return isCurrent;
}

// What "is_current" effects take their share of: the maximum, else the base maximum.
float ReferenceOf(const Characteristics::HealthCharacteristic& health, bool isCurrent) {
  return isCurrent ? health.MaxHealth() : health.BaseMaxHealth();
}

}  // namespace

bool HealEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void HealEffect::ApplyTo(ICharacteristicHolder& holder) {
  // The amount depends on the maximum, not on the health lost: 0.2 with a maximum of 500 passes
  // 100 to ApplyHeal at any current health.
  if (const auto health = HealthOf(holder)) health->ApplyHeal(Multiplier() * health->MaxHealth());
}

HpBoostHealEffect::HpBoostHealEffect(const AbilityEffectData& data)
    : EffectOfKind(data), isCurrent_(ReadIsCurrent(data)) {}

bool HpBoostHealEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void HpBoostHealEffect::ApplyTo(ICharacteristicHolder& holder) {
  // RowMultiplier leaves the modifiers out, unlike Multiplier in the neighbouring effects.
  if (const auto health = HealthOf(holder))
    health->AddHealth(RowMultiplier() * ReferenceOf(*health, isCurrent_));
}

bool StrongHeartEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void StrongHeartEffect::ApplyTo(ICharacteristicHolder& holder) {
  // Shares add rather than compound: from 1.0, two effects of 0.25 give 1.5.
  if (const auto health = HealthOf(holder))
    health->SetHealMultiplier(health->HealMultiplier() + Multiplier());
}

IncreaseMaxHp::IncreaseMaxHp(const AbilityEffectData& data)
    : EffectOfKind(data), isCurrent_(ReadIsCurrent(data)) {}

bool IncreaseMaxHp::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void IncreaseMaxHp::ApplyTo(ICharacteristicHolder& holder) {
  const auto health = HealthOf(holder);
  if (!health) return;
  // The reference is read before the setter runs, so the share comes from the old values: 100 with
  // 0.2 becomes 120. As the base follows the maximum, a second 0.2 adds 24, not 20.
  health->SetMaxHealth(health->MaxHealth() + Multiplier() * ReferenceOf(*health, isCurrent_));
  health->SetMaxHealthRate(health->MaxHealthRate() + 1);
}

bool DecreaseMaxHp::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void DecreaseMaxHp::ApplyTo(ICharacteristicHolder& holder) {
  const auto health = HealthOf(holder);
  if (!health) return;
  // An equal increase and decrease do not cancel: 100 raised by 0.2 is 120, and 0.2 of a base of
  // 120 takes off 24, leaving 96.
  health->SetMaxHealth(health->MaxHealth() - Multiplier() * health->BaseMaxHealth());
  health->SetMaxHealthRate(health->MaxHealthRate() - 1);
}

bool VampireEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void VampireEffect::ApplyTo(ICharacteristicHolder& holder) {
  const auto health = HealthOf(holder);
  if (!health) return;
  health->SetVampireHealMultiplier(health->VampireHealMultiplier() + Multiplier());
  health->SetIsVampire(true);
  // Held weakly, so the effect does not keep the characteristic alive after its owner is gone.
  health_ = health;
}

void VampireEffect::Dispose() {
  // Empty when the effect was never applied, was already disposed or has outlived the
  // characteristic; each case leaves nothing to undo.
  const auto health = health_.lock();
  if (!health) return;
  const float left = health->VampireHealMultiplier() - RowMultiplier();
  // Taking off what several vampire effects added leaves rounding residue, not an exact 0 (0.1 + 0.2 -
  // 0.1 - 0.2 is about 1.5e-8 in floats): what is left below a millionth counts as none.
  const bool none = std::abs(left) < kNoVampirism;
  health->SetVampireHealMultiplier(none ? 0.0f : left);
  // The flag is shared by all vampire effects on this characteristic, so it stays set while
  // another's share remains: 0.3 less 0.1 leaves 0.2 and keeps it.
  if (none) health->SetIsVampire(false);
  // Forgetting the characteristic makes a second Dispose harmless; otherwise the share would be
  // taken off twice.
  health_.reset();
}

bool HpDecreaseEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void HpDecreaseEffect::ApplyTo(ICharacteristicHolder& holder) {
  const auto health = HealthOf(holder);
  if (!health) return;
  const float multiplier = Multiplier();
  // Zero at or below the maximum. With health 120, a maximum of 100 and m' of 0.5, the excess is
  // 20: RemoveHealth is given 20, while the hit carries 10.
  const float excess = health->Health() > health->MaxHealth() ? health->Health() - health->MaxHealth() : 0.0f;
  const HitInfo hit(HitType::Normal, multiplier * excess, nullptr, HitInfoProjectile("HpDecreaseEffect"));
  health->RemoveHealth(excess, HitType::Normal, hit);
}

bool DodgeMaster::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IHealthCharacteristicHolder>(character);
}

void DodgeMaster::ApplyTo(ICharacteristicHolder& holder) {
  if (const auto health = HealthOf(holder)) health->AddDodgeChance(Multiplier());
}

bool ExtraLifeEffect::IsApplicableTo(const Characters::Character& character) const {
  return Implements<IProjectileDamageCharacteristicHolder>(character);
}

void ExtraLifeEffect::ApplyTo(ICharacteristicHolder& holder) {
  // No earlier call is remembered, so two calls turn 1 life into 3; giving the life once is up to
  // the caller, which must heed IsSingleUse.
  if (const auto health = HealthOf(holder)) health->SetLifesCount(health->LifesCount() + 1);
}

}  // namespace TW::RH::CoreLogic::BattleLogic::Abilities
