/*
 * Translates the hero's battle state into animator parameters, addressed by hashes computed once
 * from their names. Setters go through Writable, which yields the animator only while its object
 * is active in the hierarchy. Initialize records the clip lengths of a weapon's set, and
 * SetAttackSpeed divides them by the time available to get playback speeds. The same calculation
 * sets the super fast mode, which SetAttack reads to choose between a trigger and a direct shot.
 * Clip lengths feed the speeds only when SetAttackSpeed runs, so a new set needs that call after
 * it.
 */
#include "ScenicLogic/Battle/Player/PlayerAnimationController.h"

#include <algorithm>
#include <string_view>

#include "Engine/GameObject.h"
#include "ScenicLogic/Battle/Player/AnimationEvents.h"

namespace TW::RH::ScenicLogic::Battle::Player {

using Engine::Animation::StringToHash;
using P = PlayerAnimationController;

const int32_t P::SpawnKeyHash = StringToHash(SpawnKey);
const int32_t P::MoveSpeedKeyHash = StringToHash(MoveSpeedKey);
const int32_t P::AttackStateKeyHash = StringToHash(AttackStateKey);
const int32_t P::AttackKeyHash = StringToHash(AttackKey);
const int32_t P::AttackSpeedHash = StringToHash(AttackSpeedKey);
const int32_t P::FastAttackSpeedHash = StringToHash(FastAttackSpeedKey);
const int32_t P::DeathKeyHash = StringToHash(DeathKey);
const int32_t P::CanShootKeyHash = StringToHash(CanShootKey);
const int32_t P::AimSpeedKeyHash = StringToHash(AimSpeedKey);
const int32_t P::HorizontalHash = StringToHash("horizontal");
const int32_t P::VerticalHash = StringToHash("vertical");
const int32_t P::SuperFastHash = StringToHash("is_super_fast");
const int32_t P::IsThrowAttack = StringToHash("is_throwable");

void PlayerAnimationController::Awake() {
  animator_ = GetComponent<Engine::Animation::Animator>();
  events_ = GetComponent<AnimationEvents>();
}

Engine::Animation::Animator* PlayerAnimationController::Writable() const {
  Engine::Animation::Animator* animator = animator_.Get();
  // Checks the whole hierarchy, so an inactive parent also stops writes.
  if (animator == nullptr || !animator->GetGameObject().ActiveInHierarchy()) return nullptr;
  return animator;
}

void PlayerAnimationController::Initialize(std::shared_ptr<const Engine::Animation::AnimationSet> set) {
  if (set) {
    bool aimFound = false;
    bool attackFound = false;
    for (const auto& clip : set->Clips()) {
      const std::string_view name = clip.name;
      // The flags make the first match win; later clips with the same ending are ignored.
      if (!aimFound && name.ends_with("Start")) {
        aimClipLength_ = clip.length;
        aimFound = true;
      }
      if (!attackFound && name.ends_with("End")) {
        attackClipLength_ = clip.length;
        attackFound = true;
      }
    }
  }
  // The set is moved away here, so the clip scan has to come first. A null set skips the scan but
  // is still handed to the animator.
  if (Engine::Animation::Animator* animator = animator_.Get()) animator->SetAnimationSet(std::move(set));
}

void PlayerAnimationController::SetSpawn() {
  if (auto* animator = Writable()) animator->SetTrigger(SpawnKeyHash);
}

void PlayerAnimationController::SetRun() {
  if (auto* animator = Writable()) animator->SetFloat(MoveSpeedKeyHash, 1.0f);
}

void PlayerAnimationController::SetIdle() {
  if (auto* animator = Writable()) {
    animator->SetFloat(MoveSpeedKeyHash, 0.0f);
    // Without this, a trigger raised just before the stop could still start an attack from idle.
    animator->ResetTrigger(AttackKeyHash);
  }
}

void PlayerAnimationController::SetMoveDirection(float horizontal, float vertical) {
  if (auto* animator = Writable()) {
    animator->SetFloat(HorizontalHash, horizontal);
    animator->SetFloat(VerticalHash, vertical);
  }
}

void PlayerAnimationController::SetDead() {
  // A bool, not a trigger: it holds until Revive clears it.
  if (auto* animator = Writable()) animator->SetBool(DeathKeyHash, true);
}

void PlayerAnimationController::Revive() {
  if (auto* animator = Writable()) animator->SetBool(DeathKeyHash, false);
}

void PlayerAnimationController::SetAttackState(bool state) {
  if (auto* animator = Writable()) animator->SetBool(AttackStateKeyHash, state);
}

void PlayerAnimationController::SetCanShoot(bool value) {
  // Stored even when the animator can't be written, because SetAttack reads this copy in super
  // fast mode.
  canShoot_ = value;
  if (auto* animator = Writable()) animator->SetBool(CanShootKeyHash, value);
}

void PlayerAnimationController::SetThrowAttack(bool value) {
  if (auto* animator = Writable()) animator->SetBool(IsThrowAttack, value);
}

void PlayerAnimationController::SetSuperFast(bool value) {
  // Writes the animator's flag alone; the superFast_ field that SetAttack reads is set by
  // SetAttackSpeed.
  if (auto* animator = Writable()) animator->SetBool(SuperFastHash, value);
}

// The aim clip always plays in AimDuration; the attack clip takes what is left of the hero's interval,
// never less than MinAttackClipLength and never more than the weapon's own speed or the clip itself.
void PlayerAnimationController::SetAttackSpeed(float playerAttackSpeed, float weaponAttackSpeed) {
  // May be null; the times and both mode fields are still worked out below, and only the writes
  // are skipped.
  auto* animator = Writable();
  // Speed is clip length over wanted time: a 0.4 s aim clip plays at speed 2 to fit 0.2 s.
  if (animator) animator->SetFloat(AimSpeedKeyHash, aimClipLength_ / AimDuration);
  // With an interval of 1 s, a weapon speed of 0.6 and a 0.8 s clip, this gives 0.8, the weapon
  // allows 0.6, and the clip plays in 0.6 s at speed 1.33.
  const float attackTime = std::max(playerAttackSpeed - AimDuration, MinAttackClipLength);
  const float weaponTime = weaponAttackSpeed < MinAttackClipLength
                               ? MinAttackClipLength
                               : std::min(weaponAttackSpeed, attackClipLength_);
  const float time = std::min(attackTime, weaponTime);
  // True when the hero's interval, not the weapon, sets the pace; a tie counts as fast. An
  // interval of 0.5 s leaves 0.3 s, below a weapon time of 0.6.
  fastAttack_ = attackTime <= weaponTime;
  if (animator) animator->SetBool(FastAttackSpeedHash, fastAttack_);
  // An interval of 0.4 s or less leaves the minimum of 0.2 s and turns super fast on, as does a
  // weapon speed at or below 0.2. The comparison includes equality because the limits above return
  // that very constant.
  superFast_ = time <= MinAttackClipLength;
  if (animator) animator->SetFloat(AttackSpeedHash, attackClipLength_ / time);
}

void PlayerAnimationController::SetAttackSpeed(float attackClipSpeed) {
  // Sets the playback speed directly and leaves the fast and super fast modes as the last
  // two-argument call set them.
  if (auto* animator = Writable()) animator->SetFloat(AttackSpeedHash, attackClipSpeed);
}

void PlayerAnimationController::SetAttack() {
  if (!superFast_) {
    if (auto* animator = Writable()) animator->SetTrigger(AttackKeyHash);
    return;
  }
  // Checked here because this path bypasses the animator, which gets the same permission through
  // its own parameter.
  if (!canShoot_) return;
  // Without an event relay on the object, a super fast attack does nothing.
  if (AnimationEvents* events = events_.Get()) events->ShootSuperFast();
}

}  // namespace TW::RH::ScenicLogic::Battle::Player
