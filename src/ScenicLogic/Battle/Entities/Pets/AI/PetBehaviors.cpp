/*
 * Holds what a pet does while one of its behaviours runs: waiting, strolling near or running to
 * the player, shooting, or attacking by contact. The behaviours are const and shared between pets,
 * so everything that changes during a run, such as the timer, target position and speed, lives in
 * the pet's PetBehaviorData. OnStart fills in those values, OnUpdate moves the run on and calls
 * finish when it is over, and OnFinish undoes the start. Overrides of OnStart and OnFinish call
 * the base first, which keeps IsPlaying and the animator parameters in step.
 */
#include "ScenicLogic/Battle/Entities/Pets/AI/PetBehaviors.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Tasks/Task.h"
#include "Engine/World.h"
#include "ScenicLogic/Battle/BattleController.h"
#include "ScenicLogic/Battle/Entities/Enemies/AI/EnemyBehavior.h"
#include "ScenicLogic/Battle/Entities/Enemies/EnemyBehaviorData.h"
#include "ScenicLogic/Battle/Entities/Enemies/PhysicsNavigation.h"
#include "ScenicLogic/Battle/Entities/Pets/PetController.h"
#include "ScenicLogic/Battle/Entities/Pets/Shooting/PetAttackController.h"

namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI {
namespace {

using ScenicLogic::Common::AnimatorParameter;

// The horizontal way from the pet to `point`.
Vector3 Flat(const Vector3& point, const Vector3& from) {
  // Height is dropped so that it neither adds to distances nor tilts the turn: from (1, 5, 1) to
  // (4, 0, 5) the way is (3, 0, 4), of length 5.
  return {point.x - from.x, 0.0f, point.z - from.z};
}

}  // namespace

// --- the base

void PetBehavior::OnStart(const FinishCallback&, PetController& pet,
                          CoreLogic::BattleLogic::IProjectileDamageApplier*) const {
  // The base takes the finish callback but never calls it; ending the run is up to the derived
  // behaviour.
  if (PetBehaviorData* data = pet.Data()) data->IsPlaying = true;
  SetupAnimations(pet.AnimationController(), startAnimatorParameters);
}

void PetBehavior::OnFinish(PetController& pet) const {
  if (PetBehaviorData* data = pet.Data()) data->IsPlaying = false;
  SetupAnimations(pet.AnimationController(), finishAnimatorParameters);
}

void PetBehavior::OnPause(PetController& pet) const {
  if (PetBehaviorData* data = pet.Data()) {
    // IsPlaying goes false without the finish parameters being applied, so the animator keeps its
    // state, held at speed 0, and OnResume can carry on from there.
    data->IsPlaying = false;
    data->ResetVelocity();
  }
  SetupAnimationSpeed(pet, 0.0f);
}

void PetBehavior::OnResume(PetController& pet) const {
  // The velocity cleared by OnPause is not put back; the movement behaviours place the body anew
  // at each update and do not rely on it.
  if (PetBehaviorData* data = pet.Data()) data->IsPlaying = true;
  SetupAnimationSpeed(pet, 1.0f);
}

void PetBehavior::Read(const nlohmann::ordered_json& json) {
  // Defaults go in first so that values from the content overwrite them and not the other way
  // round.
  SetNewAssetValues();
  ReadFields(json);
}

void PetBehavior::ReadFields(const nlohmann::ordered_json& json) {
  BehaviorFields::ReadStrict(JsonFields(), json, *this);
}

void PetBehavior::SetupAnimations(PetAnimationController* controller,
                                  const std::vector<AnimatorParameter>& parameters) {
  // A pet without an animation controller or animator is allowed; its behaviours run without
  // animation.
  Engine::Animation::Animator* animator = controller != nullptr ? controller->Animator() : nullptr;
  if (animator == nullptr) return;
  for (const AnimatorParameter& parameter : parameters) parameter.ApplyTo(*animator);
}

void PetBehavior::SetupAnimationSpeed(PetController& pet, float value) {
  PetAnimationController* controller = pet.AnimationController();
  if (Engine::Animation::Animator* animator = controller != nullptr ? controller->Animator() : nullptr)
    animator->SetSpeed(value);
}

void PetBehavior::DidFinishAnimation(PetController& pet) const {
  // Applies the finish parameters alone: IsPlaying and the run itself are left as they are.
  SetupAnimations(pet.AnimationController(), finishAnimatorParameters);
}

float PetBehavior::StepTime(PetController& pet) const {
  const auto& time = pet.GetWorld().GetTime();
  // The step must match the tick the behaviour is updated in, or its timers and moves would run at
  // the wrong rate.
  return Type() == BehaviorUpdateType::Fixed ? time.FixedDeltaTime() : time.DeltaTime();
}

void AttackPetBehavior::SetNewAssetValues() {
  // The same parameter is applied at the start and at the finish of an attack.
  startAnimatorParameters = {AnimatorParameter("on_attack")};
  finishAnimatorParameters = {AnimatorParameter("on_attack")};
}

void AttackPetBehavior::AfterJsonRead() {
  PetBehavior::AfterJsonRead();
  // Content can also give an empty list, which would replace the defaults and leave the attack
  // without animation; it is filled in again here.
  if (startAnimatorParameters.empty()) startAnimatorParameters = {AnimatorParameter("on_attack")};
  if (finishAnimatorParameters.empty()) finishAnimatorParameters = {AnimatorParameter("on_attack")};
}

void MovePetBehavior::SetNewAssetValues() {
  // The finish value 0 takes back the 1 set at the start, so the walking animation does not go on
  // after the move.
  startAnimatorParameters = {AnimatorParameter("move_speed", 1)};
  finishAnimatorParameters = {AnimatorParameter("move_speed", 0)};
}

void MovePetBehavior::AfterJsonRead() {
  PetBehavior::AfterJsonRead();
  if (startAnimatorParameters.empty()) startAnimatorParameters = {AnimatorParameter("move_speed", 1)};
  if (finishAnimatorParameters.empty()) finishAnimatorParameters = {AnimatorParameter("move_speed", 0)};
}

void MovePetBehavior::OnFinish(PetController& pet) const {
  PetBehavior::OnFinish(pet);
  // Clears what speed is left, so the body does not slide on into the next behaviour.
  if (PetBehaviorData* data = pet.Data()) data->ResetVelocity();
}

Vector3 MovePetBehavior::GetEmptyPoint(PetController& pet, const Vector3& position, float radius) {
  Vector3 point = Enemies::PhysicsNavigation::GetRandomPositionWithBoundCheck(
      pet.GetWorld().GetPhysics(), pet.GetWorld().GetRandom(), position, radius, 0.5f, 0.0f);
  // The point keeps the height of the position asked for, whatever height the search returned.
  point.y = position.y;
  return point;
}

// Moves the pet one step along (dx, dz), the way still to go, and turns it the same way. The
// length of the step depends on MoveSpeed and time, not on the distance left: speed 4 with a step
// of 0.02 gives 0.08 units. Callers must have checked pet.Data() and set MoveSpeed.
void MovePetBehavior::MoveStep(PetController& pet, float dx, float dz, float rotationSpeed) const {
  PetBehaviorData& data = *pet.Data();
  Vector3 direction(dx, 0.0f, dz);
  const float length = glm::length(direction);
  // A way of almost no length has no direction; dividing by it would give values that are not
  // numbers, so the pet stays in place.
  direction = length > 0.00001f ? direction / length : Vector3(0.0f);
  const float step = StepTime(pet);
  data.MoveTo(data.Transform().Position() + direction * (data.MoveSpeed * step));
  // The turn is skipped too when there is no direction to face.
  if (length > 0.00001f)
    data.Transform().SetRotation(data.GetDeltaRotationByDirection(direction, rotationSpeed, step));
}

void IdlePetBehavior::AfterJsonRead() {
  PetBehavior::AfterJsonRead();
  // Zero is allowed and ends the idle at its first update.
  BehaviorFields::RequireAtLeastZero("Duration", Duration);
}

// --- Idle

void Idle::OnUpdate(const FinishCallback& finish, PetController& pet) const {
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  // Cleared at every update, so a push from a collision does not carry the waiting pet away.
  data->ResetVelocity();
  // The timer is only added to here, so it has to stand at 0 when the run begins. With steps of
  // 0.25 and a Duration of 1 the fourth update finishes.
  data->BehaviorTimer += StepTime(pet);
  if (data->BehaviorTimer >= Duration) finish();
}

// --- AimingShooting

void AimingShooting::OnStart(const FinishCallback& finish, PetController& pet,
                             CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const {
  PetBehavior::OnStart(finish, pet, damageApplier);
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  // The first step may fire inside this call: it aims at the target as it stands now.
  if (const Characters::CharacterController* enemy = data->TargetEnemy())
    data->TargetPosition = enemy->GetTransform().Position();
  // The sequencer receives finish, so the length of the attack is its matter; OnUpdate ends the
  // run itself only when the target is lost.
  if (Shooting::PetAttackController* sequencer = data->AttackController())
    sequencer->Shot(shotSequence.asset, finish);
}

void AimingShooting::OnUpdate(const FinishCallback& finish, PetController& pet) const {
  PetBehaviorData* data = pet.Data();
  if (data == nullptr || !data->IsPlaying) return;
  const Characters::CharacterController* enemy = data->TargetEnemy();
  if (enemy == nullptr) {
    // The sequencer is stopped before finish is called, so the old sequence is not left running
    // when the next behaviour starts.
    if (Shooting::PetAttackController* sequencer = data->AttackController()) sequencer->Stop();
    finish();
    return;
  }
  const Vector3 target = enemy->GetTransform().Position();
  const Vector3 way = Flat(target, data->Transform().Position());
  // Normalizing a zero vector would give an invalid rotation, so a target straight above or below
  // leaves the facing unchanged.
  if (glm::length(way) > 0.00001f)
    data->Transform().SetRotation(
        data->GetDeltaRotationByDirection(glm::normalize(way), rotationSpeed, StepTime(pet)));
  // Renewed at every update so that later shots of the sequence can follow a moving target.
  data->TargetPosition = target;
}

void AimingShooting::AfterJsonRead() {
  AttackPetBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("distanceToPlayer", distanceToPlayer);
  BehaviorFields::RequireAtLeastZero("rotationSpeed", rotationSpeed);
  // A missing path is caught while reading, before the loader tries to resolve the sequence.
  BehaviorFields::RequireText("shotSequence", shotSequence.path, "a shot sequence");
}

// --- CollisionAttack

void CollisionAttack::OnStart(const FinishCallback& finish, PetController& pet,
                              CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const {
  PetBehavior::OnStart(finish, pet, damageApplier);
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  if (const Characters::CharacterController* enemy = data->TargetEnemy()) {
    const Vector3 target = enemy->GetTransform().Position();
    const Vector3 way = Flat(target, data->Transform().Position());
    // The pet faces its target at once here, unlike the stepwise turn of the aiming attack.
    if (glm::length(way) > 0.00001f)
      data->Transform().SetRotation(Enemies::EnemyBehaviorData::GetRotationByDirection(way));
    // Taken once at the start; this behaviour does not follow the enemy afterwards.
    data->TargetPosition = target;
  }
  Shooting::PetAttackController* sequencer = data->AttackController();
  Battle::Shooting::ProjectileEmitter* parent =
      sequencer != nullptr ? sequencer->GetEmitterById(emitterId) : nullptr;
  const auto* root = pet.GetWorld().FindObjectOfType<BattleController>(true);
  EnvironmentEffect::EnvironmentEffectMetaController* spawner =
      root != nullptr ? root->EnvironmentEffectMetaController() : nullptr;
  // Only the effect depends on these; without one of them the attack still runs its time in
  // OnUpdate and finishes.
  if (effect.empty() || parent == nullptr || spawner == nullptr) return;
  // The lambda captures nothing because a coroutine does not keep its closure alive: captures
  // would be gone once OnStart returns. Values passed as parameters live in the coroutine's own
  // frame.
  auto spawn = [](EnvironmentEffect::EnvironmentEffectMetaController& effects, std::string name,
                  EnvironmentEffect::EnvironmentEffectMetaController::DamageApplierPtr applier,
                  Engine::Handle<Battle::Shooting::ProjectileEmitter> from,
                  Engine::Handle<PetController> owner) -> Engine::Tasks::Task<> {
    Battle::Shooting::ProjectileEmitter* emitter = from.Get();
    if (emitter == nullptr) co_return;
    auto* made = co_await effects.SpawnCollisionEffectAsync(name, std::move(applier), emitter->Position(),
                                                            &emitter->GetTransform());
    // The pet may have gone while the effect was being made, so its handle is read again after the
    // wait instead of keeping a pointer across it.
    if (PetController* view = owner.Get(); view != nullptr && view->Data() != nullptr)
      view->Data()->CollisionEEController = made;
  };
  // The task is not waited for: OnStart returns, and the controller is stored in the pet's data
  // when the spawn completes.
  Engine::Tasks::Forget(spawn(*spawner, effect, pet.DamageApplier(), parent, pet));
}

void CollisionAttack::OnUpdate(const FinishCallback& finish, PetController& pet) const {
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  data->BehaviorTimer += StepTime(pet);
  // AttackSpeed scales the whole time: duration 2 and finishDelay 0.5 give 2.5 at a factor of 1,
  // and 1.25 at 0.5.
  if (data->BehaviorTimer >= (duration + finishDelay) * pet.PetData().AttackSpeed) finish();
}

void CollisionAttack::OnFinish(PetController& pet) const {
  PetBehavior::OnFinish(pet);
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  if (EnvironmentEffect::CollisionEEController* running = data->CollisionEEController.Get()) running->Stop();
  // The handle is emptied so that a later run which spawns no effect does not stop this one again.
  data->CollisionEEController = nullptr;
}

void CollisionAttack::AfterJsonRead() {
  AttackPetBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("distanceToPlayer", distanceToPlayer);
  BehaviorFields::RequireAtLeastZero("startDelay", startDelay);
  BehaviorFields::RequireAtLeastZero("duration", duration);
  BehaviorFields::RequireAtLeastZero("finishDelay", finishDelay);
}

// --- FollowingMovement

void FollowingMovement::OnStart(const FinishCallback& finish, PetController& pet,
                                CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const {
  PetBehavior::OnStart(finish, pet, damageApplier);
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  const Engine::Transform* anchor = data->PlayerTransform();
  const Vector3 anchorPosition = anchor != nullptr ? anchor->Position() : data->Transform().Position();
  const float distance = glm::length(Flat(anchorPosition, data->Transform().Position()));
  // The distance to the player picks the mode for the whole run. With radiusToFollowWalk 5, a pet
  // 7 units away runs to the player, and one 3 units away strolls to a random point near them.
  // Without a player transform the distance is 0, so the pet strolls around its own place.
  if (distance > radiusToFollowWalk) {
    data->TargetPosition = anchorPosition;
    data->MoveSpeed = runSpeed;
    // Running has no time limit; OnUpdate reads this value only for a walk.
    data->BehaviorDuration = 0.0f;
    return;
  }
  // The fraction of the radius is dropped: 4.8 searches within 4.
  data->TargetPosition = GetEmptyPoint(pet, anchorPosition, std::trunc(radiusToFollowWalk));
  data->MoveSpeed = walkSpeed;
  data->BehaviorDuration = pet.GetWorld().GetRandom().Range(durationMin, durationMax);
}

void FollowingMovement::OnUpdate(const FinishCallback& finish, PetController& pet) const {
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  data->ResetVelocity();
  data->BehaviorTimer += StepTime(pet);
  const Vector3 position = data->Transform().Position();
  const float dx = data->TargetPosition.x - position.x;
  const float dz = data->TargetPosition.z - position.z;
  // Squared distance to the target, which saves a root in the walking test below.
  const float q = dx * dx + dz * dz;
  const Engine::Transform* anchor = data->PlayerTransform();
  const Vector3 anchorPosition = anchor != nullptr ? anchor->Position() : position;
  // MoveSpeed also tells which mode OnStart chose, so nothing else may change it during the run.
  if (data->MoveSpeed != runSpeed) {
    const Vector3 away = Flat(anchorPosition, position);
    // A walk ends within 1 unit of its point, when its random time is up, or when the player has
    // moved beyond the walking radius; in the last case the next start of this behaviour can
    // choose to run.
    if (q <= 1.0f || data->BehaviorDuration <= data->BehaviorTimer ||
        glm::dot(away, away) > radiusToFollowWalk * radiusToFollowWalk) {
      finish();
      return;
    }
  } else {
    // A run stops 2 units short, so the pet does not push into the player.
    if (std::sqrt(q) <= 2.0f) {
      finish();
      return;
    }
    // The player's new place is stored after dx and dz were taken, so it steers the next update,
    // while this step still heads for the earlier one.
    data->TargetPosition = anchorPosition;
  }
  MoveStep(pet, dx, dz, rotationSpeed);
}

void FollowingMovement::AfterJsonRead() {
  MovePetBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("radiusToFollowWalk", radiusToFollowWalk);
  BehaviorFields::RequireAtLeastZero("radiusToFollowRun", radiusToFollowRun);
  BehaviorFields::RequireAboveZero("walkSpeed", walkSpeed);
  // A runSpeed of 0 would leave a running pet in place until the player came within 2 units, as
  // running has no time limit.
  BehaviorFields::RequireAboveZero("runSpeed", runSpeed);
  BehaviorFields::RequireAtLeastZero("rotationSpeed", rotationSpeed);
  BehaviorFields::RequireAtLeastZero("durationMin", durationMin);
  BehaviorFields::RequireAtLeastZero("durationMax", durationMax);
  // Equal bounds are accepted and give a fixed time; reversed ones would hand Range an upside-down
  // interval.
  if (durationMax < durationMin)
    throw Json::JsonReadError("must not be below durationMin").WithinKey("durationMax");
}

// --- ToPlayerMovement

void ToPlayerMovement::OnStart(const FinishCallback& finish, PetController& pet,
                               CoreLogic::BattleLogic::IProjectileDamageApplier* damageApplier) const {
  PetBehavior::OnStart(finish, pet, damageApplier);
  // A negative speed marks the waiting phase: no target has been chosen yet.
  if (PetBehaviorData* data = pet.Data()) data->MoveSpeed = -1.0f;
}

void ToPlayerMovement::OnUpdate(const FinishCallback& finish, PetController& pet) const {
  PetBehaviorData* data = pet.Data();
  if (data == nullptr) return;
  data->ResetVelocity();
  data->BehaviorTimer += StepTime(pet);
  // Picks the point once, when the delay has passed, around where the player stands then. The
  // positive moveSpeed set below closes this branch for the rest of the run.
  if (data->BehaviorTimer >= delay && data->MoveSpeed < 0.0f) {
    const Engine::Transform* anchor = data->PlayerTransform();
    data->TargetPosition = GetEmptyPoint(
        pet, anchor != nullptr ? anchor->Position() : data->Transform().Position(), radiusToFollow);
    data->MoveSpeed = moveSpeed;
  }
  // Still waiting, so TargetPosition may hold a value from an earlier behaviour and must not be
  // used.
  if (data->MoveSpeed <= 0.0f) return;
  const Vector3 position = data->Transform().Position();
  const float dx = data->TargetPosition.x - position.x;
  const float dz = data->TargetPosition.z - position.z;
  // Compared squared, so the limit is 1 unit: a way of (0.5, 0.5) gives 0.5 and finishes, while
  // (1, 1) gives 2 and moves on.
  if (dx * dx + dz * dz <= 1.0f) {
    finish();
    return;
  }
  MoveStep(pet, dx, dz, rotationSpeed);
}

void ToPlayerMovement::AfterJsonRead() {
  MovePetBehavior::AfterJsonRead();
  BehaviorFields::RequireAtLeastZero("delay", delay);
  BehaviorFields::RequireAtLeastZero("radiusToFollow", radiusToFollow);
  // Zero has to be refused: OnUpdate takes a speed of 0 as not moving and would return each time
  // without ever finishing.
  BehaviorFields::RequireAboveZero("moveSpeed", moveSpeed);
  BehaviorFields::RequireAtLeastZero("rotationSpeed", rotationSpeed);
}

}  // namespace TW::RH::ScenicLogic::Battle::Entities::Pets::AI
