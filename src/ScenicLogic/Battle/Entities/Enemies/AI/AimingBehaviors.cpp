/*
 * Turns an enemy toward a point ahead of its attack and ends the aim by elapsed time or by facing.
 * The running methods are const, so progress is kept per enemy in EnemyBehaviorData:
 * TargetPosition, BehaviorTimer and TargetLocked carry state between start, update and finish.
 * AfterJsonRead checks the settings with the base's checks first. ResolveAssets must have
 * succeeded before AimingWithLine updates, because the update dereferences the loaded sequence.
 */
#include "ScenicLogic/Battle/Entities/Enemies/AI/AimingBehaviors.h"

#include <cmath>
#include <stdexcept>

#include <glm/geometric.hpp>

#include "Common/Math/Angles.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyController.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"
#include "ScenicLogic/Battle/EnvironmentEffects/EnvironmentEffectsAssets.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI {
namespace {

// With no hero transform, the last stored TargetPosition stands in, so an aim still has a point to
// turn to.
Vector3 HeroOf(const EnemyBehaviorData& data) {
  const Engine::Transform* hero = data.TargetTransform();
  return hero != nullptr ? hero->Position() : data.TargetPosition;
}

}  // namespace

void AimEnemyBehavior::AfterJsonRead() {
  EnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("attackRange", attackRange);
  BehaviorFields::RequireFinite("rotationSpeed", rotationSpeed);
}

bool AimEnemyBehavior::IsLocked(const Vector3& forward, const Vector3& way) {
  // The comparison is strict: an angle of 2.4 counts as locked, exactly 2.5 does not.
  return TW::RH::Common::AngleBetween(forward, way) < AngleToTargetLocked;
}

void AimEnemyBehavior::Turn(EnemyBehaviorData& data, const Vector3& way, float rotationSpeed,
                            float deltaTime) {
  // This is the squared length, so ways up to about 1e-6 long leave the rotation alone; they are
  // too short to give a usable direction.
  if (glm::dot(way, way) <= 1e-12f) return;
  data.Transform().SetRotation(data.GetDeltaRotationByDirection(way, rotationSpeed, deltaTime));
}

void Aiming::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  // Done before the range test, so the enemy is also stopped while the hero is out of reach.
  data->ResetVelocity();
  const Vector3 way = HeroOf(*data) - data->Transform().Position();
  // Returning before the timer moves pauses the count without resetting it: with a duration of 2
  // and 1.5 already counted, another 0.5 in range is needed.
  if (glm::length(way) > attackRange) return;
  const float step = FrameStep(context);
  Turn(*data, way, rotationSpeed, step);
  data->BehaviorTimer += step;
  if (data->BehaviorTimer >= duration) finish();
}

void Aiming::OnFinish(const BehaviorContext& context) const {
  AimEnemyBehavior::OnFinish(context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  // Without a hero transform the stored target is left as it was.
  if (const Engine::Transform* hero = data->TargetTransform()) data->TargetPosition = hero->Position();
}

void Aiming::AfterJsonRead() {
  AimEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("duration", duration);
}

void AimingJump::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  AimEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 place = PhysicsNavigation::GetRandomPositionWithBoundCheck(
      context.view.GetWorld().GetPhysics(), context.random, data->Transform().Position(),
      static_cast<float>(jumpRadius), 0.5f, 100.0f);
  // Only x and z come from the chosen place; y is set to 0.
  data->TargetPosition = Vector3(place.x, 0.0f, place.z);
}

void AimingJump::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 way = data->TargetPosition - data->Transform().Position();
  Turn(*data, way, rotationSpeed, FrameStep(context));
  // Tested after the turn, against the new forward, so the aim can finish in the same frame that
  // brings it into line. Neither attackRange nor a timer plays a part.
  if (IsLocked(data->Transform().Forward(), way)) finish();
}

void AimingJump::AfterJsonRead() {
  AimEnemyBehavior::AfterJsonRead();
  // It ends only once it faces its place: without turning it would aim for ever.
  BehaviorFields::RequireAboveZero("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireAtLeast("jumpRadius", jumpRadius, 0);
}

void AimingJumpToPlayer::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  // Calls AimEnemyBehavior's start and not AimingJump's, which would draw a random place. The
  // inherited update then turns toward this stored point even if the hero moves on.
  AimEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 hero = HeroOf(*data);
  data->TargetPosition = Vector3(hero.x, 0.0f, hero.z);
}

void AimingWithLine::OnStart(const FinishCallback& finish, const BehaviorContext& context) const {
  AimEnemyBehavior::OnStart(finish, context);
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  // The flag lives on the enemy's shared data; a lock left from an earlier run would skip both the
  // range test and the call to Aim.
  data->TargetLocked = false;
  data->TargetPosition = HeroOf(*data);
}

void AimingWithLine::OnUpdate(const FinishCallback& finish, const BehaviorContext& context) const {
  EnemyBehaviorData* data = context.view.Data();
  if (data == nullptr) return;
  const Vector3 position = data->Transform().Position();
  // Range matters only until the lock. After it, the aim goes on even if the hero runs out of
  // reach.
  if (!data->TargetLocked && glm::length(HeroOf(*data) - position) > attackRange) return;
  const float step = FrameStep(context);
  // Taken before TargetPosition is refreshed below, so a tracking aim turns toward the place
  // stored by an earlier call.
  const Vector3 way = data->TargetPosition - position;
  Turn(*data, way, rotationSpeed, step);
  IEnemyAttackController* attack = context.view.AttackController();
  if (updateTargetPosition) {
    // The first update in range takes the else branch and calls Aim once; later ones refresh the
    // target and call AimUpdate, so the lines are started before they are updated.
    if (data->TargetLocked) {
      data->TargetPosition = HeroOf(*data);
      if (attack != nullptr) attack->AimUpdate(*aimingLineSequence);
    } else {
      data->TargetLocked = true;
      if (attack != nullptr) attack->Aim(aimingLineSequence, true);
    }
  } else if (!data->TargetLocked && IsLocked(data->Transform().Forward(), way)) {
    // Setting the flag keeps Aim from being called again; later updates of a fixed aim just turn
    // and count time.
    data->TargetLocked = true;
    if (attack != nullptr) attack->Aim(aimingLineSequence, false);
  }
  // Time counts from coming into range, whether or not a fixed aim has locked yet.
  data->BehaviorTimer += step;
  if (data->BehaviorTimer >= duration) finish();
}

void AimingWithLine::OnFinish(const BehaviorContext& context) const {
  AimEnemyBehavior::OnFinish(context);
  // Also runs when the aim never locked, so StopAiming can come without an earlier Aim.
  if (IEnemyAttackController* attack = context.view.AttackController()) attack->StopAiming(delayToDisable);
}

void AimingWithLine::AfterJsonRead() {
  AimEnemyBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("duration", duration);
  BehaviorFields::RequireFinite("delayToDisable", delayToDisable);
  // A fixed aim locks only by facing its place: without turning it would never show its lines.
  if (!updateTargetPosition) BehaviorFields::RequireAboveZero("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireText("aimingLineSequence", aimingLineSequencePath, "an aim");
}

void AimingWithLine::ResolveAssets(BehaviorAssets& assets) {
  aimingLineSequence = assets.effects.LoadAimingSequence(aimingLineSequencePath);
  // Failing here on a null sequence is what lets OnUpdate dereference aimingLineSequence without a
  // test.
  if (!aimingLineSequence)
    throw std::invalid_argument("aimingLineSequence " + aimingLineSequencePath + " names nothing");
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Enemies::AI
