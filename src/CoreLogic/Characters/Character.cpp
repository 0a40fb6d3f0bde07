/*
 * Carries hits between characters and keeps two separate sets of effects. Ability effects are
 * stored as constant or temporary and change the character through ApplyTo, with `valid_` telling
 * whether the stored ones have taken effect; timed effects sit in a map by kind until they
 * complete or are disposed. A hit is rolled by the shooter's damage characteristic and lands in
 * the receiver's Hit. Both characteristics are used without a null test, so they must be set
 * before the first hit.
 */
#include "CoreLogic/Characters/Character.h"

namespace TW::RH::CoreLogic::Characters {

using BattleLogic::ActiveEffects::ActiveEffect;
using BattleLogic::ActiveEffects::ActiveEffectKind;

Character::Character(BattleLogic::IBattleManager& battleManager)
    : battleManager_(battleManager),
      projectilesSystem_(battleManager.ProjectilesSystem()),
      random_(battleManager.Random()) {}

Character::~Character() {
  DisposeActiveEffects();
}

std::vector<std::shared_ptr<ActiveEffect>> Character::AppliedActiveEffects() const {
  std::vector<std::shared_ptr<ActiveEffect>> effects;
  for (const auto& [kind, list] : appliedActiveEffects_)
    effects.insert(effects.end(), list.begin(), list.end());
  return effects;
}

// Needs the character to be owned by a shared_ptr already, so it cannot be called from a
// constructor.
std::shared_ptr<BattleLogic::SimpleProjectile> Character::GetProjectile() {
  if (projectilesSystem_ == nullptr) return nullptr;
  return projectilesSystem_->GetSimpleProjectile(nullptr, shared_from_this());
}

std::shared_ptr<BattleLogic::Projectile> Character::GetOwnProjectile(
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo) {
  if (projectilesSystem_ == nullptr) return nullptr;
  return projectilesSystem_->GetProjectile(nullptr, shared_from_this(), std::move(weaponInfo),
                                           projectileDamageCharacteristic_, healthCharacteristic_,
                                           BattleLogic::ProjectileType::Main);
}

float Character::Health() const {
  return healthCharacteristic_->Health();
}

float Character::MaxHP() const {
  return healthCharacteristic_->BaseMaxHealth() * healthCharacteristic_->HealthBonus();
}

// The flag is set last and even when the health characteristic blocks the damage.
// ApplyProjectileDamage rolls GetHit before calling this, so the first hit is still rolled against
// an untouched receiver.
void Character::Hit(const BattleLogic::HitInfo& hit) {
  healthCharacteristic_->ApplyDamage(GetProjectileDamage(hit), hit.Kind(), hit);
  isDamageRecievedOnce_ = true;
}

void Character::ApplyProjectileDamage(BattleLogic::IProjectileDamageReceiver& receiver,
                                      const BattleLogic::HitInfoProjectile&) {
  receiver.Hit(projectileDamageCharacteristic_->GetHit(receiver));
}

// With one effect of the kind held, a stackable one makes it two; otherwise `canUpdate` only
// raises the update signal with the new effect, and the held one stays in the map. Stacking wins
// when both flags are set.
void Character::ApplyEffect(const std::shared_ptr<ActiveEffect>& effect, bool canUpdate, bool isStackable) {
  const auto held = appliedActiveEffects_.find(effect->Kind());
  if (held == appliedActiveEffects_.end()) {
    effectAdded_.Emit(effect);
    appliedActiveEffects_[effect->Kind()].push_back(effect);
    return;
  }
  if (isStackable) {
    effectAdded_.Emit(effect);
    // Looked up again: a listener may have changed the map.
    appliedActiveEffects_[effect->Kind()].push_back(effect);
    return;
  }
  if (canUpdate) effectUpdated_.Emit(effect);
}

bool Character::CanApply(ActiveEffectKind kind) const {
  return !appliedActiveEffects_.contains(kind);
}

// The erase may drop the last reference to `effect`, so it comes last and nothing touches the
// effect afterwards.
void Character::OnEffectCompleted(ActiveEffect& effect) {
  effect.Dispose();
  appliedActiveEffects_.erase(effect.Kind());
}

void Character::RemoveEffects() {
  effectResetting_.Emit();
  // Iterates over a copy, which keeps the effects alive and the loop valid should completing one
  // lead back to OnEffectCompleted and its erase.
  const auto held = appliedActiveEffects_;
  for (const auto& [kind, list] : held) {
    for (const auto& effect : list) effect->Complete();
  }
  appliedActiveEffects_ = {};
}

// Ends the timed effects without completing them. The map is emptied first, so whatever Dispose
// triggers finds no effects held.
void Character::DisposeActiveEffects() {
  const auto held = std::move(appliedActiveEffects_);
  appliedActiveEffects_ = {};
  for (const auto& [kind, list] : held) {
    for (const auto& effect : list) effect->Dispose();
  }
}

// Without `needToValidate` the effect waits for Validate. With it, all stored effects are applied,
// earlier ones included; AddEffects applies just the ones it is given.
void Character::AddEffect(const std::shared_ptr<BattleLogic::Abilities::Effect>& effect,
                          bool needToValidate) {
  if (!Store(effect)) return;
  valid_ = false;
  if (!needToValidate) return;
  ApplyStoredEffects();
  valid_ = true;
}

bool Character::Store(const std::shared_ptr<BattleLogic::Abilities::Effect>& effect) {
  if (!effect || !effect->IsApplicableTo(*this)) return false;
  (effect->IsTemporary() ? temporaryEffects_ : constantEffects_).push_back(effect);
  return true;
}

void Character::AddEffects(const EffectList& effects) {
  // What was stored before had taken effect, unless the character was invalid with effects stored.
  const bool allApplied = valid_ || (constantEffects_.empty() && temporaryEffects_.empty());
  for (const auto& effect : effects) {
    if (!effect) continue;
    (void)Store(effect);
    // Runs even for an effect that Store refused; such an effect is applied this once and not
    // kept.
    effect->ApplyTo(*this);
  }
  // Stays false when older effects were still waiting, so that Validate does not skip them.
  valid_ = allApplied;
}

void Character::Validate() {
  if (valid_) return;
  ApplyStoredEffects();
  valid_ = true;
}

void Character::ApplyStoredEffects() {
  // Copies: an effect may hand the character further effects while it applies.
  const EffectList constant = constantEffects_;
  for (const auto& effect : constant) effect->ApplyTo(*this);
  // Copied only after the constant effects ran, so a temporary effect stored by one of them is
  // applied in this same pass, on top of the constant changes.
  const EffectList temporary = temporaryEffects_;
  for (const auto& effect : temporary) effect->ApplyTo(*this);
}

void Character::ClearAllEffects() {
  ClearEffects(constantEffects_);
  ClearEffects(temporaryEffects_);
}

void Character::ClearEffects(EffectList& effects) {
  // Moved out first, so that Dispose runs with the character's own list already empty.
  const EffectList dropped = std::move(effects);
  effects.clear();
  for (const auto& effect : dropped) effect->Dispose();
}

}  // namespace TW::RH::CoreLogic::Characters
