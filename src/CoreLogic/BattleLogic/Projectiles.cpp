/*
 * Carries a pooled shot from Init through its hits to ReturnToPool and works out what a hit deals.
 * A Can method tells whether another bounce, ricochet or pierce is allowed; the matching On method
 * counts it without checking the limit and updates a damage multiplier. SimpleProjectile passes a
 * hit on to the damage applier, while Projectile computes it from the damage characteristic and
 * those multipliers. Reset clears the flight's state so that the object can be used again.
 */
#include "CoreLogic/BattleLogic/Projectiles.h"

#include <algorithm>
#include <limits>

#include "CoreLogic/BattleLogic/ActiveEffects/IEffectReceiver.h"
#include "CoreLogic/Characteristics/BaseHealthCharacteristic.h"
#include "CoreLogic/Characteristics/BaseProjectileDamageCharacteristic.h"
#include "CoreLogic/Characters/Character.h"

namespace TW::RH::CoreLogic::BattleLogic {

namespace {

// 1 - min(loss x count, 1), or 1 when the product is negative.
float LossMultiplier(float loss, int32_t count) {
  // A loss of 0.3 leaves 0.4 after two events; after four, the 1.2 is capped at 1 and nothing is
  // left.
  const float x = loss * static_cast<float>(count);
  return x < 0.0f ? 1.0f : 1.0f - std::min(x, 1.0f);
}

}  // namespace

void SimpleProjectile::Init(
    std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
    std::shared_ptr<IProjectileDamageApplier> damageApplier,
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo, IBattleManager* battleManager,
    std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
    std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth, ProjectileType) {
  effectApplier_ = std::move(effectApplier);
  damageApplier_ = std::move(damageApplier);
  // A plain pointer into the object that damageApplier_ keeps alive, so both must be set and
  // cleared together; null when the applier is not a character.
  attacker_ = dynamic_cast<Characters::ICharacter*>(damageApplier_.get());
  weaponInfo_ = std::move(weaponInfo);
  battleManager_ = battleManager;
  damageCharacteristic_ = std::move(damageCharacteristic);
  ownerHealthCharacteristic_ = std::move(ownerHealth);
  inFlight_ = true;
}

void SimpleProjectile::ApplyProjectileDamage(IProjectileDamageReceiver& receiver,
                                             const HitInfoProjectile& projectileInfo) {
  if (damageApplier_) damageApplier_->ApplyProjectileDamage(receiver, projectileInfo);
}

bool SimpleProjectile::CanBounce() const {
  return weaponInfo_ && weaponInfo_->IsBouncing && bounceCounter_ < weaponInfo_->BounceCount;
}

void SimpleProjectile::OnBounced() {
  ++bounceCounter_;
  // Compounds: a multiplier of 0.5 gives 0.25 after two bounces, unlike the ricochet and pierce
  // losses, which are recomputed from their counts.
  if (weaponInfo_) bounceMultiplier_ *= weaponInfo_->BounceMultiplier;
}

bool SimpleProjectile::CanRicochet() const {
  // A RicochetCount of 3 allows two ricochets, and 0 or 1 none, whereas a BounceCount of 3 allows
  // three bounces.
  return weaponInfo_ && weaponInfo_->IsRicocheting && ricochetCounter_ < weaponInfo_->RicochetCount - 1;
}

void SimpleProjectile::OnRicochet() {
  ++ricochetCounter_;
  if (weaponInfo_) ricochetMultiplier_ = LossMultiplier(weaponInfo_->RicochetMultiplier, ricochetCounter_);
}

bool SimpleProjectile::CanPierce() const {
  return weaponInfo_ && weaponInfo_->IsPiercing && pierceCounter_ < weaponInfo_->PiercingCount - 1;
}

void SimpleProjectile::OnPierced() {
  ++pierceCounter_;
  if (weaponInfo_) piercingMultiplier_ = LossMultiplier(weaponInfo_->PiercingMultiplier, pierceCounter_);
}

void SimpleProjectile::OnReturn() {
  // The way back starts with fresh multipliers, but the counters stay: limits used up on the way
  // out remain used, and a later ricochet's loss still includes the earlier ones.
  bounceMultiplier_ = 1.0f;
  ricochetMultiplier_ = 1.0f;
  piercingMultiplier_ = 1.0f;
  returning_ = true;
  if (weaponInfo_) returnMultiplier_ = weaponInfo_->ReturnMultiplier;
}

float SimpleProjectile::SpeedMultiplier() const {
  return damageCharacteristic_ ? damageCharacteristic_->SpeedMultiplier : 1.0f;
}

void SimpleProjectile::ReturnToPool() {
  // Lets a repeated call pass without handing the projectile to the callback twice.
  if (!inFlight_) return;
  // Cleared before the callback, which may start a new flight at once; resetting afterwards would
  // wipe that flight's Init.
  Reset();
  if (returnCallback_) returnCallback_(shared_from_this());
}

void SimpleProjectile::Reset() {
  bounceMultiplier_ = 1.0f;
  ricochetMultiplier_ = 1.0f;
  piercingMultiplier_ = 1.0f;
  returnMultiplier_ = 1.0f;
  weaponInfo_.reset();
  damageApplier_.reset();
  attacker_ = nullptr;
  effectApplier_.reset();
  // Pooled projectiles must not keep a dead shooter alive until their next flight.
  damageCharacteristic_.reset();
  ownerHealthCharacteristic_.reset();
  battleManager_ = nullptr;
  bounceCounter_ = 0;
  ricochetCounter_ = 0;
  pierceCounter_ = 0;
  returning_ = false;
  inFlight_ = false;
}

void Projectile::Init(
    std::shared_ptr<ActiveEffects::IEffectApplier> effectApplier,
    std::shared_ptr<IProjectileDamageApplier> damageApplier,
    std::shared_ptr<const Characteristics::WeaponInfo> weaponInfo, IBattleManager* battleManager,
    std::shared_ptr<Characteristics::BaseProjectileDamageCharacteristic> damageCharacteristic,
    std::shared_ptr<Characteristics::BaseHealthCharacteristic> ownerHealth, ProjectileType type) {
  SimpleProjectile::Init(std::move(effectApplier), std::move(damageApplier), std::move(weaponInfo),
                         battleManager, std::move(damageCharacteristic), std::move(ownerHealth), type);
  type_ = type;
}

void Projectile::ApplyProjectileDamage(IProjectileDamageReceiver& receiver,
                                       const HitInfoProjectile& projectileInfo) {
  if (!damageCharacteristic_) return;
  const HitInfo hit = damageCharacteristic_->GetHit(receiver);
  // This and the front value are fractions taken off the damage, so 0 means no loss; only a Main
  // projectile pays the front one.
  const float sequence = weaponInfo_ ? weaponInfo_->SequenceMultiplier : 0.0f;
  const float front =
      weaponInfo_ && type_ == ProjectileType::Main ? weaponInfo_->AdditionalArrowMultiplier : 0.0f;
  HitType kind = hit.Kind();
  // A headshot on the way back keeps its kind, and with it the full damage below.
  if (kind == HitType::Normal && returning_) kind = HitType::NormalReturning;
  // A normal hit of 100 after one ricochet with loss 0.3, and with 0.25 as the front value, deals
  // 100 x 0.7 x 0.75 = 52.5; a headshot stays at 100.
  const float damage = kind == HitType::Headshot
                           ? hit.Damage()
                           : hit.Damage() * bounceMultiplier_ * ricochetMultiplier_ * piercingMultiplier_ *
                                 returnMultiplier_ * (1.0f - front) * (1.0f - sequence);

  // Held across the hit: the receiver may die and be let go by its owners while it takes it.
  std::shared_ptr<ActiveEffects::IEffectReceiver> effectReceiver;
  if (effectApplier_ && weaponInfo_ && !weaponInfo_->ActiveEffects.empty())
    effectReceiver = receiver.AsEffectReceiver();

  if (battleManager_ != nullptr && battleManager_->CheatManager().IsMaxDamage &&
      receiver.AsEnemy() != nullptr) {
    receiver.Hit(HitInfo(kind, std::numeric_limits<float>::max()));
  } else {
    receiver.Hit(HitInfo(kind, damage, attacker_, projectileInfo));
  }
  // Uses the computed damage even when the maximum was dealt above, so the cheat does not inflate
  // the heal.
  if (ownerHealthCharacteristic_) ownerHealthCharacteristic_->ApplyVampirismHeal(damage);
  if (!effectReceiver) return;
  for (const auto& entry : weaponInfo_->ActiveEffects) effectApplier_->ApplyEffect(effectReceiver, entry);
}

void Projectile::Reset() {
  SimpleProjectile::Reset();
  type_ = ProjectileType::Main;
}

}  // namespace TW::RH::CoreLogic::BattleLogic
