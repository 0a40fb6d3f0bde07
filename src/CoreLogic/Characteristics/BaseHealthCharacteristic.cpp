/*
 * Keeps a character's health and lives and announces their changes through signals. A hit enters
 * at ApplyDamage, which filters and caps it, then passes to RemoveHealth, where a life may be
 * lost; heals meet in AddHealthClamped. Both paths end in the virtual HpChanged, so a derived
 * class can act on a change before listeners hear of it.
 */
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"

#include <algorithm>

namespace TW::RH::CoreLogic::Characteristics {

using BattleLogic::HitInfo;
using BattleLogic::HitType;

BaseHealthCharacteristic::BaseHealthCharacteristic(float baseMaxHealth, float dodgeChance,
                                                   float vampirismPercent,
                                                   std::shared_ptr<TW::RH::Common::SystemRandom> random)
    : Characteristic(std::move(random)),
      baseMaxHealth_(baseMaxHealth),
      health_(baseMaxHealth),
      dodgeChance_(dodgeChance),
      vampirismPercent_(vampirismPercent) {}

void BaseHealthCharacteristic::SetMaxHealth(float value) {
  const float old = baseMaxHealth_;
  baseMaxHealth_ = value;
  if (value < old) {
    // With a bonus of 1, cutting the maximum from 100 to 80 brings health 90 down to 80 and leaves
    // health 70 alone.
    if (value < health_) health_ = HealthBonus() * value;
    MaxHealthLowered(old - value);
  }
  HpChanged();
}

void BaseHealthCharacteristic::SetLifesCount(int32_t value) {
  lives_ = value;
  LivesCountChanged();
}

void BaseHealthCharacteristic::RiseFinish() {
  rising_ = false;
  riseFinished_.Emit();
}

void BaseHealthCharacteristic::StartRise() {
  rising_ = true;
  health_ = baseMaxHealth_ * HealthBonus();
  riseStart_.Emit();
  HpChanged();
}

void BaseHealthCharacteristic::SetHealth(float newHealth) {
  const float delta = newHealth - health_;
  // A delta of 0 takes the heal path, so setting the same health never counts as a hit.
  if (delta >= 0.0f) {
    AddHealthClamped(delta);
    return;
  }
  // Goes past ApplyDamage, so dodge, rising and disabled damage do not stop it and DamageReceived
  // stays silent.
  RemoveHealth(-delta, HitType::None, HitInfo(HitType::None, delta));
}

void BaseHealthCharacteristic::ApplyDamage(float value, HitType type, const HitInfo& hitInfo) {
  if (health_ <= 0.0f || rising_ || (!damageEnabled_ && type != HitType::Collision)) return;
  // The test for 0 comes first, so a character without dodge uses up no draw and needs no
  // generator.
  if (dodgeChance_ != 0.0f && random_->NextDouble() <= dodgeChance_) {
    damageReceived_.Emit(0.0f, 0.0f, HitType::Miss, hitInfo);
    return;
  }
  const float applied = value < 0.0f ? 0.0f : std::min(value, health_);
  // Emitted before health falls, so listeners still read the old health. A hit of 30 on 12 health
  // reports 30 asked and 12 taken.
  damageReceived_.Emit(value, applied, type, hitInfo);
  RemoveHealth(applied, type, hitInfo);
}

void BaseHealthCharacteristic::AddHealth(float value) {
  AddHealthClamped(value);
}

void BaseHealthCharacteristic::RemoveHealth(float value, HitType type, const HitInfo& hitInfo) {
  health_ -= value;
  if (health_ < 1.0f) {
    health_ = 0.0f;
    // Listeners see the 0 even when a further life refills health; the call at the end then
    // reports the refilled value.
    HpChanged();
    --lives_;
    LivesCountChanged();
    if (lives_ < 1) {
      died_.Emit(type, hitInfo);
      return;
    }
    health_ = baseMaxHealth_;
    healed_.Emit(baseMaxHealth_);
  }
  HpChanged();
}

void BaseHealthCharacteristic::ApplyHeal(float value) {
  if (value <= 0.0f) return;
  AddHealthClamped(value);
  healed_.Emit(value);
}

void BaseHealthCharacteristic::ApplyVampirismHeal(float damage) {
  if (damage <= 0.0f) return;
  const float amount = vampirismPercent_ * damage / 100.0f;
  if (amount <= 0.0f) return;
  AddHealthClamped(amount);
  healed_.Emit(amount);
}

void BaseHealthCharacteristic::AddHealthClamped(float amount) {
  // Health already above the maximum is left as it is, not pulled down.
  if (IsFull()) return;
  // min over max rather than clamp: a negative maximum must not be undefined behaviour.
  health_ = std::min(std::max(health_ + amount, 0.0f), baseMaxHealth_ * HealthBonus());
  HpChanged();
}

}  // namespace TW::RH::CoreLogic::Characteristics
